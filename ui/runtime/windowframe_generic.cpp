// Desktops other than Windows (X11, and Qt's offscreen platform in the tests): a window
// without a taskbar button is a tool window, which taskbars leave out; a dialog frame is a
// dialog's. Qt turns the fixed size into size hints that the window manager keeps.
#include "windowframe.h"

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

} // namespace corvantis::runtime
