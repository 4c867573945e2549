#include "windowicon.h"

#include "picturefile.h"
#include "picturenames.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

namespace corvantis::art {

namespace {

// '.' transparent, N navy outline, W page, S folded flap, G text lines, R tick, K dashes.
constexpr std::array<const char *, 16> kIcon16 = {
    "................", "..NNNNNNN.......", "..NWWWWWNN......", "..NWWWWWNSN.....",
    "..NWGGGWNSSN....", "..NWWWWWNNNN....", "..NWGGGGGGWN.KK.", "..NWWWWWWWWN....",
    "..NWGGGGGGWN.KKK", "..NWWWWWWWWN....", "..NWWWWWWWRN.KK.", "..NWWWWWWRWN....",
    "..NWRWWWRWWN....", "..NWWRWRWWWN....", "..NWWWRWWWWN....", "..NNNNNNNNNN....",
};

constexpr std::array<const char *, 32> kIcon32 = {
    "................................", "....NNNNNNNNNNNNN...............",
    "....NWWWWWWWWWWWNN..............", "....NWWWWWWWWWWWNSN.............",
    "....NWWWWWWWWWWWNSSN............", "....NWWWWWWWWWWWNSSSN...........",
    "....NWWWWWWWWWWWNSSSSN..........", "....NWWWWWWWWWWWNNNNNNN.........",
    "....NWWWGGGGGGGGGWWWWWN.........", "....NWWWWWWWWWWWWWWWWWN..KKKK...",
    "....NWWWWWWWWWWWWWWWWWN.........", "....NWWWGGGGGGGGGGGWWWN.........",
    "....NWWWWWWWWWWWWWWWWWN.........", "....NWWWWWWWWWWWWWWWWWN.........",
    "....NWWWGGGGGGGGGGGWWWN..KKKKK..", "....NWWWWWWWWWWWWWWWWWN.........",
    "....NWWWWWWWWWWWWWWWWWN.........", "....NWWWGGGGGGGGGGGWWWN.........",
    "....NWWWWWWWWWWWWWWWWWN.........", "....NWWWWWWWWWWWWWWWWWN..KKKK...",
    "....NWWWWWWWWWWRRWWWWWN.........", "....NWWWWWWWWWRRWWWWWWN.........",
    "....NWWRRWWWWRRWWWWWWWN.........", "....NWWWRRWWRRWWWWWWWWN.........",
    "....NWWWWRRRRWWWWWWWWWN.........", "....NWWWWWRRWWWWWWWWWWN.........",
    "....NWWWWWWWWWWWWWWWWWN.........", "....NWWWWWWWWWWWWWWWWWN.........",
    "....NWWWWWWWWWWWWWWWWWN.........", "....NWWWWWWWWWWWWWWWWWN.........",
    "....NNNNNNNNNNNNNNNNNNN.........", "................................",
};

// Colours of the standard 16-colour palette.
QRgb colourOf(char code)
{
    switch (code) {
    case 'N':
        return qRgb(0x00, 0x00, 0x80);
    case 'W':
        return qRgb(0xFF, 0xFF, 0xFF);
    case 'S':
        return qRgb(0xC0, 0xC0, 0xC0);
    case 'G':
        return qRgb(0x80, 0x80, 0x80);
    case 'R':
        return qRgb(0xFF, 0x00, 0x00);
    case 'K':
        return qRgb(0x00, 0x00, 0x00);
    default:
        return qRgba(0, 0, 0, 0);
    }
}

template <std::size_t N> QImage fromArt(const std::array<const char *, N> &rows)
{
    const int size = int(N);
    QImage image(size, size, QImage::Format_ARGB32);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            image.setPixel(x, y, colourOf(rows[std::size_t(y)][x]));
    }
    return image;
}

// The drawing of the larger sizes, in the 32-pixel drawing's grid: one unit is one pixel
// of kIcon32 and the shapes follow its pixels, but they are drawn as outlines and fills at
// each size, so every size is as sharp as its pixels allow.
constexpr qreal kGrid = 32;
// The page's outline, its top-right corner cut off by the fold.
constexpr std::array<QPointF, 5> kPage = {
    {{4.5, 1.5}, {16.5, 1.5}, {22.5, 7.5}, {22.5, 30.5}, {4.5, 30.5}}};
// The folded flap.
constexpr std::array<QPointF, 3> kFlap = {{{16.5, 1.5}, {16.5, 7.5}, {22.5, 7.5}}};
// Text lines (grey) and dashes (black): left, top, right edge, one unit high.
struct Bar
{
    qreal left;
    qreal top;
    qreal right;
};
constexpr std::array<Bar, 4> kTextLines = {{{8, 8, 17}, {8, 11, 19}, {8, 14, 19}, {8, 17, 19}}};
constexpr std::array<Bar, 3> kDashes = {{{25, 9, 29}, {25, 14, 30}, {25, 19, 29}}};
// The tick: down to its foot, then up to the right.
constexpr std::array<QPointF, 3> kTick = {{{7.5, 22.5}, {10.5, 25.5}, {16.5, 19.5}}};

QImage drawnIcon(int size)
{
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.scale(size / kGrid, size / kGrid);

    // Outlines one unit wide, as in the pixel drawings.
    const QPen outline(QColor(colourOf('N')), 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(outline);
    painter.setBrush(QColor(colourOf('W')));
    painter.drawPolygon(kPage.data(), int(kPage.size()));
    painter.setBrush(QColor(colourOf('S')));
    painter.drawPolygon(kFlap.data(), int(kFlap.size()));

    painter.setPen(Qt::NoPen);
    for (const Bar &bar : kTextLines)
        painter.fillRect(QRectF(bar.left, bar.top, bar.right - bar.left, 1), QColor(colourOf('G')));
    for (const Bar &bar : kDashes)
        painter.fillRect(QRectF(bar.left, bar.top, bar.right - bar.left, 1), QColor(colourOf('K')));

    painter.setPen(QPen(QColor(colourOf('R')), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(kTick.data(), int(kTick.size()));
    return image;
}

} // namespace

QImage WindowIcon(int size)
{
    if (size == 16)
        return fromArt(kIcon16);
    if (size == 32)
        return fromArt(kIcon32);
    if (std::find(kDrawnIconSizes.begin(), kDrawnIconSizes.end(), size) != kDrawnIconSizes.end())
        return drawnIcon(size);
    throw std::invalid_argument("no icon of " + std::to_string(size) + " pixels");
}

void WriteWindowIcons(const QString &folder)
{
    const QDir dir(folder);
    const auto save = [&dir](int size) {
        SavePng(WindowIcon(size),
                dir.filePath(QString::fromStdString(picturenames::IconFileName(size))));
    };
    for (const int size : {16, 32})
        save(size);
    for (const int size : kDrawnIconSizes)
        save(size);
}

} // namespace corvantis::art
