#pragma once
// The image control: draws its picture at the picture's natural size from its top-left
// corner (a hidden control draws nothing); the picture can be read and set. In automatic
// drag mode its mouse input, its accessible press action and the keys it gets while it has
// the focus go to the exchange (imageexchange.h), which raises its drag events; while it is
// chosen there, it draws an outline inside its rectangle. It takes the keyboard focus only
// as a member of an image group (imagegroup.h), never by a click.

#include "colors.h"
#include "picture.h"
#include "twips.h"

#include <QWidget>

namespace corvantis::runtime {

enum class DragMode { Manual, Automatic };
// The state argument of DragOver: the pointer entered, left or moves over the control.
enum class DragState { Enter = 0, Leave = 1, Over = 2 };

// One row of a layout's image table.
struct ImageLayout
{
    QString name;    // objectName, e.g. "Image1_7" or "Image2"
    TwipsRect rect;  // twips
    QString picture; // resource path; empty for no picture
    bool visible;
    DragMode dragMode;
};

class ImageBox : public QWidget
{
    Q_OBJECT

public:
    // Width of the outline of a chosen image, in pixels.
    static constexpr int kOutlineWidth = 4;

    // Loads the layout's picture; throws PictureLoadError when it cannot be decoded.
    explicit ImageBox(const ImageLayout &layout, QWidget *parent = nullptr);
    ~ImageBox() override;

    const Picture &picture() const { return picture_; }
    void setPicture(const Picture &picture);
    DragMode dragMode() const { return dragMode_; }
    // True while a mouse gesture of the exchange presses or drags this control.
    bool isDragging() const;
    // True while this control is being dragged and the pointer has left it since the
    // press: the gesture can no longer end in a click.
    bool isDraggedAway() const;
    // True while this control is chosen for an exchange.
    bool isChosen() const;

signals:
    // Raised on the image under the pointer while a drag lasts: first on the dragged
    // control itself at the press (Enter), then on every move over an image (Enter when
    // the pointer has just come onto it, Over while it stays, Leave on the one it left).
    // pos is the pointer in this control's coordinates.
    void DragOver(corvantis::runtime::ImageBox *source, QPoint pos,
                  corvantis::runtime::DragState state);
    // Raised once on the image under the pointer when the left button is released there;
    // not raised when the drag ends anywhere else.
    void DragDrop(corvantis::runtime::ImageBox *source, QPoint pos);
    // Raised on the dragged control after every drag, after DragDrop when there is one;
    // dropped is false when it was released off the images or cancelled.
    void DragEnded(bool dropped);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    Picture picture_;
    DragMode dragMode_;
};

// The picture box: an image control that also fills its back colour under the picture
// and never drags.
class PictureBox : public ImageBox
{
    Q_OBJECT

public:
    PictureBox(const ImageLayout &layout, quint32 backColor, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QColor back_;
};

} // namespace corvantis::runtime
