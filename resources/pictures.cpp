/*
 * Builds a card's resource path, refusing items outside 0 .. 19 before the file-name lookup runs.
 */
#include "pictures.h"

#include "catalogue.h"
#include "picturenames.h"

namespace corvantis {

std::string CardPicturePath(Int16 item)
{
    if (item < 0 || item >= kItemCount)
        throw IndexOutOfBounds();
    return pictures::kCardsFolder + picturenames::CardFileName(item);
}

} // namespace corvantis
