#include "cardpicture.h"

#include "artfonts.h"
#include "catalogue.h"
#include "picturefile.h"
#include "picturenames.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QRgb>

#include <gif_lib.h>

#include <array>
#include <limits>
#include <stdexcept>

namespace corvantis::art {

namespace {

// The shared 32-entry palette of every card.
constexpr std::array<QRgb, 32> kPalette = {
    0x000000, 0xFFFFFF, 0x5E523B, 0x100E0A, 0xBBA376, 0xAB956C, 0x7D6D4F, 0xF9D99E,
    0xE9CB94, 0xDABE8A, 0xCAB080, 0x8C7A59, 0x6D5F45, 0x9B8763, 0x2F291E, 0x4E4432,
    0x3E3628, 0x1F1B14, 0xFFFFFF, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000,
    0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000,
};
constexpr std::uint8_t kInk = 0;
constexpr std::uint8_t kCard = 7;
constexpr std::uint8_t kTransparent = 18;
// Ink, the 15 shades from dark to light, and the card: the colours text may take.
constexpr std::array<std::uint8_t, 17> kTextRamp = {kInk, 3,  17, 14, 16, 15, 2, 12,   6,
                                                    11,   13, 5,  4,  10, 9,  8, kCard};

// Transparent pixels at each end of the corner rows (the rounded-corner mask).
struct CornerRow
{
    int y;
    int count;
};
constexpr std::array<CornerRow, 10> kCornerMask = {{
    {0, 5},
    {1, 4},
    {2, 3},
    {3, 2},
    {4, 1},
    {101, 5},
    {100, 4},
    {99, 2},
    {98, 2},
    {97, 1},
}};

constexpr int kGlyphPixels = 18;    // em size and advance of one character
constexpr int kCharsPerLine = 6;    // a statement breaks after every sixth character
constexpr int kLinePitch = 32;      // top to top
constexpr int kPaletteBits = 5;     // 32 entries
constexpr int kColorResolution = 5; // bits per primary, as recorded in the screen descriptor

// The palette entry of the text ramp nearest to the colour c.
std::uint8_t nearestShade(QRgb c)
{
    std::uint8_t best = kCard;
    int bestDistance = std::numeric_limits<int>::max();
    for (std::uint8_t index : kTextRamp) {
        const QRgb p = kPalette[index];
        const int dr = qRed(p) - qRed(c), dg = qGreen(p) - qGreen(c), db = qBlue(p) - qBlue(c);
        const int distance = dr * dr + dg * dg + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = index;
        }
    }
    return best;
}

// Anti-aliased black text on the card colour, drawn to an RGB image at scale times the
// pixel size so that the quantisation below sees real blended shades.
QImage drawStatement(const ArtFonts &fonts, const QString &statement, int scale)
{
    QImage image = Canvas(kCardWidth, kCardHeight, scale);
    image.fill(QColor::fromRgb(kPalette[kCard]));

    QStringList lines;
    for (int i = 0; i < statement.size(); i += kCharsPerLine)
        lines << statement.mid(i, kCharsPerLine);
    int longest = 0;
    for (const QString &line : lines)
        longest = std::max(longest, int(line.size()));

    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QFont font = fonts.kai(kGlyphPixels);
    painter.setFont(font);
    painter.setPen(Qt::black);

    // The block is centred both ways, its ink one pixel below the geometric centre so
    // that three, two and one lines start at y 12, 28 and 44; every line starts at the
    // block's left edge and each character sits on the fixed advance.
    const QFontMetrics metrics(font);
    const int blockWidth = longest * kGlyphPixels;
    const int blockHeight = (int(lines.size()) - 1) * kLinePitch + metrics.height();
    const int left = (kCardWidth - blockWidth) / 2;
    const int top = (kCardHeight - blockHeight) / 2 + 1;
    for (int row = 0; row < lines.size(); ++row) {
        const int baseline = top + row * kLinePitch + metrics.ascent();
        for (int col = 0; col < lines[row].size(); ++col)
            painter.drawText(QPoint(left + col * kGlyphPixels, baseline), lines[row].at(col));
    }
    return image;
}

int appendToBuffer(GifFileType *gif, const GifByteType *data, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(data), length);
    return length;
}

// The GIF file of one card of width x height pixels, encoded by giflib into memory.
QByteArray encodeGif(const std::vector<std::uint8_t> &pixels, int width, int height)
{
    QByteArray bytes;
    int error = 0;
    GifFileType *gif = EGifOpen(&bytes, appendToBuffer, &error);
    if (!gif)
        throw std::runtime_error("cannot start a GIF encoder");

    std::array<GifColorType, 32> colours{};
    for (std::size_t i = 0; i < kPalette.size(); ++i)
        colours[i] = {GifByteType(qRed(kPalette[i])), GifByteType(qGreen(kPalette[i])),
                      GifByteType(qBlue(kPalette[i]))};
    ColorMapObject *map = GifMakeMapObject(1 << kPaletteBits, colours.data());

    GraphicsControlBlock control{};
    control.DisposalMode = DISPOSAL_UNSPECIFIED;
    control.UserInputFlag = false;
    control.DelayTime = 0;
    control.TransparentColor = kTransparent;
    GifByteType extension[4];
    const int extensionLength = int(EGifGCBToExtension(&control, extension));

    EGifSetGifVersion(gif, true);
    bool ok = map && EGifPutScreenDesc(gif, width, height, kColorResolution, 0, map) == GIF_OK;
    ok = ok && EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, extensionLength, extension) == GIF_OK;
    ok = ok && EGifPutImageDesc(gif, 0, 0, width, height, false, nullptr) == GIF_OK;
    std::vector<GifPixelType> row(static_cast<std::size_t>(width));
    for (int y = 0; ok && y < height; ++y) {
        std::copy_n(pixels.begin() + y * width, width, row.begin());
        ok = EGifPutLine(gif, row.data(), width) == GIF_OK;
    }
    GifFreeMapObject(map);
    if (EGifCloseFile(gif, &error) != GIF_OK || !ok)
        throw std::runtime_error("GIF encoding failed");
    return bytes;
}

} // namespace

std::vector<std::uint8_t> RenderCard(const ArtFonts &fonts, Int16 item, int scale)
{
    const std::string_view text = ItemStatement(item);
    const QImage image =
        drawStatement(fonts, QString::fromUtf8(text.data(), qsizetype(text.size())), scale);

    const int width = image.width(), height = image.height();
    std::vector<std::uint8_t> pixels(std::size_t(width * height));
    for (int y = 0; y < height; ++y) {
        const QRgb *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            pixels[std::size_t(y * width + x)] = nearestShade(line[x]);
    }
    // Each mask row covers scale rows and scale times its pixels at either end.
    for (const CornerRow &corner : kCornerMask) {
        for (int y = corner.y * scale; y < (corner.y + 1) * scale; ++y) {
            for (int i = 0; i < corner.count * scale; ++i) {
                pixels[std::size_t(y * width + i)] = kTransparent;
                pixels[std::size_t(y * width + width - 1 - i)] = kTransparent;
            }
        }
    }
    return pixels;
}

void WriteCardPictures(const ArtFonts &fonts, const QString &folder)
{
    const QDir dir(folder);
    for (const int scale : kScales) {
        for (Int16 item = 0; item < kItemCount; ++item) {
            const QString name = QString::fromStdString(picturenames::CardFileName(item));
            QFile file(dir.filePath(ScaledName(name, scale)));
            const QByteArray gif =
                encodeGif(RenderCard(fonts, item, scale), kCardWidth * scale, kCardHeight * scale);
            if (!file.open(QIODevice::WriteOnly) || file.write(gif) != gif.size())
                throw std::runtime_error("cannot write " + file.fileName().toStdString());
        }
    }
}

} // namespace corvantis::art
