#pragma once
// A quick decoder for the kind of GIF the cards are: one image that covers the whole
// logical screen, not interlaced, with a transparent colour index. Qt's GIF reader spends
// most of the cards' start-up decode on its per-pixel state machine; this one does the
// same work with a plain LZW table. Any file it is not sure of goes back to QImageReader.

#include <QImage>

class QByteArray;

namespace corvantis::runtime {

// The first image of a GIF file of that kind as QImageReader decodes it: Format_ARGB32,
// every pixel its colour-table entry, the transparent index with its colour kept and alpha
// 0. A null image for anything else (another kind of GIF, a broken or truncated file, an
// index outside the colour table, fewer or more pixels than the image holds, more pixels
// than 16 twice-size cards), which QImageReader then decodes or rejects as usual.
QImage DecodeCardGif(const QByteArray &data);

} // namespace corvantis::runtime
