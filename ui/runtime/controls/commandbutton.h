#pragma once
// The command button in graphical style: a flat face filled with its back colour and the
// caption centred on it in the window's default font. Clicked by the left mouse button
// and by Space while it has the focus; takes the focus by Tab and by click. While it has
// the focus it shows a dotted rectangle of kFocusDot-pixel dots in its caption's colour
// around the caption. The arrow keys move the focus among the window's buttons only.

#include "colors.h"
#include "twips.h"

#include <QAbstractButton>

namespace corvantis::runtime {

// One row of a layout's button table.
struct ButtonLayout
{
    const char *name;    // objectName, e.g. "CmdCount"
    TwipsRect rect;      // twips
    const char *caption; // UTF-8
    quint32 backColor;   // colour code of the face (colors.h)
    int tabIndex;        // focus order among the window's buttons, lowest first
};

class CommandButton : public QAbstractButton
{
    Q_OBJECT

public:
    explicit CommandButton(const ButtonLayout &layout, QWidget *parent = nullptr);

    // The size of the dots of the focus rectangle, and its distance from the edge.
    static constexpr int kFocusDot = 2;
    static constexpr int kFocusInset = 5;

    int tabIndex() const { return tabIndex_; }
    QSize sizeHint() const override { return size(); }

signals:
    // Raised for every click (mouse or Space); bind handlers to this, not to clicked().
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QColor face_;
    int tabIndex_;
};

} // namespace corvantis::runtime
