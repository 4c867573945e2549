// The embedded card pictures, read back from the program's resources exactly as the main
// window reads them: the GIF structure byte by byte, then the decoded pixels.

#include "catalogue.h"
#include "picturenames.h"
#include "pictures.h"

#include <QFile>
#include <QSet>
#include <QtTest>

#include <gif_lib.h>

#include <array>
#include <cstring>
#include <vector>

using namespace corvantis;

namespace {

constexpr int kWidth = 128;
constexpr int kHeight = 102;
constexpr int kTransparent = 18;
constexpr int kCardColour = 7;

constexpr std::array<quint32, 32> kPalette = {
    0x000000, 0xFFFFFF, 0x5E523B, 0x100E0A, 0xBBA376, 0xAB956C, 0x7D6D4F, 0xF9D99E,
    0xE9CB94, 0xDABE8A, 0xCAB080, 0x8C7A59, 0x6D5F45, 0x9B8763, 0x2F291E, 0x4E4432,
    0x3E3628, 0x1F1B14, 0xFFFFFF, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000,
    0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000, 0x000000,
};
// Ink, the 15 shades between it and the card, the card, and the transparent corners.
const QSet<int> kAllowedIndices = {0, 3, 17, 14, 16, 15, 2, 12, 6, 11, 13, 5, 4, 10, 9, 8, 7, 18};
// Transparent pixels at each end of a row; every other row has none.
const QMap<int, int> kCornerRows = {{0, 5},   {1, 4},   {2, 3},  {3, 2},  {4, 1},
                                    {101, 5}, {100, 4}, {99, 2}, {98, 2}, {97, 1}};

// The card as the program embeds it.
QByteArray cardBytes(Int16 item)
{
    QFile file(QString::fromStdString(CardPicturePath(item)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The twice-size version of the card, embedded beside it.
QByteArray doubledCardBytes(Int16 item)
{
    QFile file(QString::fromStdString(picturenames::ScaledFileName(CardPicturePath(item), 2)));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

int u16(const QByteArray &bytes, int offset)
{
    return quint8(bytes[offset]) | quint8(bytes[offset + 1]) << 8;
}

struct MemoryReader
{
    const QByteArray *bytes;
    int offset = 0;
};

int readFromMemory(GifFileType *gif, GifByteType *buffer, int length)
{
    auto *reader = static_cast<MemoryReader *>(gif->UserData);
    const int n = std::min(length, int(reader->bytes->size()) - reader->offset);
    std::memcpy(buffer, reader->bytes->constData() + reader->offset, size_t(n));
    reader->offset += n;
    return n;
}

// The palette indices of the card's one image, decoded by giflib.
std::vector<int> decodeIndices(const QByteArray &bytes)
{
    MemoryReader reader{&bytes};
    int error = 0;
    GifFileType *gif = DGifOpen(&reader, readFromMemory, &error);
    if (!gif || DGifSlurp(gif) != GIF_OK || gif->ImageCount != 1) {
        if (gif)
            DGifCloseFile(gif, &error);
        return {};
    }
    const SavedImage &image = gif->SavedImages[0];
    std::vector<int> indices(image.RasterBits,
                             image.RasterBits + image.ImageDesc.Width * image.ImageDesc.Height);
    DGifCloseFile(gif, &error);
    return indices;
}

struct InkLine
{
    int top;
    int bottom;
};

// Rows holding text, grouped into lines (runs of inked rows with gaps of at most scale * 3
// rows between), in a card of scale times the card's size.
QList<InkLine> inkLines(const std::vector<int> &pixels, int *left, int *right, int scale = 1)
{
    QList<InkLine> lines;
    const int width = kWidth * scale, height = kHeight * scale;
    *left = width;
    *right = -1;
    for (int y = 0; y < height; ++y) {
        bool inked = false;
        for (int x = 0; x < width; ++x) {
            const int index = pixels[size_t(y * width + x)];
            if (index != kCardColour && index != kTransparent) {
                inked = true;
                *left = std::min(*left, x);
                *right = std::max(*right, x);
            }
        }
        if (!inked)
            continue;
        if (!lines.isEmpty() && lines.last().bottom >= y - 3 * scale)
            lines.last().bottom = y;
        else
            lines.append({y, y});
    }
    return lines;
}

} // namespace

class TestCardPictures : public QObject
{
    Q_OBJECT

private slots:
    void resourcesAreRegistered();
    void outOfRangeItemsThrow();
    void headerFields_data();
    void headerFields();
    void pixels_data();
    void pixels();
    void allCardsShareOnePalette();
    void doubledCardAgrees_data() { headerFields_data(); }
    void doubledCardAgrees();
};

void TestCardPictures::resourcesAreRegistered()
{
    // Every card is in the program, under a path of its own.
    QSet<QString> paths;
    for (Int16 item = 0; item < kItemCount; ++item) {
        const QString path = QString::fromStdString(CardPicturePath(item));
        QVERIFY2(!cardBytes(item).isEmpty(), qPrintable(path));
        paths << path;
    }
    QCOMPARE(paths.size(), int(kItemCount));
}

void TestCardPictures::outOfRangeItemsThrow()
{
    QVERIFY_THROWS_EXCEPTION(IndexOutOfBounds, CardPicturePath(-1));
    QVERIFY_THROWS_EXCEPTION(IndexOutOfBounds, CardPicturePath(kItemCount));
}

void TestCardPictures::headerFields_data()
{
    QTest::addColumn<int>("item");
    for (int item = 0; item < kItemCount; ++item)
        QTest::addRow("card %02d", item) << item;
}

void TestCardPictures::headerFields()
{
    QFETCH(int, item);
    const QByteArray gif = cardBytes(Int16(item));
    QVERIFY(gif.size() > 13 + 96 + 8 + 10);

    // Header and logical screen descriptor.
    QCOMPARE(gif.left(6), QByteArray("GIF89a"));
    QCOMPARE(u16(gif, 6), kWidth);
    QCOMPARE(u16(gif, 8), kHeight);
    const quint8 screen = quint8(gif[10]);
    QCOMPARE(screen & 0x80, 0x80);        // global colour table present
    QCOMPARE((screen >> 4) & 0x07, 4);    // colour resolution 5 bits
    QCOMPARE(screen & 0x08, 0);           // not sorted
    QCOMPARE(2 << (screen & 0x07), 32);   // 32 entries
    QCOMPARE(quint8(gif[11]), quint8(0)); // background index
    QCOMPARE(quint8(gif[12]), quint8(0)); // pixel aspect ratio

    // Global colour table.
    for (int i = 0; i < 32; ++i) {
        const quint32 rgb =
            quint8(gif[13 + 3 * i]) << 16 | quint8(gif[14 + 3 * i]) << 8 | quint8(gif[15 + 3 * i]);
        QCOMPARE(rgb, kPalette[size_t(i)]);
    }

    // Graphic control extension: transparent index 18, delay 0, disposal 0, no input flag.
    int at = 13 + 96;
    const QByteArray control = gif.mid(at, 8);
    QCOMPARE(control, QByteArray("\x21\xF9\x04\x01\x00\x00\x12\x00", 8));
    at += 8;

    // Image descriptor: 128 x 102 at 0,0, no local table, not interlaced.
    QCOMPARE(quint8(gif[at]), quint8(0x2C));
    QCOMPARE(u16(gif, at + 1), 0);
    QCOMPARE(u16(gif, at + 3), 0);
    QCOMPARE(u16(gif, at + 5), kWidth);
    QCOMPARE(u16(gif, at + 7), kHeight);
    QCOMPARE(quint8(gif[at + 9]), quint8(0x00));
    QCOMPARE(quint8(gif[at + 10]), quint8(5)); // LZW minimum code size
    at += 11;

    // Image data sub-blocks, then the trailer as the very last byte: one image only.
    while (at < gif.size() && quint8(gif[at]) != 0)
        at += 1 + quint8(gif[at]);
    QVERIFY(at < gif.size());
    ++at;
    QCOMPARE(at, int(gif.size()) - 1);
    QCOMPARE(quint8(gif[at]), quint8(0x3B));
}

void TestCardPictures::pixels_data()
{
    QTest::addColumn<int>("item");
    QTest::addColumn<int>("lines");
    QTest::addColumn<int>("firstTopMin");
    QTest::addColumn<int>("firstTopMax");
    const QSet<int> threeLines = {0, 4, 6, 8, 10, 15};
    const QSet<int> oneLine = {7, 9, 13};
    for (int item = 0; item < kItemCount; ++item) {
        if (threeLines.contains(item))
            QTest::addRow("card %02d", item) << item << 3 << 8 << 13;
        else if (oneLine.contains(item))
            QTest::addRow("card %02d", item) << item << 1 << 43 << 47;
        else
            QTest::addRow("card %02d", item) << item << 2 << 25 << 30;
    }
}

void TestCardPictures::pixels()
{
    QFETCH(int, item);
    QFETCH(int, lines);
    QFETCH(int, firstTopMin);
    QFETCH(int, firstTopMax);
    const std::vector<int> pixels = decodeIndices(cardBytes(Int16(item)));
    QCOMPARE(int(pixels.size()), kWidth * kHeight);

    // Only ink, its shades, the card and the corners; never the opaque white entry.
    const QSet<int> darkHalf = {0, 3, 17, 14, 16, 15, 2, 12};
    int transparent = 0, black = 0, dark = 0;
    for (int y = 0; y < kHeight; ++y) {
        const int corner = kCornerRows.value(y, 0);
        for (int x = 0; x < kWidth; ++x) {
            const int index = pixels[size_t(y * kWidth + x)];
            QVERIFY2(kAllowedIndices.contains(index),
                     qPrintable(QString("index %1 at %2,%3").arg(index).arg(x).arg(y)));
            const bool inCorner = x < corner || x >= kWidth - corner;
            QCOMPARE(index == kTransparent, inCorner);
            transparent += index == kTransparent;
            black += index == 0;
            dark += darkHalf.contains(index);
        }
    }
    QCOMPARE(transparent, 58);

    // The statement: one line per six characters, lines 32 px apart, glyphs about 17 px
    // high, the block centred both ways.
    const std::string_view text = ItemStatement(Int16(item));
    const int characters = int(QString::fromUtf8(text.data(), qsizetype(text.size())).size());
    QCOMPARE((characters + 5) / 6, lines);
    // Ink: solid black cores and strokes in the dark half of the ramp for every character.
    QVERIFY2(black > 0 && dark >= 15 * characters,
             qPrintable(QString("%1 black, %2 dark pixels").arg(black).arg(dark)));
    int left = 0, right = 0;
    const QList<InkLine> found = inkLines(pixels, &left, &right);
    QCOMPARE(found.size(), lines);
    QVERIFY2(found[0].top >= firstTopMin && found[0].top <= firstTopMax,
             qPrintable(QString("text starts at y %1").arg(found[0].top)));
    for (int i = 0; i < found.size(); ++i) {
        const int height = found[i].bottom - found[i].top + 1;
        QVERIFY2(height >= 14 && height <= 20, qPrintable(QString("line height %1").arg(height)));
        if (i > 0)
            QVERIFY(qAbs(found[i].top - found[i - 1].top - 32) <= 3);
    }
    const int blockWidth = 18 * std::min(characters, 6);
    const int expectedLeft = (kWidth - blockWidth) / 2;
    QVERIFY2(qAbs(left - expectedLeft) <= 4, qPrintable(QString("text starts at x %1").arg(left)));
    QVERIFY2(qAbs(right - (expectedLeft + blockWidth - 1)) <= 4,
             qPrintable(QString("text ends at x %1").arg(right)));
}

void TestCardPictures::allCardsShareOnePalette()
{
    const QByteArray first = cardBytes(0).mid(13, 96);
    for (Int16 item = 1; item < kItemCount; ++item)
        QCOMPARE(cardBytes(item).mid(13, 96), first);
}

void TestCardPictures::doubledCardAgrees()
{
    QFETCH(int, item);
    const QByteArray single = cardBytes(Int16(item)), doubled = doubledCardBytes(Int16(item));
    // The same file structure at twice the size: header, palette and control extension.
    QCOMPARE(doubled.left(6), QByteArray("GIF89a"));
    QCOMPARE(u16(doubled, 6), 2 * kWidth);
    QCOMPARE(u16(doubled, 8), 2 * kHeight);
    QCOMPARE(doubled.mid(10, 3 + 96 + 8), single.mid(10, 3 + 96 + 8));

    const std::vector<int> small = decodeIndices(single), large = decodeIndices(doubled);
    QCOMPARE(int(large.size()), 4 * kWidth * kHeight);
    // The corner mask, exactly doubled; the card, reduced by 2, close to the 1x card.
    const int width = 2 * kWidth;
    double difference = 0;
    for (int y = 0; y < kHeight; ++y) {
        for (int x = 0; x < kWidth; ++x) {
            const bool transparent = small[size_t(y * kWidth + x)] == kTransparent;
            int sum = 0;
            for (const int at : {2 * y * width + 2 * x, 2 * y * width + 2 * x + 1,
                                 (2 * y + 1) * width + 2 * x, (2 * y + 1) * width + 2 * x + 1}) {
                const int index = large[size_t(at)];
                QVERIFY(kAllowedIndices.contains(index));
                QCOMPARE(index == kTransparent, transparent);
                sum += qGray(kPalette[size_t(index)]);
            }
            if (!transparent)
                difference +=
                    qAbs(sum / 4 - qGray(kPalette[size_t(small[size_t(y * kWidth + x)])]));
        }
    }
    difference /= kWidth * kHeight;
    QVERIFY2(difference < 12, qPrintable(QString("mean brightness difference %1").arg(difference)));

    // The text block: the same lines, starting and ending where the 1x card has them.
    int left = 0, right = 0, doubledLeft = 0, doubledRight = 0;
    const QList<InkLine> lines = inkLines(small, &left, &right);
    const QList<InkLine> doubledLines = inkLines(large, &doubledLeft, &doubledRight, 2);
    QCOMPARE(doubledLines.size(), lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        QVERIFY2(qAbs(doubledLines[i].top / 2 - lines[i].top) <= 1,
                 qPrintable(QString("line %1 starts at y %2 and %3 / 2")
                                .arg(i)
                                .arg(lines[i].top)
                                .arg(doubledLines[i].top)));
        QVERIFY(qAbs(doubledLines[i].bottom / 2 - lines[i].bottom) <= 1);
    }
    QVERIFY2(qAbs(doubledLeft / 2 - left) <= 1 && qAbs(doubledRight / 2 - right) <= 1,
             qPrintable(QString("text spans x %1 to %2, at 2x %3 to %4")
                            .arg(left)
                            .arg(right)
                            .arg(doubledLeft)
                            .arg(doubledRight)));
}

QTEST_GUILESS_MAIN(TestCardPictures)
#include "tst_cardpictures.moc"
