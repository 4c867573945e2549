#include "picturefile.h"

#include <QImage>
#include <QImageWriter>

#include <stdexcept>

namespace corvantis::art {

namespace {

void save(const QImage &image, const QString &path, const char *format, int quality)
{
    QImageWriter writer(path, format);
    writer.setQuality(quality);
    if (!writer.write(image))
        throw std::runtime_error("cannot write " + path.toStdString() + ": " +
                                 writer.errorString().toStdString());
}

} // namespace

QString ScaledName(const QString &name, int scale)
{
    if (scale == 1)
        return name;
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return name.left(dot) + QStringLiteral("@%1x").arg(scale) + name.mid(dot);
}

QImage Canvas(int width, int height, int scale)
{
    QImage image(width * scale, height * scale, QImage::Format_RGB32);
    image.setDevicePixelRatio(scale);
    image.fill(Qt::white);
    return image;
}

void SaveJpeg(const QImage &image, const QString &path)
{
    save(image.convertToFormat(QImage::Format_RGB32), path, "jpeg", 95);
}

void SavePng(const QImage &image, const QString &path)
{
    save(image, path, "png", -1);
}

} // namespace corvantis::art
