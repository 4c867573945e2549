// The quick decoder of card-like GIFs against Qt's GIF reader: on every card, at both
// sizes, and on pictures that giflib encodes (a full code table, the shortest code size,
// a local colour table) it gives QImageReader's image pixel for pixel; every other kind of
// GIF and every broken one it leaves to QImageReader, and LoadPicture still gives Qt's
// pixels for those.

#include "gifimage.h"
#include "picture.h"
#include "picturenames.h"
#include "pictures.h"
#include "runtimeerror.h"

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

#include <gif_lib.h>

using namespace corvantis;

namespace {

int writeToBuffer(GifFileType *gif, const GifByteType *bytes, int length)
{
    static_cast<QByteArray *>(gif->UserData)->append(reinterpret_cast<const char *>(bytes), length);
    return length;
}

struct Encoding
{
    int colours = 256;       // entries of the colour table, a power of two
    int transparent = 1;     // -1 for none
    bool localTable = false; // the table with the image instead of the screen
    bool interlaced = false;
};

// indices (row by row) as a GIF89a of width x height, encoded by giflib; colour i of the
// table is a fixed mix of i.
QByteArray encodeGif(const std::vector<uchar> &indices, int width, int height, Encoding how)
{
    QByteArray bytes;
    int error = 0;
    GifFileType *gif = EGifOpen(&bytes, writeToBuffer, &error);
    ColorMapObject *map = GifMakeMapObject(how.colours, nullptr);
    for (int i = 0; i < how.colours; ++i)
        map->Colors[i] = {GifByteType(i * 7), GifByteType(255 - i), GifByteType(i * 13 + 5)};
    EGifSetGifVersion(gif, true);
    EGifPutScreenDesc(gif, width, height, GifBitSize(how.colours), 0,
                      how.localTable ? nullptr : map);
    if (how.transparent >= 0) {
        const GraphicsControlBlock control{DISPOSAL_UNSPECIFIED, false, 0, how.transparent};
        GifByteType extension[4];
        EGifGCBToExtension(&control, extension);
        EGifPutExtension(gif, GRAPHICS_EXT_FUNC_CODE, 4, extension);
    }
    EGifPutImageDesc(gif, 0, 0, width, height, how.interlaced, how.localTable ? map : nullptr);
    for (int y = 0; y < height; ++y)
        EGifPutLine(gif, const_cast<GifPixelType *>(indices.data() + y * width), width);
    GifFreeMapObject(map);
    EGifCloseFile(gif, &error);
    return bytes;
}

// width x height indices below colours: noise fills the code table again and again,
// stripes give long runs.
std::vector<uchar> noise(int width, int height, int colours)
{
    std::vector<uchar> indices(size_t(width * height));
    quint32 state = 12345;
    for (uchar &index : indices) {
        state = state * 1103515245u + 12345u;
        index = uchar((state >> 16) % quint32(colours));
    }
    return indices;
}

std::vector<uchar> stripes(int width, int height)
{
    std::vector<uchar> indices(size_t(width * height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            indices[size_t(y * width + x)] = uchar((x / 5 + y / 3) % 2);
    return indices;
}

QImage qtDecode(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    return QImageReader(&buffer, "gif").read();
}

QByteArray resourceBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray card(int item)
{
    return resourceBytes(QString::fromStdString(CardPicturePath(Int16(item))));
}

// The offset of the image descriptor (0x2C) of a card-like GIF with a global table.
qsizetype descriptorAt(const QByteArray &gif)
{
    return 13 + 3 * (2 << (gif[10] & 7)) + 8; // after the 8-byte graphic control extension
}

} // namespace

class TestGifImage : public QObject
{
    Q_OBJECT

private slots:
    void decodesAsQt_data();
    void decodesAsQt();
    void leavesOthersToQt_data();
    void leavesOthersToQt();
};

void TestGifImage::decodesAsQt_data()
{
    QTest::addColumn<QByteArray>("gif");
    for (int item = 0; item < 20; ++item) {
        const QString path = QString::fromStdString(CardPicturePath(Int16(item)));
        QTest::addRow("card %d", item) << card(item);
        QTest::addRow("card %d @2x", item) << resourceBytes(
            QString::fromStdString(picturenames::ScaledFileName(path.toStdString(), 2)));
    }
    QTest::newRow("noise, 256 colours") << encodeGif(noise(160, 120, 256), 160, 120, {});
    QTest::newRow("noise, last colour transparent")
        << encodeGif(noise(97, 61, 256), 97, 61, {256, 255});
    QTest::newRow("stripes, 2 colours") << encodeGif(stripes(128, 102), 128, 102, {2, 0});
    QTest::newRow("local colour table")
        << encodeGif(noise(40, 30, 16), 40, 30, {16, 3, true, false});
    QTest::newRow("one pixel") << encodeGif({1}, 1, 1, {2, 1});
}

void TestGifImage::decodesAsQt()
{
    QFETCH(QByteArray, gif);
    QVERIFY(!gif.isEmpty());
    const QImage expected = qtDecode(gif);
    QVERIFY(!expected.isNull());
    const QImage decoded = runtime::DecodeCardGif(gif);
    QVERIFY(!decoded.isNull());
    QCOMPARE(decoded.format(), expected.format());
    QCOMPARE(decoded.size(), expected.size());
    for (int y = 0; y < expected.height(); ++y)
        QVERIFY2(std::memcmp(decoded.constScanLine(y), expected.constScanLine(y),
                             size_t(expected.width()) * 4) == 0,
                 qPrintable(QStringLiteral("row %1 differs").arg(y)));
}

void TestGifImage::leavesOthersToQt_data()
{
    QTest::addColumn<QByteArray>("gif");
    const QByteArray card0 = card(0);
    const qsizetype descriptor = descriptorAt(card0);
    QCOMPARE(card0[descriptor], '\x2C');

    QTest::newRow("a JPEG") << resourceBytes(pictures::kAboutLogo);
    QTest::newRow("no transparent colour")
        << encodeGif(noise(50, 40, 64), 50, 40, {64, -1, false, false});
    QTest::newRow("interlaced") << encodeGif(noise(50, 40, 64), 50, 40, {64, 2, false, true});
    QByteArray offset = card0;
    offset[descriptor + 1] = 1; // the image starts one pixel right of the screen's corner
    QTest::newRow("image inside a larger screen") << offset;
    QByteArray beyond = card0;
    beyond[13 + 3 * 32 + 6] = char(40); // transparent index 40 of a 32-colour table
    QTest::newRow("transparent index beyond the table") << beyond;
    QTest::newRow("cut inside the code stream") << card0.left(card0.size() / 2);
    QTest::newRow("cut inside the colour table") << card0.left(40);
    QTest::newRow("header only") << card0.left(13);
    QByteArray scrambled = card0;
    for (qsizetype i = descriptor + 12; i < scrambled.size() - 2; i += 7)
        scrambled[i] = char(0xFF); // codes beyond the table
    QTest::newRow("bad codes") << scrambled;
}

void TestGifImage::leavesOthersToQt()
{
    QFETCH(QByteArray, gif);
    QVERIFY(runtime::DecodeCardGif(gif).isNull());

    // Through LoadPicture such a file still gives Qt's pixels, or Qt's refusal.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("picture.gif"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(gif), gif.size());
    file.close();
    const QImage expected = QImageReader(path).read();
    if (expected.isNull()) {
        QVERIFY_THROWS_EXCEPTION(runtime::PictureLoadError, runtime::LoadPicture(path));
        return;
    }
    const QImage loaded = runtime::LoadPicture(path).pixmap.toImage();
    QCOMPARE(loaded.convertToFormat(QImage::Format_ARGB32),
             QPixmap::fromImage(expected).toImage().convertToFormat(QImage::Format_ARGB32));
}

QTEST_MAIN(TestGifImage)
#include "tst_gifimage.moc"
