#pragma once
// The pictures that the build renders from the catalogue and embeds in the program
// (Qt resources under :/corvantis/). This header is plain C++ so that any layer can name
// a picture; the bytes themselves are read through Qt's resource system.

#include "checked.h"

#include <string>
#include <string_view>

namespace corvantis {

// The GIF89a file of the card of item 0 .. 19 (128 x 102); throws IndexOutOfBounds otherwise.
std::string_view CardPicture(Int16 item);
// The resource path of that card, ":/corvantis/cards/card-07.gif" for item 7; throws
// IndexOutOfBounds outside 0 .. 19.
std::string CardPicturePath(Int16 item);

namespace pictures {

// The main window's background, 1000 x 600 JPEG.
inline constexpr char kForm1Background[] = ":/corvantis/pictures/form1.jpg";
// The score-meaning page, 597 x 624 JPEG.
inline constexpr char kMeaningPage[] = ":/corvantis/pictures/jiazhiguan.jpg";
// The instructions page, 500 x 425 JPEG.
inline constexpr char kNoticePage[] = ":/corvantis/pictures/notice.jpg";
// The maker's logo in the About window, 100 x 92 JPEG.
inline constexpr char kAboutLogo[] = ":/corvantis/pictures/about-logo.jpg";
// The shared window icon: one ICO with a 16 x 16 and a 32 x 32 16-colour image.
inline constexpr char kWindowIcon[] = ":/corvantis/pictures/corvantis.ico";

} // namespace pictures
} // namespace corvantis
