#pragma once
// The card pictures: each item's statement in Kai on a tan card with rounded corners,
// written as a 32-colour GIF89a with a transparent corner mask.

#include "checked.h"

#include <QString>

#include <cstdint>
#include <vector>

namespace corvantis::art {

class ArtFonts;

inline constexpr int kCardWidth = 128;
inline constexpr int kCardHeight = 102;

// Palette indices of the card of item 0 <= item < 20 at scale 1 or 2, row by row
// (kCardWidth x kCardHeight, each multiplied by scale).
std::vector<std::uint8_t> RenderCard(const ArtFonts &fonts, Int16 item, int scale);

// Writes the twenty cards and their twice-size versions into folder, named by
// picturenames::CardFileName.
void WriteCardPictures(const ArtFonts &fonts, const QString &folder);

} // namespace corvantis::art
