// The quick decoder of palette ICO files against Qt's ICO reader: on the window icon and on
// icons built here (1, 4 and 8 bits per pixel, a short palette, rows that need padding, the
// 256-pixel size) it gives QImageReader's images pixel for pixel, and LoadWindowIcon gives the
// icon QIcon(path) gives; every other kind of ICO and every broken one it leaves to Qt.

#include "icoimage.h"
#include "picture.h"
#include "pictures.h"

#include <QApplication>
#include <QIcon>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvantis;

namespace {

// Builds palette ICO files in memory and checks that the quick ICO decoder returns the same images
// as QImageReader, and that LoadWindowIcon returns the same icon as QIcon. Each Entry describes
// one directory entry; bitmap writes its header, palette, colour rows and mask; buildIco places
// the directory in front of the bitmaps and fills in their offsets. Files are written to a
// temporary directory because QImageReader and QIcon are given a path. Rejected files must make
// DecodePaletteIco return an empty list, and LoadWindowIcon must still match QIcon on them.
struct Entry
{
    int size;             // width and height
    int bits;             // 1, 4, 8, or 32 for a true-colour entry
    int colours = 0;      // palette entries written; 0 for 2^bits
    bool outside = false; // some pixels index past the palette
};

// Little-endian, low byte first: 0x1234 appends 0x34 then 0x12.
void put16(QByteArray &out, quint32 value)
{
    out.append(char(value & 0xFF)).append(char(value >> 8 & 0xFF));
}

void put32(QByteArray &out, quint32 value)
{
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// A pseudo-random bitmap of the entry: palette, colour rows and mask rows, bottom-up.
QByteArray bitmap(const Entry &entry, quint32 seed)
{
    // A 32-bit entry has no palette; a colours count of 0 means the full 2^bits table, so 4 bits
    // gives 16 entries.
    const int colours = entry.bits == 32 ? 0 : (entry.colours ? entry.colours : 1 << entry.bits);
    QByteArray out;
    put32(out, 40);
    put32(out, quint32(entry.size));
    // The header height counts the colour rows plus the mask rows, hence twice the size.
    put32(out, quint32(2 * entry.size));
    put16(out, 1);
    put16(out, quint32(entry.bits));
    for (int i = 0; i < 4; ++i)
        put32(out, 0); // compression, image size, resolution
    // The raw count goes into the header, so 0 stays 0 there even though the full table is written
    // below.
    put32(out, quint32(entry.colours));
    put32(out, 0);
    for (int i = 0; i < colours; ++i)
        put32(out, quint32(i * 0x00130B07 + 0x203040) & 0xFFFFFF);
    // A linear congruential generator, so the same seed always gives the same file.
    auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 16;
    };
    // Rows are padded to 4 bytes: 20 pixels at 4 bits is 80 bits, so (80 + 31) / 32 * 4 = 12
    // bytes; the 20-pixel mask row takes 4.
    const int colourStride = (entry.size * entry.bits + 31) / 32 * 4;
    const int maskStride = (entry.size + 31) / 32 * 4;
    for (int y = 0; y < entry.size; ++y) {
        QByteArray row(colourStride, '\0');
        for (int x = 0; x < entry.size; ++x) {
            if (entry.bits == 32) {
                put32(row, next() | 0xFF000000u);
                continue;
            }
            // With outside set, indices range over all 2^bits values, so a 5-colour 4-bit entry
            // gets indices up to 15.
            const int limit = entry.outside ? 1 << entry.bits : colours;
            const uint index = next() % quint32(limit);
            // The first pixel of a byte takes the high bits: at 4 bits, x = 3 lands in byte 1 with
            // shift 0.
            const int perByte = 8 / entry.bits;
            row[x / perByte] =
                char(uchar(row[x / perByte]) | index << ((perByte - 1 - x % perByte) * entry.bits));
        }
        // For 32 bits the row starts as colourStride zero bytes and the pixels are appended after
        // them, so only the rightmost colourStride bytes are kept.
        out.append(entry.bits == 32 ? row.right(colourStride) : row);
    }
    for (int y = 0; y < entry.size; ++y) {
        QByteArray row(maskStride, '\0');
        for (int x = 0; x < entry.size; ++x)
            if (next() % 5 == 0)
                row[x / 8] = char(uchar(row[x / 8]) | 0x80 >> (x % 8));
        out.append(row);
    }
    return out;
}

QByteArray buildIco(const QList<Entry> &entries, quint16 type = 1)
{
    QList<QByteArray> bitmaps;
    for (const Entry &entry : entries)
        bitmaps << bitmap(entry, quint32(entry.size * 31 + entry.bits));
    QByteArray out;
    put16(out, 0);
    put16(out, type);
    put16(out, quint32(entries.size()));
    // The first bitmap starts after the 6-byte header and one 16-byte record per entry.
    quint32 offset = 6 + 16 * quint32(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const Entry &entry = entries[i];
        // A 256-pixel size is stored as 0 by the mask.
        out.append(char(entry.size & 0xFF)).append(char(entry.size & 0xFF));
        out.append(char(entry.bits < 8 ? 1 << entry.bits : 0)).append('\0');
        put16(out, 1);
        put16(out, quint32(entry.bits));
        put32(out, quint32(bitmaps[i].size()));
        put32(out, offset);
        offset += quint32(bitmaps[i].size());
    }
    for (const QByteArray &b : bitmaps)
        out.append(b);
    return out;
}

QByteArray resourceBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QString writeFile(const QTemporaryDir &dir, const QByteArray &bytes)
{
    const QString path = dir.filePath(QStringLiteral("icon.ico"));
    QFile file(path);
    // An empty path marks failure, which the callers check.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        return {};
    return path;
}

// LoadWindowIcon and QIcon give the same sizes and the same pixels at each.
void compareIcons(const QString &path)
{
    const QIcon loaded = runtime::LoadWindowIcon(path);
    const QIcon expected(path);
    QCOMPARE(loaded.availableSizes(), expected.availableSizes());
    for (const QSize size : expected.availableSizes())
        QCOMPARE(loaded.pixmap(size).toImage(), expected.pixmap(size).toImage());
}

} // namespace

class TestIcoImage : public QObject
{
    Q_OBJECT

private slots:
    void decodesAsQt_data();
    void decodesAsQt();
    void leavesOthersToQt_data();
    void leavesOthersToQt();
};

void TestIcoImage::decodesAsQt_data()
{
    QTest::addColumn<QByteArray>("ico");
    QTest::newRow("window icon") << resourceBytes(pictures::kWindowIcon);
    QTest::newRow("4 bits, 16 and 32") << buildIco({{16, 4}, {32, 4}});
    QTest::newRow("1 bit, padded rows") << buildIco({{20, 1}});
    QTest::newRow("4 bits, padded rows, short palette") << buildIco({{20, 4, 5}});
    QTest::newRow("8 bits, 48, short palette") << buildIco({{48, 8, 200}});
    QTest::newRow("8 bits, 256") << buildIco({{256, 8}});
}

void TestIcoImage::decodesAsQt()
{
    QFETCH(QByteArray, ico);
    QTemporaryDir dir;
    const QString path = writeFile(dir, ico);
    QVERIFY(!path.isEmpty());
    // The decoded count must equal the reader's image count before the images are compared one by
    // one.
    const QList<QImage> decoded = runtime::DecodePaletteIco(ico);
    QImageReader reader(path);
    QCOMPARE(decoded.size(), reader.imageCount());
    for (int i = 0; i < reader.imageCount(); ++i) {
        QVERIFY(reader.jumpToImage(i));
        const QImage expected = reader.read();
        QVERIFY(!expected.isNull());
        QCOMPARE(decoded[i].format(), expected.format());
        QCOMPARE(decoded[i], expected);
    }
    compareIcons(path);
}

void TestIcoImage::leavesOthersToQt_data()
{
    QTest::addColumn<QByteArray>("ico");
    const QByteArray icon = resourceBytes(pictures::kWindowIcon);
    QTest::newRow("not an icon") << resourceBytes(pictures::kAboutLogo);
    QTest::newRow("a cursor") << buildIco({{16, 4}}, 2);
    // One true-colour entry beside a palette entry is enough to have the whole file left to Qt.
    QTest::newRow("true colour") << buildIco({{16, 4}, {32, 32}});
    QTest::newRow("index past the palette") << buildIco({{16, 4, 5, true}});
    QTest::newRow("two entries of one size") << buildIco({{16, 4}, {16, 8}});
    QTest::newRow("cut in the second bitmap") << icon.left(icon.size() - 40);
    QTest::newRow("cut in the directory") << icon.left(20);
}

void TestIcoImage::leavesOthersToQt()
{
    QFETCH(QByteArray, ico);
    // An empty list is how the decoder declines a file.
    QVERIFY(runtime::DecodePaletteIco(ico).isEmpty());
    QTemporaryDir dir;
    const QString path = writeFile(dir, ico);
    QVERIFY(!path.isEmpty());
    compareIcons(path);
}

QTEST_MAIN(TestIcoImage)
#include "tst_icoimage.moc"
