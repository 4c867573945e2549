// Windows: a fixed size alone leaves a window its sizing frame (WS_THICKFRAME), whose edges
// Windows still offers to drag; Qt::MSWindowsFixedSizeDialogHint asks for the thin,
// non-sizing frame (WS_DLGFRAME) instead. A window without a taskbar button is owned by a
// window that is never shown, as Windows programs keep a dialog off the taskbar: a tool
// window would be kept off it too, but with a tool window's small caption.
#include "windowframe.h"

#include <QEventLoopLocker>
#include <QWindow>

namespace corvantis::runtime {

Qt::WindowFlags FrameFlags(BorderStyle border, bool)
{
    const Qt::WindowFlags type = border == BorderStyle::FixedDialog ? Qt::Dialog : Qt::Window;
    return type | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
}

void PrepareFrame(QWidget *form, bool showInTaskbar)
{
    if (showInTaskbar)
        return;
    // Windows takes the owner from the transient parent, which needs a native window.
    auto *owner = new QWindow;
    owner->create();
    form->winId();
    form->windowHandle()->setTransientParent(owner);
    // Qt counts a window with a transient parent as secondary, one that does not keep the
    // process running once the last primary window has closed; the lock does that instead,
    // until the form goes.
    auto *keepRunning = new QEventLoopLocker;
    // The form's native window is gone by the time its QObject reports its destruction.
    QObject::connect(form, &QObject::destroyed, [owner, keepRunning] {
        delete owner;
        delete keepRunning;
    });
}

} // namespace corvantis::runtime
