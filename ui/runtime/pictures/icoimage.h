#pragma once
// A quick decoder for icons like the window icon: an ICO file of palette bitmaps (1, 4 or
// 8 bits per pixel) with their transparency masks. Qt's ICO reader applies each mask through
// a colour-managed grey conversion whose first use builds a gamma table, several
// milliseconds of the program's start; this decoder writes the pixels directly. Any file it
// is not sure of goes back to Qt.

#include <QList>

class QByteArray;
class QImage;

namespace corvantis::runtime {

// Every image of such a file in file order, as QImageReader decodes them: Format_ARGB32_
// Premultiplied, each pixel its palette colour, or 0 where the mask is set. An empty list for
// anything else (another kind of entry, two entries of one size, a palette index outside the
// palette, a broken or truncated file), which Qt then decodes or rejects as usual.
QList<QImage> DecodePaletteIco(const QByteArray &data);

} // namespace corvantis::runtime
