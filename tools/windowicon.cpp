#include "windowicon.h"

#include "picturefile.h"

#include <QDir>
#include <QImage>

#include <array>
#include <stdexcept>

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

} // namespace

QImage WindowIcon(int size)
{
    if (size == 16)
        return fromArt(kIcon16);
    if (size == 32)
        return fromArt(kIcon32);
    throw std::invalid_argument("the icon comes in 16 and 32 pixels only");
}

void WriteWindowIcons(const QString &folder)
{
    const QDir dir(folder);
    SavePng(WindowIcon(16), dir.filePath("icon-16.png"));
    SavePng(WindowIcon(32), dir.filePath("icon-32.png"));
}

} // namespace corvantis::art
