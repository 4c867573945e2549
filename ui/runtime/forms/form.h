#pragma once
// A window built from a stored layout: a fixed client size in twips, caption, border,
// taskbar button, start-up position, back colour, a background picture drawn unscaled
// from the top-left corner, and the shared window icon (the application icon that
// InitRuntime installs). Subclasses add their controls in
// the constructor from their layout tables (addLabel, addButton, addImage, ...), connect
// handlers with ConnectEvent / ControlArray::connectEvent, and override Form_Load.
// Forms are created, loaded and shown by a FormInstance (forminstance.h); the user's
// close unloads (deletes) them. They are parentless top-level windows.

#include "colors.h"
#include "commandbutton.h"
#include "imagebox.h"
#include "imagegroup.h"
#include "label.h"
#include "picture.h"
#include "twips.h"

#include <QVector>
#include <QWidget>

namespace corvantis::runtime {

enum class BorderStyle {
    FixedSingle, // title bar and thin frame; movable, not resizable
    FixedDialog, // dialog frame; movable, not resizable
};

enum class StartUpPosition {
    CenterScreen,
    CenterOwner, // without an owner: over the window that shows it (forminstance.h)
};

struct FormLayout
{
    const char *name;    // objectName, e.g. "Form1"
    const char *caption; // UTF-8
    int clientWidth;     // twips
    int clientHeight;    // twips
    BorderStyle border;
    bool showInTaskbar;
    StartUpPosition startUpPosition;
    quint32 backColor; // colour code (colors.h)
    QString picture;   // resource path of the background; empty for none
};

class Form : public QWidget
{
    Q_OBJECT

public:
    // Builds the window; throws PictureLoadError when a picture cannot be decoded.
    // Not resizable, no minimise or maximise button, deleted when closed.
    explicit Form(const FormLayout &layout);

    StartUpPosition startUpPosition() const { return startUpPosition_; }
    // The window handle of the native window (created if need be), for the shell.
    WId hWnd();

    // The load handler: runs once each time the window is created, before it is first
    // shown; FormInstance calls it through RunHandler. Does nothing unless overridden.
    virtual void Form_Load() {}

    // Chains the controls that take the focus (buttons, and image groups as one stop each)
    // in ascending tab index and gives the focus to the first; FormInstance calls it after
    // Form_Load, before the first show.
    void applyTabOrder();

protected:
    // Controls of the layout tables; each becomes a child at its twips rectangle.
    Label *addLabel(const LabelLayout &layout);
    CommandButton *addButton(const ButtonLayout &layout);
    ImageBox *addImage(const ImageLayout &layout);
    PictureBox *addPictureBox(const ImageLayout &layout, quint32 backColor);
    // The group's members stand at their twips rectangles in the window.
    ImageGroup *addImageGroup(const ImageGroupLayout &layout);

    void paintEvent(QPaintEvent *event) override;

private:
    StartUpPosition startUpPosition_;
    QColor back_;
    Picture picture_;
    // The controls that take the focus, with their tab index: a button or an image group.
    struct TabStop
    {
        int tabIndex;
        QWidget *control;
    };
    QVector<TabStop> tabStops_;
};

} // namespace corvantis::runtime
