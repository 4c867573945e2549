// The three information windows as the runtime creates them: window properties, client
// sizes, the pictures and the colours around them, keys, and the start-up position.
#include "facts.h"
#include "forminstance.h"
#include "frmabout.h"
#include "frmjiazhiguan.h"
#include "frmnotice.h"
#include "picture.h"
#include "pictures.h"
#include "testmain.h"
#include "twips.h"
#include "urlrecorder.h"

#include <QtTest>

#include <memory>

using namespace corvantis;

namespace {

runtime::FormInstance::Factory FactoryFor(const QString &name)
{
    if (name == QLatin1String("FrmJiazhiguan"))
        return runtime::MakeForm<FrmJiazhiguan>;
    if (name == QLatin1String("FrmNotice"))
        return runtime::MakeForm<FrmNotice>;
    return runtime::MakeForm<frmAbout>;
}

// Every pixel of rect in image has colour c.
bool AllPixels(const QImage &image, const QRect &rect, QColor c)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixelColor(x, y) != c)
                return false;
    return true;
}

} // namespace

class tst_InfoWindows : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void windowProperties_data();
    void windowProperties();
    void picturesUnscaledAtTheTopLeft_data();
    void picturesUnscaledAtTheTopLeft();
    void aboutBackgroundAndLogo();
    void keysDoNothing_data();
    void keysDoNothing();
    void startUpPosition_data();
    void startUpPosition();

private:
    std::unique_ptr<runtime::FormInstance> show(const QString &name, QWidget *placeOver = nullptr)
    {
        auto instance = std::make_unique<runtime::FormInstance>(FactoryFor(name), placeOver);
        instance->Show();
        return instance;
    }
};

void tst_InfoWindows::cleanup()
{
    qDeleteAll(QApplication::topLevelWidgets());
}

void tst_InfoWindows::windowProperties_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QSize>("client");
    QTest::addColumn<bool>("taskbar");
    QTest::newRow("FrmJiazhiguan") << "FrmJiazhiguan"
                                   << "含义" << facts::kMeaningClient << true;
    QTest::newRow("FrmNotice") << "FrmNotice"
                               << "说明" << facts::kNoticeClient << true;
    QTest::newRow("frmAbout") << "frmAbout"
                              << "关于 Corvantis" << facts::kAboutClient << false;
}

void tst_InfoWindows::windowProperties()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(QSize, client);
    QFETCH(bool, taskbar);

    auto instance = show(name);
    runtime::Form *w = instance->form();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->objectName(), name);
    QCOMPARE(w->windowTitle(), caption);
    QCOMPARE(w->size(), client);
    QCOMPARE(w->minimumSize(), client); // fixed: neither resizable nor maximisable
    QCOMPARE(w->maximumSize(), client);
    const Qt::WindowFlags flags = w->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(flags & Qt::WindowSystemMenuHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    // A window without a taskbar button is kept off the taskbar as its desktop does it: a
    // tool window, or (Windows) a window owned by one that is never shown. No visible window
    // owns it, so the main window can still come in front of it.
    const QWindow *owner = w->windowHandle()->transientParent();
    QVERIFY(!owner || !owner->isVisible());
    QCOMPARE(w->windowType() == Qt::Tool || owner, !taskbar);
    QVERIFY(!w->parentWidget());
    QVERIFY(!w->windowIcon().isNull());
    QCOMPARE(w->windowIcon().cacheKey(), QApplication::windowIcon().cacheKey());
    QVERIFY(w->testAttribute(Qt::WA_QuitOnClose)); // keeps the process alive
    // The pages carry no controls at all.
    if (taskbar)
        QVERIFY(w->findChildren<QWidget *>().isEmpty());
}

void tst_InfoWindows::picturesUnscaledAtTheTopLeft_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QSize>("pictureSize");
    QTest::newRow("FrmJiazhiguan") << "FrmJiazhiguan" << pictures::kMeaningPage << QSize(597, 624);
    QTest::newRow("FrmNotice") << "FrmNotice" << pictures::kNoticePage << QSize(500, 425);
}

void tst_InfoWindows::picturesUnscaledAtTheTopLeft()
{
    QFETCH(QString, name);
    QFETCH(QString, picture);
    QFETCH(QSize, pictureSize);

    const QImage expected =
        runtime::LoadPicture(picture).pixmap.toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(expected.size(), pictureSize);

    auto instance = show(name);
    QVERIFY(QTest::qWaitForWindowExposed(instance->form()));
    const QImage shot = instance->form()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(shot.size(), instance->form()->size());
    QCOMPARE(shot.copy(QRect(QPoint(), pictureSize)), expected);

    // The strips right of and below the picture show the button face.
    const QColor face = runtime::ColorFromCode(runtime::kSysButtonFace);
    const QRect right(pictureSize.width(), 0, shot.width() - pictureSize.width(), shot.height());
    const QRect below(0, pictureSize.height(), shot.width(), shot.height() - pictureSize.height());
    QVERIFY(right.isEmpty() || AllPixels(shot, right, face));
    QVERIFY(!below.isEmpty());
    QVERIFY(AllPixels(shot, below, face));
}

void tst_InfoWindows::aboutBackgroundAndLogo()
{
    auto instance = show(QStringLiteral("frmAbout"));
    runtime::Form *about = instance->form();
    QVERIFY(QTest::qWaitForWindowExposed(about));
    QWidget *logo = about->findChild<QWidget *>(QStringLiteral("picIcon"));
    QVERIFY(logo);
    QCOMPARE(logo->geometry(), QRect(0, 0, 100, 92));

    const QImage shot = about->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const QImage expected = runtime::LoadPicture(QString::fromLatin1(pictures::kAboutLogo))
                                .pixmap.toImage()
                                .convertToFormat(QImage::Format_RGB32);
    QCOMPARE(expected.size(), QSize(100, 92));
    QCOMPARE(shot.copy(0, 0, 100, 92), expected);
    // System colour 9 (caption text) is white here: under the logo, beside the labels and
    // along the bottom edge.
    const QColor white(Qt::white);
    QCOMPARE(runtime::ColorFromCode(runtime::kSysCaptionText), white);
    QVERIFY(AllPixels(shot, QRect(0, 93, 130, 172), white));
    QVERIFY(AllPixels(shot, QRect(400, 0, 176, 190), white));
    QVERIFY(AllPixels(shot, QRect(0, 250, 576, 15), white));
}

void tst_InfoWindows::keysDoNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("key");
    for (const char *name : {"FrmJiazhiguan", "FrmNotice", "frmAbout"}) {
        QTest::addRow("%s Esc", name) << name << int(Qt::Key_Escape);
        QTest::addRow("%s Enter", name) << name << int(Qt::Key_Return);
        QTest::addRow("%s keypad Enter", name) << name << int(Qt::Key_Enter);
        QTest::addRow("%s Space", name) << name << int(Qt::Key_Space);
    }
}

void tst_InfoWindows::keysDoNothing()
{
    QFETCH(QString, name);
    QFETCH(int, key);

    UrlRecorder recorder;
    auto instance = show(name);
    QPointer<runtime::Form> w = instance->form();
    QVERIFY(QTest::qWaitForWindowActive(w));
    const QString title = w->windowTitle();
    QTest::keyClick(w->windowHandle(), Qt::Key(key));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!w.isNull());
    QVERIFY(w->isVisible());
    QCOMPARE(w->windowTitle(), title);
    QVERIFY(recorder.urls.isEmpty());
}

void tst_InfoWindows::startUpPosition_data()
{
    // The screen is 1280 x 1024 with no frames; the main window's stand-in is 987 x 599 and
    // starts centred at 146, 212. Centred means centre pixel over centre pixel: a span of n
    // pixels from a has its centre at a + (n - 1) / 2, rounded down. A window that would
    // leave the screen is pushed back so that its edges meet the screen's.
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withMainWindow");
    QTest::addColumn<QPoint>("mainMovedBy");
    QTest::addColumn<QRect>("expected");
    const QPoint moved(-120, 60);     // main window at 26, 272; centre pixel 519, 571
    const QPoint offScreen(900, 700); // main window at 1046, 912; centre pixel 1539, 1211
    const QPoint offLeft(-900, 0);    // main window at -754, 212; centre pixel -261, 511
    const QPoint offTop(0, -700);     // main window at 146, -488; centre pixel 639, -189
    const QPoint offTopLeft(-900, -700);

    // 600 x 626: centre pixel at 299, 312 from its corner.
    QTest::newRow("FrmJiazhiguan, no main window")
        << "FrmJiazhiguan" << false << QPoint() << QRect(QPoint(340, 199), facts::kMeaningClient);
    QTest::newRow("FrmJiazhiguan, main window moved")
        << "FrmJiazhiguan" << true << moved << QRect(QPoint(220, 259), facts::kMeaningClient);
    QTest::newRow("FrmJiazhiguan, main window partly off the screen")
        << "FrmJiazhiguan" << true << offScreen << QRect(QPoint(680, 398), facts::kMeaningClient);
    QTest::newRow("FrmJiazhiguan, main window partly off the left")
        << "FrmJiazhiguan" << true << offLeft << QRect(QPoint(0, 199), facts::kMeaningClient);
    // 500 x 426: centre pixel at 249, 212.
    QTest::newRow("FrmNotice, no main window")
        << "FrmNotice" << false << QPoint() << QRect(QPoint(390, 299), facts::kNoticeClient);
    QTest::newRow("FrmNotice, main window moved")
        << "FrmNotice" << true << moved << QRect(QPoint(270, 359), facts::kNoticeClient);
    QTest::newRow("FrmNotice, main window partly off the screen")
        << "FrmNotice" << true << offScreen << QRect(QPoint(780, 598), facts::kNoticeClient);
    QTest::newRow("FrmNotice, main window partly off the top")
        << "FrmNotice" << true << offTop << QRect(QPoint(390, 0), facts::kNoticeClient);
    // 576 x 265: centre pixel at 287, 132.
    QTest::newRow("frmAbout, no main window")
        << "frmAbout" << false << QPoint() << QRect(QPoint(352, 379), facts::kAboutClient);
    QTest::newRow("frmAbout, main window moved")
        << "frmAbout" << true << moved << QRect(QPoint(232, 439), facts::kAboutClient);
    QTest::newRow("frmAbout, main window partly off the screen")
        << "frmAbout" << true << offScreen << QRect(QPoint(704, 759), facts::kAboutClient);
    QTest::newRow("frmAbout, main window partly off the left and the top")
        << "frmAbout" << true << offTopLeft << QRect(QPoint(0, 0), facts::kAboutClient);
}

void tst_InfoWindows::startUpPosition()
{
    QFETCH(QString, name);
    QFETCH(bool, withMainWindow);
    QFETCH(QPoint, mainMovedBy);
    QFETCH(QRect, expected);

    // A stand-in for the main window whose button shows the window; only its place matters.
    // Hidden, it stays at 0, 0, where centring over it would differ from centring on the
    // screen.
    QWidget main;
    main.resize(facts::kMainClient);
    if (withMainWindow) {
        main.move(QPoint(146, 212) + mainMovedBy);
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
    }

    auto instance = show(name, &main);
    runtime::Form *w = instance->form();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    QCOMPARE(w->geometry(), expected);
}

CORVANTIS_WINDOW_TEST_MAIN(tst_InfoWindows)
#include "tst_infowindows.moc"
