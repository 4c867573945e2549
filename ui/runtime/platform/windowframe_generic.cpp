// Desktops other than Windows (X11, and Qt's offscreen platform in the tests): a window
// without a taskbar button is a tool window, which taskbars leave out; a dialog frame is a
// dialog's. Qt turns the fixed size into size hints that the window manager keeps.
#include "windowframe.h"

#include <QWindow>

namespace corvantis::runtime {

Qt::WindowFlags FrameFlags(BorderStyle border, bool showInTaskbar)
{
    Qt::WindowFlags type = Qt::Window;
    if (!showInTaskbar)
        type = Qt::Tool;
    else if (border == BorderStyle::FixedDialog)
        type = Qt::Dialog;
    return type | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
           Qt::WindowCloseButtonHint;
}

void PrepareFrame(QWidget *, bool) {}

QMargins FrameMargins(const QWidget *form)
{
    // Before mapping, the window system may also report nonsense.
    return KnownFrameMargins(form->windowHandle() ? form->windowHandle()->frameMargins()
                                                  : QMargins());
}

void MoveFrameTo(QWidget *form, QPoint point)
{
    form->windowHandle()->setFramePosition(point);
}

} // namespace corvantis::runtime
