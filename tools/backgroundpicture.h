#pragma once
// The main window's background: banner, five column headings and bodies, and the score
// panel with its title band and seven rows of cells, on white, 1000 x 600 logical pixels.

#include <QString>

class QImage;

namespace corvantis::art {

class ArtFonts;

// The picture at scale 1 or 2 (2000 x 1200 pixels at 2).
QImage BackgroundPicture(const ArtFonts &fonts, int scale);

// Writes form1.jpg and form1@2x.jpg into folder.
void WriteBackgroundPicture(const ArtFonts &fonts, const QString &folder);

} // namespace corvantis::art
