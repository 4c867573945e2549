/*
 * Paints the main window's background from fixed pixel spans and writes it as a JPEG at each
 * scale. The spans are inclusive pixel ranges that area turns into rectangles. BackgroundPicture
 * fills the banner, then each column's heading, rule and shaded body, then the score panel with
 * its title band and rows of cells. Text comes from the catalogue and is drawn centred in its
 * rectangle after that rectangle's fill, so the fill never hides it.
 */
#include "backgroundpicture.h"

#include "artfonts.h"
#include "catalogue.h"
#include "picturefile.h"
#include "picturenames.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>

#include <array>

namespace corvantis::art {

namespace {

// Pixel ranges include both ends.
struct Span
{
    int first;
    int last;
    // Both ends count, so kBannerX, 20 to 972, is 953 pixels long.
    int length() const { return last - first + 1; }
};

QRect area(Span x, Span y)
{
    // The column span 18 to 159 with kHeadingY gives QRect(18, 76, 142, 45).
    return QRect(x.first, y.first, x.length(), y.length());
}

const QColor kGround(0xFF, 0xFF, 0xFF);
const QColor kBanner(0xA2, 0x4E, 0x12);
const QColor kHeading(0xA8, 0x4D, 0x14);
const QColor kRule(0xE0, 0x91, 0x82);
const QColor kBodyTop(0xED, 0x6B, 0x09);
const QColor kBodyBottom(0xF8, 0xD9, 0xD4);
const QColor kPanel(0xA3, 0x49, 0x14);
const QColor kTitleBand(0xA1, 0x28, 0x30);
const QColor kTitleBandEdge(0xB4, 0x45, 0x4C); // a slightly lighter line under the band
const QColor kCell(0xA1, 0x28, 0x31);
const QColor kColumnText(0x1F, 0x0D, 0x59);
const QColor kPanelText(0x0A, 0x18, 0x9B);

constexpr Span kBannerX{20, 972}, kBannerY{14, 65};
constexpr Span kHeadingY{76, 120};
constexpr int kRuleY = 121;
// The body is shaded from y 122 to kGradientEndY and filled flat with kBodyBottom from there down
// to 585.
constexpr Span kBodyY{122, 585};
constexpr int kGradientEndY = 415;

// The board columns 0 to 4, left to right; each is headed by ColumnHeading(column).
constexpr std::array<Span, 5> kColumnsX = {
    {{18, 159}, {177, 318}, {338, 479}, {497, 638}, {656, 797}}};

constexpr Span kPanelX{832, 973}, kPanelY{76, 529};
constexpr Span kTitleBandY{76, 120};
constexpr Span kNameCellX{835, 919}, kValueCellX{923, 969};
constexpr std::array<Span, 7> kPanelRows = {{
    {126, 160},
    {163, 197},
    {200, 234},
    {237, 271},
    {274, 308},
    {311, 345},
    {348, 382},
}};

constexpr char kPanelTitle[] = "职业倾向";
constexpr char kValueHeading[] = "分值";

// Em sizes of the Kai face (its glyphs' ink is about one pixel shorter than the em).
constexpr int kBannerPixels = 25;
constexpr int kHeadingPixels = 25;
constexpr int kPanelTitlePixels = 22;
constexpr int kCellPixels = 17;

void drawCentred(QPainter &painter, const QRect &rect, const QFont &font, const QColor &colour,
                 const QString &text)
{
    painter.setFont(font);
    painter.setPen(colour);
    painter.drawText(rect, Qt::AlignCenter, text);
}

} // namespace

QImage BackgroundPicture(const ArtFonts &fonts, int scale)
{
    QImage image = Canvas(1000, 600, scale);
    image.fill(kGround);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::TextAntialiasing);

    painter.fillRect(area(kBannerX, kBannerY), kBanner);
    drawCentred(painter, area(kBannerX, kBannerY), fonts.kai(kBannerPixels), kColumnText,
                QString::fromUtf8(BoardInstruction()));

    // The gradient is given in picture coordinates, so the one brush shades every column the same
    // at a given y.
    QLinearGradient body(0, kBodyY.first, 0, kGradientEndY);
    body.setColorAt(0, kBodyTop);
    body.setColorAt(1, kBodyBottom);
    for (Int16 column = 0; column < Int16(kColumnsX.size()); ++column) {
        const Span x = kColumnsX[std::size_t(column)];
        const std::string_view heading = ColumnHeading(column);
        painter.fillRect(area(x, kHeadingY), kHeading);
        drawCentred(painter, area(x, kHeadingY), fonts.kai(kHeadingPixels), kColumnText,
                    QString::fromUtf8(heading.data(), qsizetype(heading.size())));
        painter.fillRect(area(x, {kRuleY, kRuleY}), kRule);
        painter.fillRect(area(x, {kBodyY.first, kGradientEndY}), body);
        // Row 415 is covered by both fills; the flat fill comes second and matches the gradient's
        // end colour there.
        painter.fillRect(area(x, {kGradientEndY, kBodyY.last}), kBodyBottom);
    }

    // The rows end at y 382, so the panel colour shows below them down to 529, in the two-pixel
    // gaps between rows, and in the three-pixel gap between the name and value cells.
    painter.fillRect(area(kPanelX, kPanelY), kPanel);
    painter.fillRect(area(kPanelX, kTitleBandY), kTitleBand);
    // The title band's edge lies on kRuleY, the same row as the column rules.
    painter.fillRect(area(kPanelX, {kRuleY, kRuleY}), kTitleBandEdge);
    drawCentred(painter, area(kPanelX, kTitleBandY), fonts.kai(kPanelTitlePixels), kPanelText,
                QString::fromUtf8(kPanelTitle));

    // Row 0 heads the two cell columns; rows 1 to 6 name the values in WorkValue order and
    // leave their value cells empty for the score labels.
    const QFont cellFont = fonts.kai(kCellPixels);
    // Each row fills both cells before drawing its text.
    for (int row = 0; row < int(kPanelRows.size()); ++row) {
        const Span y = kPanelRows[std::size_t(row)];
        painter.fillRect(area(kNameCellX, y), kCell);
        painter.fillRect(area(kValueCellX, y), kCell);
        QString name;
        if (row == 0) {
            // Row 0 repeats the panel title as its name cell and puts the value heading in its
            // value cell.
            name = QString::fromUtf8(kPanelTitle);
            drawCentred(painter, area(kValueCellX, y), cellFont, kPanelText,
                        QString::fromUtf8(kValueHeading));
        } else {
            // Rows 1 to 6 map to WorkValue indices 0 to 5.
            const std::string_view value = ValueName(ValueAt(Int16(row - 1)));
            name = QString::fromUtf8(value.data(), qsizetype(value.size()));
        }
        drawCentred(painter, area(kNameCellX, y), cellFont, kPanelText, name);
    }
    return image;
}

void WriteBackgroundPicture(const ArtFonts &fonts, const QString &folder)
{
    // One picture is painted and saved per scale, each under its own ScaledName.
    for (const int scale : kScales)
        SaveJpeg(BackgroundPicture(fonts, scale),
                 QDir(folder).filePath(
                     ScaledName(QString::fromLatin1(picturenames::kBackground), scale)));
}

} // namespace corvantis::art
