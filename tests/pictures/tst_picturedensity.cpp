// The pictures as the windows draw them at a device pixel ratio (QT_SCALE_FACTOR, set per
// test run to 1, 1.5 or 2): at 1 pixel for pixel the embedded picture, at 2 pixel for pixel
// its @2x version, in between the @2x version scaled down. The @2x version is decoded only
// once a screen of ratio above 1 draws the picture. One run at 2 also sets
// QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING, so that Qt does not take the ratio from the "@2x"
// in the file name: the pictures must still cover their logical size.

#include "form.h"
#include "imagebox.h"
#include "picturenames.h"
#include "pictures.h"
#include "runtimeerror.h"
#include "twips.h"

#include <QApplication>
#include <QtTest>

#include <memory>

using namespace corvantis;

namespace {

QString doubledPath(const QString &path)
{
    return QString::fromStdString(picturenames::ScaledFileName(path.toStdString(), 2));
}

QImage argb(const QImage &image)
{
    return image.convertToFormat(QImage::Format_ARGB32);
}

// Mean difference per colour channel over the pixels that are opaque in picture.
double meanDifference(const QImage &shot, const QImage &picture)
{
    qint64 sum = 0, count = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y), s = shot.pixel(x, y);
            if (qAlpha(p) < 255)
                continue;
            sum +=
                qAbs(qRed(p) - qRed(s)) + qAbs(qGreen(p) - qGreen(s)) + qAbs(qBlue(p) - qBlue(s));
            count += 3;
        }
    }
    return count ? double(sum) / double(count) : 1e9;
}

// The opaque pixels of picture that differ from the shot.
int differingPixels(const QImage &shot, const QImage &picture)
{
    int differing = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            differing += qAlpha(p) == 255 && (shot.pixel(x, y) | 0xFF000000) != p;
        }
    }
    return differing;
}

// A window of the pages' kind whose whole content is one picture.
class PictureForm : public runtime::Form
{
public:
    explicit PictureForm(const QString &picture, QSize pixels)
        : Form(runtime::FormLayout{"PictureForm", "", pixels.width() * 15, pixels.height() * 15,
                                   runtime::BorderStyle::FixedSingle, true,
                                   runtime::StartUpPosition::CenterScreen, runtime::kSysButtonFace,
                                   picture})
    {}
};

} // namespace

class TestPictureDensity : public QObject
{
    Q_OBJECT

private slots:
    void drawnFromTheMatchingPicture_data();
    void drawnFromTheMatchingPicture();
    void missingDoubledVersionFallsBack();
    void undecodableDoubledVersionFallsBack_data();
    void undecodableDoubledVersionFallsBack();
};

void TestPictureDensity::drawnFromTheMatchingPicture_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("card"); // an image control; otherwise a window's background
    for (const int item : {0, 7, 13, 19}) {
        QTest::addRow("card %d", item)
            << QString::fromStdString(CardPicturePath(Int16(item))) << true;
    }
    QTest::newRow("main window background") << QString(pictures::kForm1Background) << false;
    QTest::newRow("meaning page") << QString(pictures::kMeaningPage) << false;
    QTest::newRow("notice page") << QString(pictures::kNoticePage) << false;
    QTest::newRow("about logo") << QString(pictures::kAboutLogo) << true;
}

void TestPictureDensity::drawnFromTheMatchingPicture()
{
    QFETCH(QString, path);
    QFETCH(bool, card);
    const qreal ratio = qEnvironmentVariable("QT_SCALE_FACTOR", "1").toDouble();

    const QImage single = argb(QImage(path));
    const QImage doubled = argb(QImage(doubledPath(path)));
    QVERIFY(!single.isNull());
    QCOMPARE(doubled.size(), 2 * single.size());
    const bool ratioFromName = !qEnvironmentVariableIsSet("QT_HIGHDPI_DISABLE_2X_IMAGE_LOADING");
    QCOMPARE(doubled.devicePixelRatio(), ratioFromName ? 2.0 : 1.0);

    std::unique_ptr<QWidget> widget;
    const runtime::Picture *picture = nullptr;
    if (card) {
        auto *box = new runtime::ImageBox(runtime::ImageLayout{
            "Image", runtime::TwipsRect{0, 0, single.width() * 15, single.height() * 15}, path,
            true, runtime::DragMode::Manual});
        picture = &box->picture();
        widget.reset(box);
    } else {
        widget = std::make_unique<PictureForm>(path, single.size());
    }
    widget->show();
    QVERIFY(QTest::qWaitForWindowExposed(widget.get()));
    QCOMPARE(widget->devicePixelRatioF(), ratio);
    QCOMPARE(widget->size(), single.size()); // layout stays in logical pixels

    const QImage shot = argb(widget->grab().toImage());
    QCOMPARE(shot.size(), (QSizeF(single.size()) * ratio).toSize());
    if (ratio == 1) {
        QCOMPARE(differingPixels(shot, single), 0);
    } else if (ratio == 2) {
        QCOMPARE(differingPixels(shot, doubled), 0);
    } else {
        // Scaled down from the @2x version: close to it (the two smoothings differ a little
        // at glyph edges), much closer than to the 1x picture scaled up.
        const double fromDoubled = meanDifference(
            shot, doubled.scaled(shot.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
        const double fromSingle = meanDifference(shot, single.scaled(shot.size()));
        QVERIFY2(fromDoubled < 6 && fromDoubled * 2 < fromSingle,
                 qPrintable(QString("mean difference to the @2x version %1, to the 1x one %2")
                                .arg(fromDoubled)
                                .arg(fromSingle)));
    }
    // The @2x version is decoded only for a screen that needs it.
    if (picture)
        QCOMPARE(picture->doubled && !picture->doubled->isNull(), ratio > 1);
}

void TestPictureDensity::missingDoubledVersionFallsBack()
{
    // The window icon has no @2x file: every ratio draws the picture itself.
    const runtime::Picture icon = runtime::LoadPicture(QString(pictures::kWindowIcons[1]));
    QVERIFY(!QFile::exists(doubledPath(icon.source)));
    const QPixmap drawn = icon.forDevicePixelRatio(2);
    QCOMPARE(drawn.cacheKey(), icon.pixmap.cacheKey());
    QVERIFY_THROWS_EXCEPTION(runtime::PictureLoadError,
                             runtime::LoadPicture(QStringLiteral(":/corvantis/no-such.gif")));
}

void TestPictureDensity::undecodableDoubledVersionFallsBack_data()
{
    QTest::addColumn<QByteArray>("doubledBytes");
    QTest::newRow("not a picture") << QByteArray("not a picture\n");
    QTest::newRow("empty file") << QByteArray();
}

void TestPictureDensity::undecodableDoubledVersionFallsBack()
{
    // A picture file with a broken @2x file beside it: every ratio draws the picture
    // itself, and the broken file is reported once, at the first draw that wants it.
    QFETCH(QByteArray, doubledBytes);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("picture.png"));
    QImage single(8, 6, QImage::Format_RGB32);
    single.fill(Qt::darkCyan);
    QVERIFY(single.save(path));
    QFile doubledFile(doubledPath(path));
    QVERIFY(doubledFile.open(QIODevice::WriteOnly));
    QCOMPARE(doubledFile.write(doubledBytes), doubledBytes.size());
    doubledFile.close();

    const runtime::Picture picture = runtime::LoadPicture(path);
    QCOMPARE(picture.pixmap.size(), single.size());
    QTest::failOnWarning(QRegularExpression(QStringLiteral(".*")));
    QTest::ignoreMessage(
        QtWarningMsg,
        qPrintable(QStringLiteral("cannot decode %1; drawing %2").arg(doubledPath(path), path)));
    QCOMPARE(picture.forDevicePixelRatio(1).cacheKey(), picture.pixmap.cacheKey());
    for (const qreal ratio : {2.0, 1.5, 2.0})
        QCOMPARE(picture.forDevicePixelRatio(ratio).cacheKey(), picture.pixmap.cacheKey());
}

QTEST_MAIN(TestPictureDensity)
#include "tst_picturedensity.moc"
