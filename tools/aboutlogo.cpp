/*
 * Paints the About window's logo with QPainter and saves it as a JPEG at each scale in kScales.
 * AboutLogo draws on a Canvas of 100 x 92 in that coordinate space: a shaded globe, a grid clipped
 * to it, then the initials on top. WriteAboutLogo only names and saves the results.
 */
#include "aboutlogo.h"

#include "artfonts.h"
#include "picturefile.h"
#include "picturenames.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace corvantis::art {

namespace {

constexpr QPointF kCentre(50, 46);
constexpr qreal kRadius = 41;
const QColor kSeaLight(0x4A, 0x8F, 0xE8);
const QColor kSeaDark(0x0B, 0x33, 0x8A);
const QColor kGrid(0x9C, 0xC4, 0xF4);

} // namespace

QImage AboutLogo(const ArtFonts &fonts, int scale)
{
    QImage image = Canvas(100, 92, scale);
    QPainter painter(&image);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);

    // The globe, lit from the upper left.
    QRadialGradient sea(kCentre, kRadius, kCentre - QPointF(14, 16));
    sea.setColorAt(0, kSeaLight);
    sea.setColorAt(1, kSeaDark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(sea);
    painter.drawEllipse(kCentre, kRadius, kRadius);

    // Meridians and parallels, clipped to the globe.
    QPainterPath globe;
    globe.addEllipse(kCentre, kRadius, kRadius);
    // Clipping keeps the full-width parallels, drawn from x 0 to 100, inside the globe's outline.
    painter.setClipPath(globe);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kGrid, 1.2));
    // Ellipses narrower than the globe but just as tall read as meridians; the vertical line below
    // adds the central one.
    for (qreal rx : {kRadius * 0.35, kRadius * 0.72})
        painter.drawEllipse(kCentre, rx, kRadius);
    painter.drawLine(QPointF(kCentre.x(), kCentre.y() - kRadius),
                     QPointF(kCentre.x(), kCentre.y() + kRadius));
    // Each parallel lies at a fraction of the radius from the centre; -0.62 puts one at y 46 -
    // 25.42 = 20.58.
    for (qreal dy : {-0.62, -0.3, 0.0, 0.3, 0.62})
        painter.drawLine(QPointF(0, kCentre.y() + dy * kRadius),
                         QPointF(100, kCentre.y() + dy * kRadius));
    // Clipping is dropped so that the text is not limited to the ellipse.
    painter.setClipping(false);

    painter.setFont(fonts.latinBold(34));
    painter.setPen(Qt::white);
    // The initials are centred in the globe's bounding square, from (9, 5) to (91, 87).
    painter.drawText(QRectF(kCentre.x() - kRadius, kCentre.y() - kRadius, 2 * kRadius, 2 * kRadius),
                     Qt::AlignCenter, QStringLiteral("CV"));
    return image;
}

void WriteAboutLogo(const ArtFonts &fonts, const QString &folder)
{
    for (const int scale : kScales)
        SaveJpeg(AboutLogo(fonts, scale),
                 QDir(folder).filePath(
                     ScaledName(QString::fromLatin1(picturenames::kAboutLogo), scale)));
}

} // namespace corvantis::art
