#pragma once
// The frame margins that a window system reports around a window's client area.

#include <QMargins>

namespace corvantis::runtime {

// The frame margins a window system reported, if they can be trusted: null when any side is
// negative, which no drawn frame has (a window system that does not know the frame yet may
// report that).
inline QMargins KnownFrameMargins(QMargins reported)
{
    const bool known = reported.left() >= 0 && reported.top() >= 0 && reported.right() >= 0 &&
                       reported.bottom() >= 0;
    return known ? reported : QMargins();
}

} // namespace corvantis::runtime
