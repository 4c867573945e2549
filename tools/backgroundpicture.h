#pragma once
// The main window's background: banner, five column headings and bodies, and the score
// panel with its title band and seven rows of cells, on white, 1000 x 600.

#include <QString>

class QImage;

namespace corvantis::art {

class ArtFonts;

QImage BackgroundPicture(const ArtFonts &fonts);

// Writes form1.jpg into folder.
void WriteBackgroundPicture(const ArtFonts &fonts, const QString &folder);

} // namespace corvantis::art
