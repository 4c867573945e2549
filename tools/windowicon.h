#pragma once
// The shared window icon: a document page with a folded corner, text lines and a red tick,
// drawn pixel by pixel in the 16-colour palette at 16 x 16 and 32 x 32.

#include <QString>

class QImage;

namespace corvantis::art {

// The icon at size 16 or 32 (ARGB, fully transparent outside the drawing, only
// 16-colour palette colours inside).
QImage WindowIcon(int size);

// Writes icon-16.png and icon-32.png into folder (the ICO is assembled from them).
void WriteWindowIcons(const QString &folder);

} // namespace corvantis::art
