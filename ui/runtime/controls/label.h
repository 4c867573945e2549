#pragma once
// The label control: a caption drawn in its font, text colour and alignment, with a
// transparent or filled background and an optional tooltip. Never takes the focus.

#include "colors.h"
#include "twips.h"

#include <QLabel>

namespace corvantis::runtime {

// A font of a stored layout; a null family means the window's default font.
struct FontLayout
{
    const char *family = nullptr; // e.g. "宋体"
    double pointSize = 9.0;
    int weight = 400; // 400 regular, 700 bold
};

// One row of a layout's label table.
struct LabelLayout
{
    const char *name;    // objectName, e.g. "Labcj"
    TwipsRect rect;      // twips
    const char *caption; // UTF-8, may be empty
    Qt::Alignment alignment;
    quint32 foreColor; // colour code (colors.h)
    quint32 backColor; // colour code; drawn only when !transparent
    bool transparent;  // the window's picture shows around the text
    bool wordWrap;     // wraps inside the rectangle when true
    FontLayout font;
    const char *toolTip; // nullptr for none
};

class Label : public QLabel
{
    Q_OBJECT

public:
    explicit Label(const LabelLayout &layout, QWidget *parent = nullptr);

    QString caption() const { return text(); }
    void setCaption(const QString &caption) { setText(caption); }

signals:
    // A left press and release over the label. The second click of a double-click
    // arrives as a double-click and raises no Click.
    void Click();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    // Wrapped text is laid out here: its lines stand at least 8/7 em apart, the pitch of a
    // Song face's text lines, because some CJK faces report a line spacing below their em
    // and their wrapped lines would touch.
    void paintEvent(QPaintEvent *event) override;

private:
    bool pressed_ = false;
};

} // namespace corvantis::runtime
