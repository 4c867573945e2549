#pragma once
// The maker's logo in the About window: a blue globe bearing the initials "CV" in white,
// on white, 100 x 92 logical pixels.

#include <QString>

class QImage;

namespace corvantis::art {

class ArtFonts;

// The logo at scale 1 or 2.
QImage AboutLogo(const ArtFonts &fonts, int scale);

// Writes the logo at both scales into folder, named after picturenames::kAboutLogo.
void WriteAboutLogo(const ArtFonts &fonts, const QString &folder);

} // namespace corvantis::art
