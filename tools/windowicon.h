#pragma once
// The shared window icon: a document page with a folded corner, text lines and a red tick,
// drawn pixel by pixel in the 16-colour palette at 16 x 16 and 32 x 32, and drawn from
// the same shapes at the larger sizes that desktops and packages ask for.

#include <QString>

#include <array>

class QImage;

namespace corvantis::art {

// The sizes drawn from shapes rather than pixel by pixel.
inline constexpr std::array<int, 4> kDrawnIconSizes = {48, 64, 128, 256};

// The icon at size 16 or 32 (ARGB, fully transparent outside the drawing, only 16-colour
// palette colours inside) or at one of kDrawnIconSizes (anti-aliased ARGB); throws
// std::invalid_argument for any other size.
QImage WindowIcon(int size);

// Writes the PNG of 16, 32 and kDrawnIconSizes into folder, named by
// picturenames::IconFileName (the ICO files are assembled from them).
void WriteWindowIcons(const QString &folder);

} // namespace corvantis::art
