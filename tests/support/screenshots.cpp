/*
 * Turns what the screen shows into images and verdicts for the window tests. Shown grabs a
 * top-level window once pending events have run. OutlineRing, FocusRing and FocusSign each walk
 * part of a shot against a reference picture, the focus ring's band colours or a face colour, and
 * name what they find with one word. Contrast rates two colours by relative luminance. The checks
 * only read their images, so one shot from Shown can serve several of them.
 */
#include "screenshots.h"

#include "facts.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QScreen>
#include <QWidget>

#include <cmath>

QImage Shown(QWidget *window, const QRect &area)
{
    QCoreApplication::processEvents(); // the update requests of the last changes
    // A null area becomes width and height -1, which grabWindow reads as reaching the window's
    // right and bottom edges, so the whole window is grabbed from (0, 0).
    const QRect r = area.isNull() ? QRect(0, 0, -1, -1) : area;
    // RGB32 makes every pixel opaque, which is why the checks compare against colours ORed with
    // 0xFF000000.
    return window->screen()
        ->grabWindow(window->winId(), r.x(), r.y(), r.width(), r.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QString OutlineRing(const QImage &shot, const QRect &rect, const QImage &reference, int step)
{
    const int band = facts::kOutlineWidth;
    const int w = rect.width();
    const int h = rect.height();
    bool showsReference = true;
    bool differsEverywhere = true;
    bool oneColour = true;
    QRgb first = 0;
    int index = 0;
    for (int y = 0; y < h; ++y) {
        const bool edgeRow = y < band || y >= h - band;
        for (int x = 0; x < w; ++x) {
            // With band 2 and width 10, a middle row reads x 0 and 1 and then jumps to 8 and 9.
            if (!edgeRow && x == band)
                x = w - band; // the inside of the rectangle is not part of the ring
            // index counts every ring pixel across all rows, so step 3 looks at the 1st, 4th, 7th
            // and so on.
            if (index++ % step != 0)
                continue;
            const QRgb seen = shot.pixel(rect.topLeft() + QPoint(x, y));
            // The first ring pixel is always looked at, since 0 % step is 0, so first holds its
            // colour.
            if (index == 1)
                first = seen;
            oneColour = oneColour && seen == first;
            // reference is read in rect's own coordinates, so it must be at least rect's size.
            const QRgb own = reference.pixel(x, y);
            // Pixels that are not opaque in reference count only toward oneColour; if the ring has
            // no opaque pixel, showsReference stays true and the answer is "picture".
            if (qAlpha(own) == 255) {
                showsReference = showsReference && (own | 0xFF000000) == seen;
                differsEverywhere = differsEverywhere && (own | 0xFF000000) != seen;
            }
        }
    }
    if (showsReference)
        return QStringLiteral("picture");
    return oneColour && differsEverywhere ? QStringLiteral("outline") : QStringLiteral("mixed");
}

QString FocusRing(const QImage &shot, const QRect &rect, const QImage &plain)
{
    const QRect outer = rect.adjusted(-facts::kFocusReach, -facts::kFocusReach, facts::kFocusReach,
                                      facts::kFocusReach);
    bool focus = true;
    bool unchanged = true;
    for (int y = outer.top(); y <= outer.bottom(); ++y) {
        for (int x = outer.left(); x <= outer.right(); ++x) {
            const QPoint p(x, y);
            if (rect.contains(p))
                continue;
            // How far outside rect the pixel lies, 1 to kFocusReach.
            const int dx = x < rect.left()    ? rect.left() - x
                           : x > rect.right() ? x - rect.right()
                                              : 0;
            const int dy = y < rect.top()      ? rect.top() - y
                           : y > rect.bottom() ? y - rect.bottom()
                                               : 0;
            // Corners take the larger distance, so the bands turn square corners; with a band
            // width of 2, distances 1 and 2 give band 0 and distances 3 and 4 give band 1.
            const int band = (std::max(dx, dy) - 1) / facts::kFocusBand;
            const QRgb seen = shot.pixel(p) | 0xFF000000;
            focus = focus && seen == facts::kFocusBands[band];
            // plain is read at the same window coordinates as shot, so it must be a shot of the
            // same place.
            unchanged = unchanged && seen == (plain.pixel(p) | 0xFF000000);
        }
    }
    if (focus)
        return QStringLiteral("focus");
    return unchanged ? QStringLiteral("plain") : QStringLiteral("mixed");
}

QString FocusSign(const QImage &shot, const QRect &rect, QRgb face)
{
    const int inset = facts::kSignInset;
    const int dot = facts::kSignDot;
    bool sign = true;
    bool none = true;
    const auto look = [&](QPoint p, int along) {
        // With dot 2, positions 0 and 1 along a side are dots, 2 and 3 are gaps, and so on.
        const bool isDot = (along / dot) % 2 == 0;
        const bool isFace = (shot.pixel(p) | 0xFF000000) == (face | 0xFF000000);
        sign = sign && isDot != isFace;
        none = none && isFace;
    };
    const QPoint corner = rect.topLeft() + QPoint(inset, inset);
    // Each side is dot pixels thick and stops 2 * inset + 2 * dot short of its full length; the
    // corner square is looked at by both loops.
    for (int along = 0; along < rect.width() - 2 * inset - 2 * dot; ++along)
        for (int d = 0; d < dot; ++d)
            look(corner + QPoint(along, d), along);
    for (int along = 0; along < rect.height() - 2 * inset - 2 * dot; ++along)
        for (int d = 0; d < dot; ++d)
            look(corner + QPoint(d, along), along);
    if (sign)
        return QStringLiteral("sign");
    return none ? QStringLiteral("none") : QStringLiteral("mixed");
}

double Contrast(QColor a, QColor b)
{
    const auto luminance = [](QColor c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Black against white gives (1.0 + 0.05) / (0 + 0.05) = 21, and equal colours give 1; the
    // order of a and b does not matter.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
