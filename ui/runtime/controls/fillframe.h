#pragma once
// Painting a plain frame: the chosen image's outline and the bands of the focus ring.

#include <QColor>
#include <QPainter>
#include <QRect>

namespace corvantis::runtime {

// Fills a frame width pixels wide just inside outer.
inline void FillFrame(QPainter &p, const QRect &outer, int width, const QColor &colour)
{
    const QRect &r = outer;
    p.fillRect(QRect(r.left(), r.top(), r.width(), width), colour);
    p.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), colour);
    p.fillRect(QRect(r.left(), r.top() + width, width, r.height() - 2 * width), colour);
    p.fillRect(QRect(r.right() - width + 1, r.top() + width, width, r.height() - 2 * width),
               colour);
}

} // namespace corvantis::runtime
