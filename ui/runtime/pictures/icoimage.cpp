/*
 * Decodes ICO files whose entries are all palette bitmaps with masks into premultiplied ARGB
 * images. DecodePaletteIco checks the file header and directory, then hands each 16-byte directory
 * entry's offset, byte size and dimensions to decodeEntry. Any entry that fails gives an empty
 * list rather than a partial one. decodeEntry checks that the header, palette and rows fit inside
 * the entry before it reads a pixel.
 */
#include "icoimage.h"

#include <QByteArray>
#include <QImage>
#include <QSet>

namespace corvantis::runtime {

namespace {

// Little-endian reads; callers must have checked that the bytes lie inside the buffer.
quint32 le16(const uchar *p)
{
    return quint32(p[0]) | quint32(p[1]) << 8;
}

quint32 le32(const uchar *p)
{
    return le16(p) | le16(p + 2) << 16;
}

// The entry at offset: a BITMAPINFOHEADER, the palette, the colour rows and the mask rows,
// both bottom-up; a null image unless it is a palette bitmap of width x height.
QImage decodeEntry(const uchar *file, quint32 fileSize, quint32 offset, quint32 size, int width,
                   int height)
{
    // Comparing against fileSize - offset avoids the overflow that offset + size could cause.
    if (offset > fileSize || size > fileSize - offset || size < 40)
        return {};
    const uchar *header = file + offset;
    const quint32 headerSize = le32(header);
    const int bits = int(le16(header + 14));
    // The header height counts colour rows plus mask rows, hence twice the directory's height;
    // compression must be 0 (uncompressed).
    if (headerSize != 40 || int(le32(header + 4)) != width || int(le32(header + 8)) != 2 * height ||
        le16(header + 12) != 1 || (bits != 1 && bits != 4 && bits != 8) || le32(header + 16) != 0)
        return {};
    const quint32 used = le32(header + 32);
    // A count of 0 means the full palette, e.g. 16 entries at 4 bits.
    const quint32 colours = used ? used : 1u << bits;
    if (colours > (1u << bits))
        return {};
    // Rows pad to 4 bytes: width 32 at 4 bits gives 16 colour bytes and 4 mask bytes.
    const quint32 colourStride = ((quint32(width) * bits + 31) / 32) * 4;
    const quint32 maskStride = ((quint32(width) + 31) / 32) * 4;
    // For 32x32 at 4 bits with 16 colours: 40 + 64 + 20 * 32 = 744 bytes.
    const quint32 needed = 40 + 4 * colours + (colourStride + maskStride) * quint32(height);
    if (size < needed)
        return {};
    QRgb palette[256];
    for (quint32 i = 0; i < colours; ++i) {
        const uchar *quad = header + 40 + 4 * i; // blue, green, red, reserved
        palette[i] = qRgb(quad[2], quad[1], quad[0]);
    }
    const uchar *colourRows = header + 40 + 4 * colours;
    const uchar *maskRows = colourRows + colourStride * quint32(height);
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return {};
    const int perByte = 8 / bits;
    const uint indexMask = (1u << bits) - 1;
    for (int y = 0; y < height; ++y) {
        const uchar *colourRow = colourRows + colourStride * quint32(height - 1 - y);
        const uchar *maskRow = maskRows + maskStride * quint32(height - 1 - y);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            // Leftmost pixel sits in the high bits: at 4 bits, x = 0 shifts by 4.
            const int shift = (perByte - 1 - x % perByte) * bits;
            const uint index = (colourRow[x / perByte] >> shift) & indexMask;
            // Palette slots at or past colours are never filled.
            if (index >= colours)
                return {};
            const bool transparent = (maskRow[x / 8] >> (7 - x % 8)) & 1;
            // 0 is transparent black, already valid premultiplied.
            line[x] = transparent ? 0 : palette[index];
        }
    }
    return image;
}

} // namespace

QList<QImage> DecodePaletteIco(const QByteArray &data)
{
    const auto *file = reinterpret_cast<const uchar *>(data.constData());
    const auto fileSize = quint32(data.size());
    if (fileSize < 6 || le16(file) != 0 || le16(file + 2) != 1)
        return {};
    const quint32 count = le16(file + 4);
    if (count == 0 || fileSize < 6 + 16 * count)
        return {};
    QList<QImage> images;
    QSet<int> widths;
    for (quint32 i = 0; i < count; ++i) {
        const uchar *entry = file + 6 + 16 * i;
        // A stored 0 means 256.
        const int width = entry[0] ? entry[0] : 256;
        const int height = entry[1] ? entry[1] : 256;
        QImage image =
            decodeEntry(file, fileSize, le32(entry + 12), le32(entry + 8), width, height);
        // Qt keeps only the deepest of two entries of one size; those stay with Qt.
        if (image.isNull() || width != height || widths.contains(width))
            return {};
        widths.insert(width);
        images << image;
    }
    return images;
}

} // namespace corvantis::runtime
