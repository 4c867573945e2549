#include "gifimage.h"

#include <QByteArray>

#include <array>
#include <cstring>
#include <vector>

namespace corvantis::runtime {

namespace {

constexpr int kMaxCodes = 4096; // LZW codes are at most 12 bits wide
// The most pixels this decoder takes (16 times a twice-size card); a larger picture goes
// to QImageReader, which holds every decode to its own allocation limit.
constexpr qint64 kMaxPixels = 16 * 256 * 204;

// Reads a GIF file front to back; every read fails softly past the end.
class GifBytes
{
public:
    explicit GifBytes(const QByteArray &data)
        : p_(reinterpret_cast<const uchar *>(data.constData())), size_(data.size())
    {}

    bool has(qsizetype count) const { return size_ - pos_ >= count; }
    const uchar *take(qsizetype count)
    {
        const uchar *at = p_ + pos_;
        pos_ += count;
        return at;
    }
    // The data sub-blocks that follow, joined; false when they run past the end.
    bool takeSubBlocks(std::vector<uchar> *joined)
    {
        for (;;) {
            if (!has(1))
                return false;
            const int length = *take(1);
            if (length == 0)
                return true;
            if (!has(length))
                return false;
            const uchar *block = take(length);
            if (joined)
                joined->insert(joined->end(), block, block + length);
        }
    }

private:
    const uchar *p_;
    qsizetype size_;
    qsizetype pos_ = 0;
};

// The colour table that follows, as QImageReader gives its colours.
int readColourTable(GifBytes &in, uchar flags, std::array<QRgb, 256> *table)
{
    const int count = 2 << (flags & 7);
    if (!in.has(3 * count))
        return -1;
    const uchar *rgb = in.take(3 * count);
    for (int i = 0; i < count; ++i)
        (*table)[i] = qRgb(rgb[3 * i], rgb[3 * i + 1], rgb[3 * i + 2]);
    return count;
}

// Decodes the LZW code stream into one colour index per pixel; false unless it gives
// exactly indices->size() of them.
bool decodeLzw(const std::vector<uchar> &codes, int minCodeSize, std::vector<uchar> *indices)
{
    const int clear = 1 << minCodeSize;
    const int end = clear + 1;
    std::array<quint16, kMaxCodes> prefix{};
    std::array<uchar, kMaxCodes> suffix{};
    std::array<uchar, kMaxCodes> first{};
    std::array<quint16, kMaxCodes> length{};
    for (int c = 0; c < clear; ++c) {
        suffix[c] = first[c] = uchar(c);
        length[c] = 1;
    }
    uchar *const out = indices->data();
    const size_t total = indices->size();
    size_t written = 0;
    int codeSize = minCodeSize + 1;
    int next = clear + 2;
    int previous = -1;
    quint32 bits = 0;
    int bitCount = 0;
    size_t pos = 0;
    for (;;) {
        while (bitCount < codeSize) {
            if (pos == codes.size())
                return written == total; // no end code: the pixels must be complete
            bits |= quint32(codes[pos++]) << bitCount;
            bitCount += 8;
        }
        const int code = int(bits & ((1u << codeSize) - 1));
        bits >>= codeSize;
        bitCount -= codeSize;
        if (code == clear) {
            codeSize = minCodeSize + 1;
            next = clear + 2;
            previous = -1;
            continue;
        }
        if (code == end)
            return written == total;
        if (previous < 0) {
            if (code >= clear || written == total)
                return false;
            out[written++] = uchar(code);
            previous = code;
            continue;
        }
        // The string of code, or for the one code not yet in the table the previous string
        // followed by its own first index.
        const bool known = code < next;
        if (!known && code != next)
            return false;
        const int base = known ? code : previous;
        const size_t count = size_t(length[base]) + (known ? 0 : 1);
        if (total - written < count)
            return false;
        uchar *at = out + written + length[base] - 1;
        for (int c = base;; c = prefix[c]) {
            *at-- = suffix[c];
            if (length[c] == 1)
                break;
        }
        if (!known)
            out[written + count - 1] = first[previous];
        written += count;
        if (next < kMaxCodes) {
            prefix[next] = quint16(previous);
            suffix[next] = first[base];
            first[next] = first[previous];
            length[next] = quint16(length[previous] + 1);
            ++next;
            if (next == (1 << codeSize) && codeSize < 12)
                ++codeSize;
        }
        previous = code;
    }
}

} // namespace

QImage DecodeCardGif(const QByteArray &data)
{
    GifBytes in(data);
    if (!in.has(13))
        return {};
    const uchar *screen = in.take(13);
    if (std::memcmp(screen, "GIF89a", 6) != 0 && std::memcmp(screen, "GIF87a", 6) != 0)
        return {};
    const int width = screen[6] | screen[7] << 8;
    const int height = screen[8] | screen[9] << 8;
    std::array<QRgb, 256> table{};
    int colours = 0;
    if (screen[10] & 0x80)
        colours = readColourTable(in, screen[10], &table);
    int transparent = -1;
    for (;;) {
        if (!in.has(1))
            return {};
        const uchar kind = *in.take(1);
        if (kind == 0x2C) // image descriptor
            break;
        if (kind != 0x21 || !in.has(1)) // anything but an extension
            return {};
        const uchar label = *in.take(1);
        if (label == 0xF9) { // graphic control: only the transparent index matters here
            if (!in.has(6))
                return {};
            const uchar *control = in.take(6);
            if (control[0] != 4 || control[5] != 0)
                return {};
            transparent = (control[1] & 1) ? control[4] : -1;
        } else if (!in.takeSubBlocks(nullptr)) {
            return {};
        }
    }
    if (!in.has(9))
        return {};
    const uchar *descriptor = in.take(9);
    const int left = descriptor[0] | descriptor[1] << 8;
    const int top = descriptor[2] | descriptor[3] << 8;
    const int imageWidth = descriptor[4] | descriptor[5] << 8;
    const int imageHeight = descriptor[6] | descriptor[7] << 8;
    const uchar flags = descriptor[8];
    if (left != 0 || top != 0 || imageWidth != width || imageHeight != height || width == 0 ||
        height == 0 || qint64(width) * height > kMaxPixels || (flags & 0x40)) // interlaced
        return {};
    if (flags & 0x80)
        colours = readColourTable(in, flags, &table);
    if (colours <= 0 || transparent < 0 || transparent >= colours || !in.has(1))
        return {};
    const int minCodeSize = *in.take(1);
    if (minCodeSize < 2 || minCodeSize > 8)
        return {};
    std::vector<uchar> codes;
    if (!in.takeSubBlocks(&codes))
        return {};

    std::vector<uchar> indices(size_t(width) * size_t(height));
    if (!decodeLzw(codes, minCodeSize, &indices))
        return {};
    table[transparent] &= 0x00FFFFFF;
    QImage image(width, height, QImage::Format_ARGB32);
    if (image.isNull())
        return {};
    const uchar *index = indices.data();
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x, ++index) {
            if (*index >= colours)
                return {};
            line[x] = table[*index];
        }
    }
    return image;
}

} // namespace corvantis::runtime
