#pragma once
// Layout units of the stored window layouts: twips at 15 twips per pixel (96 dpi), and
// colours in the 0x00BBGGRR / 0x800000nn system-colour notation.

#include <QColor>
#include <QRect>
#include <QtGlobal>

namespace corvantis::runtime {

inline constexpr int kTwipsPerPixel = 15;

// Device-independent pixels for a twips figure, rounded to the nearest pixel.
constexpr int TwipsToPixels(int twips)
{
    return (twips * 2 + kTwipsPerPixel) / (kTwipsPerPixel * 2);
}

// Left, Top, Width, Height in twips from the top-left corner of the client area.
struct TwipsRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    QRect toPixels() const
    {
        return QRect(TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width),
                     TwipsToPixels(height));
    }
};

// System colour entries used by the layouts (0x800000nn).
inline constexpr quint32 kSysDesktop = 0x80000001;
inline constexpr quint32 kSysWindowBackground = 0x80000005;
inline constexpr quint32 kSysWindowText = 0x80000008;
inline constexpr quint32 kSysCaptionText = 0x80000009;
inline constexpr quint32 kSysButtonFace = 0x8000000F;

// 0x00BBGGRR gives that colour; 0x800000nn gives this platform's fixed choice for system
// entry nn (1 desktop: black; 5 window background: white; 8 window text: black;
// 9 caption text: white; 15 button face: #F0F0F0). Unknown entries give black.
QColor ColorFromCode(quint32 code);

} // namespace corvantis::runtime
