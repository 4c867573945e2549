#pragma once
// What a user reads or measures of the windows, written once for every suite that checks it.
// Literals on purpose: a test compares the program with these, never with its own constants.

#include <QColor>
#include <QSize>
#include <QString>

namespace facts {

// The About window's version line.
inline QString VersionText()
{
    return QStringLiteral("版本 1.0.0");
}

// Client areas in device-independent pixels.
inline constexpr QSize kMainClient(987, 599);
inline constexpr QSize kMeaningClient(600, 626);
inline constexpr QSize kNoticeClient(500, 426);
inline constexpr QSize kAboutClient(576, 265);

// The outline of a chosen card, inside its rectangle.
inline constexpr int kOutlineWidth = 4;

// The focus ring around the focused card, outside its rectangle: from the card outwards a
// band of each colour, kFocusBand pixels wide.
inline constexpr int kFocusBand = 2;
inline constexpr QRgb kFocusBands[] = {0xFFFFFFFF, 0xFF000000, 0xFFFFFFFF};
inline constexpr int kFocusReach = 3 * kFocusBand;

// The face of Form1's buttons, (255, 192, 128).
inline constexpr QRgb kButtonFace = 0xFFFFC080;

// The focus sign of a button: a dotted rectangle kSignInset pixels inside its edge, of
// kSignDot x kSignDot dots with gaps as wide.
inline constexpr int kSignInset = 5;
inline constexpr int kSignDot = 2;

} // namespace facts
