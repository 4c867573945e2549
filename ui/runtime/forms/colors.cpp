#include "colors.h"

namespace corvantis::runtime {

namespace {

struct SystemColor
{
    quint32 entry;
    QRgb rgb;
};

// The platform has no system palette of this kind, so the entries are fixed. The desktop
// colour is black, the default desktop colour of current Windows releases; it is the
// colour of the score texts drawn on the painted red cells.
constexpr SystemColor kSystemColors[] = {
    {1, 0xFF000000},  // desktop
    {5, 0xFFFFFFFF},  // window background
    {8, 0xFF000000},  // window text
    {9, 0xFFFFFFFF},  // caption text
    {15, 0xFFF0F0F0}, // button face
};

} // namespace

QColor ColorFromCode(quint32 code)
{
    if (code & 0x80000000u) {
        const quint32 entry = code & 0xFFu;
        for (const SystemColor &c : kSystemColors) {
            if (c.entry == entry)
                return QColor::fromRgb(c.rgb);
        }
        return Qt::black;
    }
    return QColor(int(code & 0xFF), int((code >> 8) & 0xFF), int((code >> 16) & 0xFF));
}

} // namespace corvantis::runtime
