#pragma once
// Layout units of the stored window layouts: twips at 15 twips per pixel (96 dpi).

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

} // namespace corvantis::runtime
