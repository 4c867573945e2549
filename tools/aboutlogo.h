#pragma once
// The maker's logo in the About window: a blue globe bearing the initials "CV" in white,
// on white, 100 x 92.

#include <QString>

class QImage;

namespace corvantis::art {

class ArtFonts;

QImage AboutLogo(const ArtFonts &fonts);

// Writes about-logo.jpg into folder.
void WriteAboutLogo(const ArtFonts &fonts, const QString &folder);

} // namespace corvantis::art
