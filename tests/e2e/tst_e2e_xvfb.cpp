// End to end: the built program on the X display that tests/support/with-xvfb.sh started
// for this test (DISPLAY, a 1280x1024 Xvfb screen), driven by real pointer input from
// xdotool and checked from outside through screenshots of the root window.
#include "pictures.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QtTest>

#include <csignal>
#include <sys/prctl.h>

namespace {

constexpr QSize kScreen(1280, 1024);
constexpr QSize kClient(987, 599);
// ImageMagick by its generic name, which every Debian release of it provides.
const QString kImport = QStringLiteral("/usr/bin/import");
// How long one step may take before the test gives up on it: long enough for a loaded
// machine, short enough that a broken drag fails well inside CTest's timeout, which kills
// the X server without letting it remove its socket.
constexpr int kStepMs = 10000;

// Calls done() until it holds or ms milliseconds of wall time have passed. The QTRY
// macros count their polling steps instead of the time, so with a check as slow as a
// screenshot they wait many times longer than they say.
template <typename Check> bool WaitUntil(Check done, int ms = kStepMs)
{
    const QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QTest::qWait(100);
    }
    return true;
}

// For the program: SIGTERM when the test process dies, e.g. by a crash or QtTest's watchdog.
void TerminateWithParent()
{
    ::prctl(PR_SET_PDEATHSIG, SIGTERM);
}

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

public:
    ~tst_E2eXvfb() override { stopAll(); }

private slots:
    void initTestCase();
    void cleanupTestCase();
    void dragAndScore();

private:
    void stopAll();
    // Runs a command on the display for at most kStepMs and returns its standard output;
    // ok tells whether it ended in time and succeeded. The X tools read window titles in
    // UTF-8, whatever the locale the test was started in.
    QByteArray run(const QString &name, const QStringList &args, bool *ok = nullptr);
    QString tool(const QString &name, const QStringList &args, bool *ok = nullptr)
    {
        return QString::fromUtf8(run(name, args, ok)).trimmed();
    }
    QImage screenshot();
    QStringList windowsNamedCorvantis();
    // Number of card pixels (outside the transparent corners) of item that differ from the
    // screenshot at slot; 0 when the slot shows exactly that card.
    int cardMismatch(const QImage &shot, int slot, int item) const;
    // Dark (text) pixels inside the value cell of score row 1 .. 6.
    int darkPixelsInValueCell(const QImage &shot, int row) const;
    void drag(int fromSlot, int toSlot);
    QPoint onScreen(QPoint client) const { return origin + client; }

    QProcess program;
    QPoint origin;
};

QByteArray tst_E2eXvfb::run(const QString &name, const QStringList &args, bool *ok)
{
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    p.setProcessEnvironment(env);
    p.start(name, args);
    const bool done =
        p.waitForFinished(kStepMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
    if (ok)
        *ok = done;
    return p.readAllStandardOutput();
}

void tst_E2eXvfb::initTestCase()
{
    QStringList missing;
    if (QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty())
        missing << QStringLiteral("xdotool");
    if (!QFileInfo(kImport).isExecutable())
        missing << kImport;
    if (!missing.isEmpty()) {
        const QString why = QStringLiteral("not installed: %1; the end-to-end test needs "
                                           "xdotool and ImageMagick")
                                .arg(missing.join(QLatin1String(", ")));
        // A skip shows green, so on a CI machine a missing tool fails the run.
        if (!qEnvironmentVariableIsEmpty("CI"))
            QFAIL(qPrintable(why));
        QSKIP(qPrintable(why));
    }
    QVERIFY2(!qEnvironmentVariableIsEmpty("DISPLAY"),
             "no DISPLAY: run the test through tests/support/with-xvfb.sh");

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("LC_ALL"), QStringLiteral("C.UTF-8"));
    env.remove(QStringLiteral("QT_SCALE_FACTOR"));
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedChannels);
    program.setChildProcessModifier(TerminateWithParent);
    program.start(QStringLiteral(CORVANTIS_EXECUTABLE), {});
    QVERIFY(program.waitForStarted());
    // Start-up gets more time than a step: it loads fonts and decodes every picture.
    QVERIFY2(WaitUntil([this] { return windowsNamedCorvantis().size() == 1; }, 3 * kStepMs),
             "no visible window named Corvantis");
}

void tst_E2eXvfb::cleanupTestCase()
{
    stopAll();
}

void tst_E2eXvfb::stopAll()
{
    // Runs after a failure too, and again from the destructor: nothing is left behind.
    if (program.state() != QProcess::NotRunning) {
        program.terminate();
        if (!program.waitForFinished(5000)) {
            program.kill();
            program.waitForFinished(5000);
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
    // Through a pipe rather than a file, so that a test that is killed leaves nothing.
    const QByteArray png =
        run(kImport, {QStringLiteral("-window"), QStringLiteral("root"), QStringLiteral("png:-")});
    return QImage::fromData(png, "PNG").convertToFormat(QImage::Format_RGB32);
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
    QVERIFY2(WaitUntil([&] {
                 shot = screenshot();
                 return cardMismatch(shot, 0, 0) == 0;
             }),
             "slot 0 never showed card 0");
    for (int k = 0; k < 20; ++k)
        QCOMPARE(cardMismatch(shot, k, k), 0);
    for (int row = 1; row <= 6; ++row)
        QCOMPARE(darkPixelsInValueCell(shot, row), 0);

    // A real drag of slot 0 onto slot 14 exchanges the two cards.
    drag(0, 14);
    QVERIFY2(WaitUntil([&] {
                 shot = screenshot();
                 return cardMismatch(shot, 0, 14) == 0 && cardMismatch(shot, 14, 0) == 0;
             }),
             "the drag did not exchange the cards of slots 0 and 14");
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
    QVERIFY2(WaitUntil([this] { return windowsNamedCorvantis().size() == 2; }), "no advice box");
    shot = screenshot();
    for (int row = 1; row <= 6; ++row)
        QVERIFY2(darkPixelsInValueCell(shot, row) > 10, qPrintable(QString::number(row)));

    // Return closes the box; the program keeps running with its one window.
    tool(QStringLiteral("xdotool"), {QStringLiteral("key"), QStringLiteral("Return")}, &ok);
    QVERIFY(ok);
    QVERIFY2(WaitUntil([this] { return windowsNamedCorvantis().size() == 1; }),
             "the advice box did not close");
    QCOMPARE(program.state(), QProcess::Running);
}

QTEST_GUILESS_MAIN(tst_E2eXvfb)

#include "tst_e2e_xvfb.moc"
