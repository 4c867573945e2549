#pragma once
// Pictures of the stored layouts, read from the embedded resources. A picture keeps the
// path it came from, so that a control's picture can be told apart by its source. A picture
// whose resource has a twice-size version beside it ("name@2x.jpg" beside "name.jpg") is
// drawn from that version on screens whose device pixel ratio is above 1.
//
// The cards are decoded by a decoder of our own (gifimage.h), every other picture by Qt's
// readers. The decoder is kept for the start-up it saves: about 14 of the 124 million
// instructions from process start to Form1's first paint, and 0.5 MB of peak memory, as
//   valgrind --tool=callgrind build/bench/corvantis-startup-probe   (QT_QPA_PLATFORM=offscreen)
// shows with and without it, and build/bench/corvantis-bench in milliseconds. Delete it when
// the cards are carried in a form that Qt reads as cheaply (PNG, say), or when Qt's GIF
// reader no longer costs that much: then rerun those two against the one-line-Chinese floor.

#include <QIcon>
#include <QPixmap>
#include <QString>

#include <memory>

class QPainter;

namespace corvantis::runtime {

struct Picture
{
    QPixmap pixmap; // one picture pixel per logical pixel; its size is the picture's size
    QString source; // resource path; empty for no picture
    // The twice-size version, decoded on first use and shared by every copy of the picture.
    std::shared_ptr<QPixmap> doubled;

    bool isNull() const { return pixmap.isNull(); }
    // The pixmap to draw on a device of pixel ratio ratio: above 1 the twice-size version
    // (device pixel ratio 2) when the resource has one, otherwise pixmap. Either covers
    // pixmap's logical size. A version that cannot be decoded is reported with qWarning
    // and pixmap drawn instead (this runs inside paint events).
    QPixmap forDevicePixelRatio(qreal ratio) const;
};

// Decodes the picture at a resource path (GIF, JPEG) at scale 1. Throws PictureLoadError
// naming the path when it is missing or cannot be decoded, so no control is left silently
// empty. The twice-size version is only looked for when first drawn.
Picture LoadPicture(const QString &path);

// The icon of the images at the resource paths, one size each (PNG). Throws
// PictureLoadError naming the first path that is missing or cannot be decoded.
QIcon LoadWindowIcon(const QStringList &paths);

// Draws picture with its top-left corner at the painter's logical point at, at its logical
// size: pixel for pixel from the version that matches the painter's device pixel ratio 1
// or 2, and smoothly scaled from the twice-size version at ratios between and above.
void DrawPicture(QPainter &painter, QPoint at, const Picture &picture);

} // namespace corvantis::runtime
