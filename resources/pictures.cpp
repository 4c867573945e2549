#include "pictures.h"

#include "catalogue.h"
#include "picturenames.h"

#include <QResource>
#include <QString>

#include <stdexcept>

namespace corvantis {

std::string CardPicturePath(Int16 item)
{
    if (item < 0 || item >= kItemCount)
        throw IndexOutOfBounds();
    return pictures::kCardsFolder + picturenames::CardFileName(item);
}

std::string_view CardPicture(Int16 item)
{
    const QString path = QString::fromStdString(CardPicturePath(item));
    // The resources are stored uncompressed and live in the program's static data, so
    // the view stays valid for the whole run.
    const QResource resource(path);
    if (!resource.isValid() || resource.compressionAlgorithm() != QResource::NoCompression)
        throw std::logic_error("card picture missing from the program: " + path.toStdString());
    return {reinterpret_cast<const char *>(resource.data()), std::size_t(resource.size())};
}

} // namespace corvantis
