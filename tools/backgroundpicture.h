#pragma once
// The main window's background: banner, five column headings and bodies, and the score
// panel with its title band and seven rows of cells, on white, 1000 x 600 logical pixels.

#include <QString>

class QImage;

namespace corvantis::art {

class ArtFonts;

// The picture at scale 1 or 2 (2000 x 1200 pixels at 2).
QImage BackgroundPicture(const ArtFonts &fonts, int scale);

// Writes the picture at both scales into folder, named after picturenames::kBackground.
void WriteBackgroundPicture(const ArtFonts &fonts, const QString &folder);

} // namespace corvantis::art
