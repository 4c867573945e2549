// The quick decoder of card-like GIFs against Qt's GIF reader: on every card, at both
// sizes, and on pictures that giflib encodes (gifsamples.h: a full code table, the shortest
// code size, a local colour table) it gives QImageReader's image pixel for pixel; every
// other kind of GIF and every broken one it leaves to QImageReader, and LoadPicture still
// gives Qt's pixels for those.

#include "gifimage.h"
#include "gifsamples.h"
#include "picture.h"
#include "picturenames.h"
#include "pictures.h"
#include "runtimeerror.h"

#include <QApplication>
#include <QBuffer>
#include <QImageReader>
#include <QTemporaryDir>
#include <QtTest>

using namespace corvantis;

namespace {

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
    for (const GifSample &sample : EncodedGifs()) {
        if (sample.cardKind)
            QTest::newRow(sample.name) << sample.bytes;
    }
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
    for (const GifSample &sample : EncodedGifs()) {
        if (!sample.cardKind)
            QTest::newRow(sample.name) << sample.bytes;
    }
    QByteArray right = card0;
    right[descriptor + 1] = 1; // the image starts one pixel right of the screen's corner
    QTest::newRow("image right of the screen's corner") << right;
    QByteArray below = card0;
    below[descriptor + 3] = 1; // one pixel below it
    QTest::newRow("image below the screen's corner") << below;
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
