#pragma once
// The pictures that the build renders from the catalogue and embeds in the program
// (Qt resources under :/corvantis/). This header is plain C++ so that any layer can name
// a picture; the bytes themselves are read through Qt's resource system. The windows'
// pictures are pictures::kForm1Background, kMeaningPage, kNoticePage, kAboutLogo and
// kWindowIcon (picturenames.h).

#include "checked.h"
#include "picturenames.h"

#include <string>
#include <string_view>

namespace corvantis {

// The GIF89a file of the card of item 0 .. 19 (128 x 102); throws IndexOutOfBounds otherwise.
std::string_view CardPicture(Int16 item);
// The resource path of that card, pictures::kCardsFolder + its file name; throws
// IndexOutOfBounds outside 0 .. 19.
std::string CardPicturePath(Int16 item);

} // namespace corvantis
