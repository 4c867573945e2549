#pragma once
// The pictures that the build renders from the catalogue and embeds in the program
// (Qt resources under :/corvantis/). This header is plain C++ so that any layer can name
// a picture; the bytes themselves are read through Qt's resource system. The windows'
// pictures are pictures::kForm1Background, kMeaningPage, kNoticePage, kAboutLogo and
// kWindowIcons (picturenames.h).

#include "checked.h"
#include "picturenames.h"

#include <string>

namespace corvantis {

// The resource path of the card of item 0 .. 19 (GIF89a, 128 x 102),
// pictures::kCardsFolder + its file name; throws IndexOutOfBounds otherwise.
std::string CardPicturePath(Int16 item);

} // namespace corvantis
