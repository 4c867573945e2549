// Windows: a fixed size alone leaves a window its sizing frame (WS_THICKFRAME), whose edges
// Windows still offers to drag; Qt::MSWindowsFixedSizeDialogHint asks for the thin,
// non-sizing frame (WS_DLGFRAME) instead. A window without a taskbar button is owned by a
// window that is never shown, as Windows programs keep a dialog off the taskbar: a tool
// window would be kept off it too, but with a tool window's small caption.
#include "windowframe.h"

#include <QEventLoopLocker>
#include <QGuiApplication>
#include <QWindow>

#include <windows.h>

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

// Read from the window itself: Qt 6.4 takes a sizing frame's border width off every frame
// (as a border that Windows 10 draws invisibly), which leaves a dialog frame's sides
// negative. Qt's offscreen platform (the window tests) has no native window and no frame.
QMargins FrameMargins(const QWidget *form)
{
    if (QGuiApplication::platformName() != QLatin1String("windows"))
        return {};
    const auto hwnd = reinterpret_cast<HWND>(form->winId());
    RECT window;
    RECT client;
    POINT origin = {0, 0};
    if (!GetWindowRect(hwnd, &window) || !GetClientRect(hwnd, &client) ||
        !ClientToScreen(hwnd, &origin))
        return {};
    const QMargins native(origin.x - window.left, origin.y - window.top,
                          window.right - (origin.x + client.right),
                          window.bottom - (origin.y + client.bottom));
    return native / form->devicePixelRatioF();
}

// Placed by its client area, which Qt places exactly, with the frame read above.
void MoveFrameTo(QWidget *form, QPoint point)
{
    const QMargins frame = FrameMargins(form);
    form->windowHandle()->setPosition(point + QPoint(frame.left(), frame.top()));
}

} // namespace corvantis::runtime
