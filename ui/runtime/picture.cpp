#include "picture.h"

#include "runtimeerror.h"

#include <QImageReader>

namespace corvantis::runtime {

Picture LoadPicture(const QString &path)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    if (image.isNull())
        throw PictureLoadError(path.toStdString());
    return Picture{QPixmap::fromImage(image), path};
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
