// The main window's background and the shared window icon, read from the program's
// resources (the icon's ICO from the build's pictures): sizes, the flat colours of the
// painted areas at both scales, the texts' inks, the structure of the JPEG files and of the
// ICO file, and the program's PNG copies of the icon's images.

#include "picturenames.h"
#include "pictures.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtTest>

using namespace corvantis;

namespace {

// The bytes of a file or resource; empty when it cannot be read.
QByteArray fileBytes(const char *path)
{
    QFile file(QString::fromUtf8(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int colourDistance(QRgb a, QRgb b)
{
    return std::max(
        {qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)), qAbs(qBlue(a) - qBlue(b))});
}

int luma(QRgb c)
{
    return (299 * qRed(c) + 587 * qGreen(c) + 114 * qBlue(c)) / 1000;
}

int u16(const QByteArray &bytes, int offset)
{
    return quint8(bytes[offset]) | quint8(bytes[offset + 1]) << 8;
}

quint32 u32(const QByteArray &bytes, int offset)
{
    return quint32(u16(bytes, offset)) | quint32(u16(bytes, offset + 2)) << 16;
}

int be16(const QByteArray &bytes, int offset)
{
    return quint8(bytes[offset]) << 8 | quint8(bytes[offset + 1]);
}

QString doubledPath(const char *path)
{
    return QString::fromStdString(picturenames::ScaledFileName(path, 2));
}

} // namespace

class TestWindowPictures : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void jpegFrames_data();
    void jpegFrames();
    void flatAreas_data();
    void flatAreas();
    void texts_data();
    void texts();
    void iconFile();
    void iconImages_data();
    void iconImages();

private:
    QImage background_;
    QImage doubledBackground_;
};

void TestWindowPictures::initTestCase()
{
    const QByteArray jpeg = fileBytes(pictures::kForm1Background);
    QVERIFY(jpeg.startsWith("\xFF\xD8\xFF"));
    QVERIFY(background_.loadFromData(jpeg, "JPEG"));
    QCOMPARE(background_.size(), QSize(1000, 600));
    QVERIFY(doubledBackground_.load(doubledPath(pictures::kForm1Background), "JPEG"));
    QCOMPARE(doubledBackground_.size(), QSize(2000, 1200));
}

void TestWindowPictures::jpegFrames_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("dpi");
    const struct
    {
        const char *path;
        QSize size;
    } pictures[] = {{pictures::kForm1Background, {1000, 600}},
                    {pictures::kMeaningPage, {597, 624}},
                    {pictures::kNoticePage, {500, 425}},
                    {pictures::kAboutLogo, {100, 92}}};
    for (const auto &picture : pictures) {
        QTest::newRow(picture.path) << QString(picture.path) << picture.size << 96;
        QTest::addRow("%s@2x", picture.path)
            << doubledPath(picture.path) << 2 * picture.size << 192;
    }
}

void TestWindowPictures::jpegFrames()
{
    // A JFIF header giving the pixel density in dots per inch, doubled with the pixels; then
    // a baseline frame of the picture's size with three colour components, each sampled at
    // every pixel: no component is subsampled, so thin lines keep their colour.
    QFETCH(QString, path);
    QFETCH(QSize, size);
    QFETCH(int, dpi);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray jpeg = file.readAll();
    QVERIFY(jpeg.startsWith("\xFF\xD8\xFF\xE0"));
    QCOMPARE(jpeg.mid(6, 5), QByteArray("JFIF\0", 5));
    QCOMPARE(quint8(jpeg[13]), quint8(1)); // density unit: dots per inch
    QCOMPARE(be16(jpeg, 14), dpi);
    QCOMPARE(be16(jpeg, 16), dpi);
    int at = 2;
    while (at + 4 <= jpeg.size() && quint8(jpeg[at]) == 0xFF && quint8(jpeg[at + 1]) != 0xC0) {
        QVERIFY2(quint8(jpeg[at + 1]) != 0xDA, "image data before a baseline frame header");
        at += 2 + be16(jpeg, at + 2);
    }
    QVERIFY(at + 10 <= jpeg.size());
    QCOMPARE(quint8(jpeg[at + 1]), quint8(0xC0));
    QCOMPARE(quint8(jpeg[at + 4]), quint8(8)); // bits per sample
    QCOMPARE(QSize(be16(jpeg, at + 7), be16(jpeg, at + 5)), size);
    QCOMPARE(quint8(jpeg[at + 9]), quint8(3));
    for (int component = 0; component < 3; ++component)
        QCOMPARE(quint8(jpeg[at + 10 + 3 * component + 1]), quint8(0x11));
}

void TestWindowPictures::flatAreas_data()
{
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<int>("tolerance");
    QTest::addColumn<int>("scale"); // 2: the @2x picture, the point's 2 x 2 pixels
    // Every area at both scales.
    const auto add = [](const QString &name, QPoint at, QRgb colour, int tolerance) {
        for (const int scale : {1, 2}) {
            const QString tag = scale == 1 ? name : name + QStringLiteral(" @2x");
            QTest::newRow(qPrintable(tag)) << at << colour << tolerance << scale;
        }
    };

    const QRgb white = qRgb(0xFF, 0xFF, 0xFF);
    add(QStringLiteral("ground top left"), QPoint(5, 5), white, 6);
    add(QStringLiteral("ground between columns 0 and 1"), QPoint(168, 300), white, 6);
    add(QStringLiteral("ground between board and panel"), QPoint(815, 300), white, 6);
    add(QStringLiteral("ground right margin"), QPoint(990, 300), white, 6);
    add(QStringLiteral("ground under the panel"), QPoint(900, 560), white, 6);
    add(QStringLiteral("ground bottom row"), QPoint(500, 596), white, 6);

    const QRgb banner = qRgb(0xA2, 0x4E, 0x12);
    add(QStringLiteral("banner left end"), QPoint(24, 40), banner, 10);
    add(QStringLiteral("banner right end"), QPoint(968, 40), banner, 10);
    add(QStringLiteral("banner above the text"), QPoint(500, 17), banner, 10);

    const int columnLeft[] = {18, 177, 338, 497, 656};
    for (int c = 0; c < 5; ++c) {
        const int left = columnLeft[c], mid = left + 71, right = left + 141;
        add(QString::asprintf("column %d heading", c), QPoint(left + 4, 80), qRgb(0xA8, 0x4D, 0x14),
            10);
        // The one-pixel rule keeps its own colour: nothing blends it with the orange body.
        add(QString::asprintf("column %d rule", c), QPoint(mid, 121), qRgb(0xE0, 0x91, 0x82), 6);
        add(QString::asprintf("column %d body top", c), QPoint(mid, 124), qRgb(0xED, 0x6B, 0x09),
            10);
        add(QString::asprintf("column %d body middle", c), QPoint(mid, 268), qRgb(0xF2, 0xA2, 0x6E),
            10);
        add(QString::asprintf("column %d body at 415", c), QPoint(right - 3, 415),
            qRgb(0xF8, 0xD9, 0xD4), 10);
        add(QString::asprintf("column %d body bottom", c), QPoint(left + 3, 583),
            qRgb(0xF8, 0xD9, 0xD4), 10);
    }

    add(QStringLiteral("panel foot"), QPoint(900, 450), qRgb(0xA3, 0x49, 0x14), 10);
    add(QStringLiteral("panel bottom right"), QPoint(970, 526), qRgb(0xA3, 0x49, 0x14), 10);
    add(QStringLiteral("title band left"), QPoint(838, 80), qRgb(0xA1, 0x28, 0x30), 10);
    add(QStringLiteral("title band right"), QPoint(968, 116), qRgb(0xA1, 0x28, 0x30), 10);

    // The value cells stay empty: the score labels sit on them.
    const int rowTop[] = {126, 163, 200, 237, 274, 311, 348};
    for (int row = 0; row < 7; ++row) {
        add(QString::asprintf("name cell %d corner", row), QPoint(838, rowTop[row] + 3),
            qRgb(0xA1, 0x28, 0x31), 12);
        if (row > 0)
            add(QString::asprintf("value cell %d centre", row), QPoint(946, rowTop[row] + 17),
                qRgb(0xA1, 0x28, 0x31), 12);
    }
}

void TestWindowPictures::flatAreas()
{
    QFETCH(QPoint, at);
    QFETCH(QRgb, colour);
    QFETCH(int, tolerance);
    QFETCH(int, scale);
    const QImage &picture = scale == 1 ? background_ : doubledBackground_;
    for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx) {
            const QRgb found = picture.pixel(at * scale + QPoint(dx, dy));
            QVERIFY2(colourDistance(found, colour) <= tolerance,
                     qPrintable(QString("found #%1, wanted #%2")
                                    .arg(found & 0xFFFFFF, 6, 16, QLatin1Char('0'))
                                    .arg(colour & 0xFFFFFF, 6, 16, QLatin1Char('0'))));
        }
    }
}

void TestWindowPictures::texts_data()
{
    // Each text's area holds ink as dark as the text colour on the area's fill, spread
    // over the width of its glyphs and centred.
    QTest::addColumn<QRect>("area");
    QTest::addColumn<QRgb>("fill");
    QTest::addColumn<QRgb>("ink");
    QTest::addColumn<int>("minWidth");
    QTest::addColumn<int>("maxWidth");

    const QRgb indigo = qRgb(0x1F, 0x0D, 0x59);
    const QRgb blue = qRgb(0x0A, 0x18, 0x9B);
    // 37 glyphs of about 25 px.
    QTest::newRow("banner") << QRect(20, 14, 953, 52) << qRgb(0xA2, 0x4E, 0x12) << indigo << 880
                            << 935;
    const int columnLeft[] = {18, 177, 338, 497, 656};
    const int headingLength[] = {3, 2, 2, 3, 4};
    for (int c = 0; c < 5; ++c)
        QTest::addRow("heading %d", c)
            << QRect(columnLeft[c], 76, 142, 45) << qRgb(0xA8, 0x4D, 0x14) << indigo
            << headingLength[c] * 25 - 12 << headingLength[c] * 25;
    QTest::newRow("panel title") << QRect(832, 76, 142, 45) << qRgb(0xA1, 0x28, 0x30) << blue << 70
                                 << 88;
    QTest::newRow("value heading")
        << QRect(923, 126, 47, 35) << qRgb(0xA1, 0x28, 0x31) << blue << 26 << 34;
    const int rowTop[] = {126, 163, 200, 237, 274, 311, 348};
    const int nameLength[] = {4, 3, 3, 4, 4, 4, 4};
    for (int row = 0; row < 7; ++row)
        QTest::addRow("name cell %d", row)
            << QRect(835, rowTop[row], 85, 35) << qRgb(0xA1, 0x28, 0x31) << blue
            << nameLength[row] * 17 - 8 << nameLength[row] * 17;
}

void TestWindowPictures::texts()
{
    QFETCH(QRect, area);
    QFETCH(QRgb, fill);
    QFETCH(QRgb, ink);
    QFETCH(int, minWidth);
    QFETCH(int, maxWidth);
    const int threshold = (luma(fill) + luma(ink)) / 2;
    int left = area.right() + 1, right = area.left() - 1, darkest = 255;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const int brightness = luma(background_.pixel(x, y));
            darkest = std::min(darkest, brightness);
            if (brightness < threshold) {
                left = std::min(left, x);
                right = std::max(right, x);
            }
        }
    }
    QVERIFY2(right >= left, "no text");
    QVERIFY2(qAbs(darkest - luma(ink)) <= 15,
             qPrintable(QString("darkest ink %1, text colour %2").arg(darkest).arg(luma(ink))));
    const int width = right - left + 1;
    QVERIFY2(width >= minWidth && width <= maxWidth,
             qPrintable(QString("ink %1 px wide").arg(width)));
    // Centred in its area.
    QVERIFY(qAbs((left + right) / 2 - area.center().x()) <= 4);
}

void TestWindowPictures::iconFile()
{
    const QByteArray ico = fileBytes(CORVANTIS_WINDOW_ICO);
    QVERIFY(ico.size() > 6 + 2 * 16);
    QCOMPARE(u16(ico, 0), 0); // reserved
    QCOMPARE(u16(ico, 2), 1); // icon, not cursor
    QCOMPARE(u16(ico, 4), 2); // two images

    QList<int> sizes;
    for (int i = 0; i < 2; ++i) {
        const int entry = 6 + 16 * i;
        const int width = quint8(ico[entry]), height = quint8(ico[entry + 1]);
        QCOMPARE(height, width);
        sizes << width;
        QCOMPARE(quint8(ico[entry + 2]), quint8(16)); // colours in the palette
        QCOMPARE(u16(ico, entry + 6), 4);             // bits per pixel
        // The image itself: a BMP info header, 4 bits per pixel, height doubled for the mask.
        const int offset = int(u32(ico, entry + 12));
        QVERIFY(offset + 40 <= ico.size());
        QCOMPARE(u32(ico, offset), quint32(40));
        QCOMPARE(int(u32(ico, offset + 4)), width);
        QCOMPARE(int(u32(ico, offset + 8)), 2 * height);
        QCOMPARE(u16(ico, offset + 14), 4);
    }
    std::sort(sizes.begin(), sizes.end());
    QCOMPARE(sizes, QList<int>({16, 32}));
}

void TestWindowPictures::iconImages_data()
{
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("carried"); // the program's own copy of the image
    QTest::newRow("16 x 16") << 16 << QString(pictures::kWindowIcons[0]);
    QTest::newRow("32 x 32") << 32 << QString(pictures::kWindowIcons[1]);
}

void TestWindowPictures::iconImages()
{
    QFETCH(int, size);
    QFETCH(QString, carried);
    QByteArray ico = fileBytes(CORVANTIS_WINDOW_ICO);
    QBuffer buffer(&ico);
    QImageReader reader(&buffer, "ico");
    QCOMPARE(reader.imageCount(), 2);
    QImage image;
    for (int i = 0; i < reader.imageCount() && image.width() != size; ++i) {
        QVERIFY(reader.jumpToImage(i));
        image = reader.read().convertToFormat(QImage::Format_ARGB32);
    }
    QCOMPARE(image.size(), QSize(size, size));

    // Transparent around the drawing; the page, its outline, lines, tick and dashes inside.
    QCOMPARE(qAlpha(image.pixel(0, size - 1)), 0);
    QCOMPARE(qAlpha(image.pixel(size - 1, 0)), 0); // the folded corner is cut away
    QMap<QRgb, int> counts;
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            if (qAlpha(image.pixel(x, y)) == 255)
                ++counts[image.pixel(x, y) | 0xFF000000];
        }
    }
    QVERIFY(counts.value(qRgb(0xFF, 0xFF, 0xFF)) > size * size / 4); // the page
    QVERIFY(counts.value(qRgb(0x00, 0x00, 0x80)) > 3 * size);        // the outline
    QVERIFY(counts.value(qRgb(0x80, 0x80, 0x80)) > 0);               // text lines
    QVERIFY(counts.value(qRgb(0xFF, 0x00, 0x00)) > 0);               // the tick
    QVERIFY(counts.value(qRgb(0x00, 0x00, 0x00)) > 0);               // the dashes
    QVERIFY(counts.size() <= 16);

    // The program carries the same image as PNG, pixel for pixel.
    const QImage png = QImage(carried).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(png.size(), image.size());
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const QRgb a = png.pixel(x, y);
            const QRgb b = image.pixel(x, y);
            QVERIFY2(qAlpha(a) == qAlpha(b) && (qAlpha(a) == 0 || a == b),
                     qPrintable(QStringLiteral("(%1, %2)").arg(x).arg(y)));
        }
    }
}

QTEST_GUILESS_MAIN(TestWindowPictures)
#include "tst_windowpictures.moc"
