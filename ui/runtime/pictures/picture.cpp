#include "picture.h"

#include "gifimage.h"
#include "picturenames.h"
#include "runtimeerror.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>

namespace corvantis::runtime {

namespace {

// A null image when the file is missing or cannot be decoded. The cards' kind of GIF goes
// through the quicker card decoder (gifimage.h), everything else through Qt's readers.
QImage decodeImage(const QString &path)
{
    if (path.endsWith(QLatin1String(".gif"), Qt::CaseInsensitive)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            QImage card = DecodeCardGif(file.readAll());
            if (!card.isNull())
                return card;
        }
    }
    return QImageReader(path).read();
}

QPixmap decode(const QString &path)
{
    QImage image = decodeImage(path);
    if (image.isNull())
        throw PictureLoadError(path.toStdString());
    // Moving the image lets the pixmap take over its pixels instead of copying them, which
    // keeps the background's decoded 2.4 MB from being held twice at start-up.
    return QPixmap::fromImage(std::move(image));
}

} // namespace

QPixmap Picture::forDevicePixelRatio(qreal ratio) const
{
    if (ratio <= 1 || !doubled)
        return pixmap;
    if (doubled->isNull()) {
        const QString path =
            QString::fromStdString(picturenames::ScaledFileName(source.toStdString(), 2));
        QImage image = QFile::exists(path) ? decodeImage(path) : QImage();
        if (!image.isNull()) {
            *doubled = QPixmap::fromImage(std::move(image));
            doubled->setDevicePixelRatio(2);
        } else {
            // Looked for once; the copy shares pixmap's pixels. This runs while painting,
            // where an exception cannot pass through Qt, so a broken file is only reported.
            if (QFile::exists(path))
                qWarning("cannot decode %s; drawing %s", qPrintable(path), qPrintable(source));
            *doubled = pixmap;
        }
    }
    return *doubled;
}

Picture LoadPicture(const QString &path)
{
    return Picture{decode(path), path, std::make_shared<QPixmap>()};
}

QIcon LoadWindowIcon(const QStringList &paths)
{
    QIcon icon;
    for (const QString &path : paths)
        icon.addPixmap(decode(path));
    return icon;
}

void DrawPicture(QPainter &painter, QPoint at, const Picture &picture)
{
    // Device pixels per logical pixel: the screen's ratio, or that of the pixmap a widget
    // is rendered into.
    const qreal ratio = painter.deviceTransform().m11();
    const QPixmap pixmap = picture.forDevicePixelRatio(ratio);
    // At ratio 1 and 2 the pixmap's pixels are the device's; in between, nearest-neighbour
    // scaling would tear the text apart.
    painter.setRenderHint(QPainter::SmoothPixmapTransform, ratio != pixmap.devicePixelRatio());
    painter.drawPixmap(at, pixmap);
}

} // namespace corvantis::runtime
