// End to end: the built program on its own Xvfb display, driven by real pointer input
// from xdotool and checked from outside through screenshots of the root window.
#include "pictures.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

constexpr QSize kScreen(1280, 1024);
constexpr QSize kClient(987, 599);

QPoint CardOrigin(int slot)
{
    return QPoint(24 + 160 * (slot / 4), 128 + 112 * (slot % 4));
}

QString CardPath(int item)
{
    return QString::fromStdString(corvantis::CardPicturePath(corvantis::Int16(item)));
}

} // namespace

class tst_E2eXvfb : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dragAndScore();

private:
    QString tool(const QString &name, const QStringList &args, bool *ok = nullptr);
    QImage screenshot();
    QStringList windowsNamedCorvantis();
    // Number of card pixels (outside the transparent corners) of item that differ from the
    // screenshot at slot; 0 when the slot shows exactly that card.
    int cardMismatch(const QImage &shot, int slot, int item) const;
    // Dark (text) pixels inside the value cell of score row 1 .. 6.
    int darkPixelsInValueCell(const QImage &shot, int row) const;
    void drag(int fromSlot, int toSlot);
    QPoint onScreen(QPoint client) const { return origin + client; }

    QProcess xvfb;
    QProcess program;
    QTemporaryDir temp;
    QString display;
    QPoint origin;
};

QString tst_E2eXvfb::tool(const QString &name, const QStringList &args, bool *ok)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    p.setProcessEnvironment(env);
    p.start(name, args);
    const bool done =
        p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok)
        *ok = done;
    return QString::fromLocal8Bit(p.readAllStandardOutput()).trimmed();
}

void tst_E2eXvfb::initTestCase()
{
    for (const char *needed : {"Xvfb", "xdotool", "import-im6.q16"}) {
        if (QStandardPaths::findExecutable(QLatin1String(needed)).isEmpty())
            QSKIP(qPrintable(QStringLiteral("%1 is not installed; the end-to-end test needs "
                                            "Xvfb, xdotool and ImageMagick")
                                 .arg(QLatin1String(needed))));
    }
    QVERIFY(temp.isValid());
    int number = 91;
    while (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) ||
           QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    display = QStringLiteral(":%1").arg(number);
    xvfb.start(QStringLiteral("Xvfb"),
               {display, QStringLiteral("-screen"), QStringLiteral("0"),
                QStringLiteral("%1x%2x24").arg(kScreen.width()).arg(kScreen.height()),
                QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    QVERIFY(xvfb.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)),
                             10000);

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.start(QStringLiteral(CORVANTIS_EXECUTABLE), {});
    QVERIFY(program.waitForStarted());
    QTRY_COMPARE_WITH_TIMEOUT(windowsNamedCorvantis().size(), 1, 15000);
}

void tst_E2eXvfb::cleanupTestCase()
{
    // Runs after a failure too: nothing is left behind.
    for (QProcess *p : {&program, &xvfb}) {
        if (p->state() != QProcess::NotRunning) {
            p->terminate();
            if (!p->waitForFinished(5000)) {
                p->kill();
                p->waitForFinished(5000);
            }
        }
    }
}

QStringList tst_E2eXvfb::windowsNamedCorvantis()
{
    const QString out =
        tool(QStringLiteral("xdotool"), {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                         QStringLiteral("--name"), QStringLiteral("^Corvantis$")});
    return out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

QImage tst_E2eXvfb::screenshot()
{
    const QString file = temp.filePath(QStringLiteral("shot.png"));
    QFile::remove(file);
    tool(QStringLiteral("import-im6.q16"),
         {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:") + file});
    return QImage(file).convertToFormat(QImage::Format_RGB32);
}

int tst_E2eXvfb::cardMismatch(const QImage &shot, int slot, int item) const
{
    const QImage card = QImage(CardPath(item)).convertToFormat(QImage::Format_ARGB32);
    if (card.isNull() || shot.isNull())
        return -1;
    const QPoint at = onScreen(CardOrigin(slot));
    int differing = 0;
    for (int y = 0; y < card.height(); ++y) {
        for (int x = 0; x < card.width(); ++x) {
            const QRgb c = card.pixel(x, y);
            if (qAlpha(c) == 255 && (shot.pixel(at + QPoint(x, y)) & 0xFFFFFF) != (c & 0xFFFFFF))
                ++differing;
        }
    }
    return differing;
}

int tst_E2eXvfb::darkPixelsInValueCell(const QImage &shot, int row) const
{
    const QRect cell(onScreen(QPoint(923, 126 + 37 * row)), QSize(47, 35));
    int dark = 0;
    for (int y = cell.top(); y <= cell.bottom(); ++y)
        for (int x = cell.left(); x <= cell.right(); ++x)
            dark += qGray(shot.pixel(x, y)) < 40;
    return dark;
}

void tst_E2eXvfb::drag(int fromSlot, int toSlot)
{
    const QPoint from = onScreen(CardOrigin(fromSlot) + QPoint(64, 51));
    const QPoint to = onScreen(CardOrigin(toSlot) + QPoint(40, 30));
    QStringList args{QStringLiteral("mousemove"), QString::number(from.x()),
                     QString::number(from.y()), QStringLiteral("mousedown"), QStringLiteral("1")};
    for (int step = 1; step <= 8; ++step) {
        const QPoint p = from + (to - from) * step / 8;
        args << QStringLiteral("mousemove") << QString::number(p.x()) << QString::number(p.y());
    }
    args << QStringLiteral("mouseup") << QStringLiteral("1");
    bool ok = false;
    tool(QStringLiteral("xdotool"), args, &ok);
    QVERIFY(ok);
}

void tst_E2eXvfb::dragAndScore()
{
    const QString window = windowsNamedCorvantis().value(0);
    const QString geometry = tool(QStringLiteral("xdotool"), {QStringLiteral("getwindowgeometry"),
                                                              QStringLiteral("--shell"), window});
    QMap<QString, int> g;
    for (const QString &line : geometry.split(QLatin1Char('\n'))) {
        const QStringList kv = line.split(QLatin1Char('='));
        if (kv.size() == 2)
            g[kv[0]] = kv[1].toInt();
    }
    QCOMPARE(QSize(g["WIDTH"], g["HEIGHT"]), kClient);
    origin = QPoint(g["X"], g["Y"]);
    // Centred on the screen (no window manager, so no frame).
    QVERIFY(qAbs(origin.x() - (kScreen.width() - kClient.width()) / 2) <= 1);
    QVERIFY(qAbs(origin.y() - (kScreen.height() - kClient.height()) / 2) <= 1);

    // Start: slot k shows item k's card, pixel for pixel; the value cells are empty.
    QImage shot;
    QTRY_VERIFY_WITH_TIMEOUT((shot = screenshot(), cardMismatch(shot, 0, 0) == 0), 10000);
    for (int k = 0; k < 20; ++k)
        QCOMPARE(cardMismatch(shot, k, k), 0);
    for (int row = 1; row <= 6; ++row)
        QCOMPARE(darkPixelsInValueCell(shot, row), 0);

    // A real drag of slot 0 onto slot 14 exchanges the two cards.
    drag(0, 14);
    QTRY_VERIFY_WITH_TIMEOUT(
        (shot = screenshot(), cardMismatch(shot, 0, 14) == 0 && cardMismatch(shot, 14, 0) == 0),
        10000);
    for (int k = 1; k < 20; ++k) {
        if (k != 14)
            QCOMPARE(cardMismatch(shot, k, k), 0);
    }

    // A click on CmdCount writes the scores and opens the advice box over the window.
    bool ok = false;
    const QPoint count = onScreen(QPoint(830 + 72, 424 + 20));
    tool(QStringLiteral("xdotool"),
         {QStringLiteral("mousemove"), QString::number(count.x()), QString::number(count.y()),
          QStringLiteral("click"), QStringLiteral("1")},
         &ok);
    QVERIFY(ok);
    QTRY_COMPARE_WITH_TIMEOUT(windowsNamedCorvantis().size(), 2, 10000);
    shot = screenshot();
    for (int row = 1; row <= 6; ++row)
        QVERIFY2(darkPixelsInValueCell(shot, row) > 10, qPrintable(QString::number(row)));

    // Return closes the box; the program keeps running with its one window.
    tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")}, &ok);
    QVERIFY(ok);
    QTRY_COMPARE_WITH_TIMEOUT(windowsNamedCorvantis().size(), 1, 10000);
    QCOMPARE(program.state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(tst_E2eXvfb)

#include "tst_e2e_xvfb.moc"
