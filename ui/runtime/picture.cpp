#include "picture.h"

#include "runtimeerror.h"

#include <QImageReader>

namespace corvantis::runtime {

Picture LoadPicture(const QString &path)
{
    QImageReader reader(path);
    QImage image = reader.read();
    if (image.isNull())
        throw PictureLoadError(path.toStdString());
    // Moving the image lets the pixmap take over its pixels instead of copying them, which
    // keeps the background's decoded 2.4 MB from being held twice at start-up.
    return Picture{QPixmap::fromImage(std::move(image)), path};
}

QIcon LoadIcon(const QString &path)
{
    QImageReader reader(path);
    QIcon icon;
    const int count = qMax(1, reader.imageCount());
    for (int i = 0; i < count; ++i) {
        if (i > 0 && !reader.jumpToImage(i))
            break;
        const QImage image = reader.read();
        if (image.isNull())
            break;
        icon.addPixmap(QPixmap::fromImage(image));
    }
    if (icon.isNull())
        throw PictureLoadError(path.toStdString());
    return icon;
}

} // namespace corvantis::runtime
