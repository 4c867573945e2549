// corvantis-bench: start-up, peak memory, card drops and scoring, each beside a floor
// measured in the same run, so that only ratios of the same run are compared.
//
//   corvantis-bench [--runs N] [--drops N] [--evaluations N]
//
// Start-up is process start (just before the fork) to the end of the first paint of the
// window, for the program's start-up path, for an empty QWidget program and for the same
// program showing one line of Chinese in the default UI face, in turn;
// medians over --runs starts each, on the offscreen platform and, when DISPLAY is set, on
// X as well. A drop is press, moves across three cards and release, until both exchanged
// cards have repainted; median and p99 over --drops drops.
#include "application.h"
#include "forminstance.h"
#include "imagebox.h"
#include "scoring.h"
#include "startup.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <cstdio>
#include <ctime>

namespace {

qint64 monotonicNs()
{
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return qint64(now.tv_sec) * 1000000000LL + now.tv_nsec;
}

double percentile(QVector<double> values, double p)
{
    if (values.isEmpty())
        return 0;
    std::sort(values.begin(), values.end());
    const int index = std::min(int(values.size()) - 1, int(p * (values.size() - 1) + 0.5));
    return values[index];
}

struct ProbeRun
{
    double startupMs = -1;
    double peakRssMb = -1;
};

ProbeRun runProbe(const QString &program, const QStringList &arguments, const QString &platform)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    process.setProcessEnvironment(env);
    const qint64 start = monotonicNs();
    process.start(program, arguments);
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {};
    ProbeRun run;
    for (const QByteArray &field : process.readAllStandardOutput().trimmed().split(' ')) {
        if (field.startsWith("painted_ns="))
            run.startupMs = (field.mid(11).toLongLong() - start) / 1e6;
        else if (field.startsWith("maxrss_kb="))
            run.peakRssMb = field.mid(10).toLong() / 1024.0;
    }
    return run;
}

void benchStartup(const QString &dir, int runs, const QString &platform)
{
    // The program, the empty-window floor, and the floor with one line of Chinese text.
    const QString programs[3] = {dir + QStringLiteral("/corvantis-startup-probe"),
                                 dir + QStringLiteral("/empty-window-probe"),
                                 dir + QStringLiteral("/empty-window-probe")};
    const QStringList arguments[3] = {{}, {}, {QStringLiteral("--text")}};
    QVector<double> ms[3], mb[3];
    for (int which = 0; which < 3; ++which)
        runProbe(programs[which], arguments[which], platform); // warm the page cache
    for (int i = 0; i < runs; ++i) {
        for (int which = 0; which < 3; ++which) {
            const ProbeRun run = runProbe(programs[which], arguments[which], platform);
            if (run.startupMs < 0) {
                std::printf("  probe %d failed on %s\n", which, qPrintable(platform));
                return;
            }
            ms[which] << run.startupMs;
            mb[which] << run.peakRssMb;
        }
    }
    const double a = percentile(ms[0], 0.5), b = percentile(ms[1], 0.5), c = percentile(ms[2], 0.5);
    const double ra = percentile(mb[0], 0.5), rb = percentile(mb[1], 0.5),
                 rc = percentile(mb[2], 0.5);
    std::printf("start-up [%s], median of %d: program %.1f ms, empty window %.1f ms, "
                "ratio %.2f (target <= 1.30); empty window with one line of Chinese %.1f ms, "
                "ratio %.2f (target <= 1.10)\n",
                qPrintable(platform), runs, a, b, a / b, c, a / c);
    std::printf("peak memory [%s], median of %d: program %.1f MB, empty window %.1f MB, "
                "difference %.1f MB (target <= 8); with one line of Chinese %.1f MB, "
                "difference %.1f MB (target <= 4)\n",
                qPrintable(platform), runs, ra, rb, ra - rb, rc, ra - rc);
}

// Counts paint events of the cards since the last reset.
class PaintWatch : public QObject
{
public:
    QSet<QObject *> painted;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint)
            painted.insert(watched);
        return false;
    }
};

void benchDrops(int drops)
{
    using corvantis::runtime::ImageBox;
    const auto instance = corvantis::ShowStartUpForm();
    QWidget *form = instance->form();
    if (!form || !QTest::qWaitForWindowExposed(form)) {
        std::printf("drops: Form1 did not open\n");
        return;
    }
    PaintWatch watch;
    QVector<ImageBox *> cards;
    for (int k = 0; k < 20; ++k) {
        cards << form->findChild<ImageBox *>(QStringLiteral("Image1_%1").arg(k));
        cards.back()->installEventFilter(&watch);
    }
    auto centre = [form](QWidget *w) { return w->mapTo(form, w->rect().center()); };
    QWindow *window = form->windowHandle();
    QVector<double> us;
    for (int i = 0; i < drops; ++i) {
        const int source = (i * 7) % 20;
        const int target = (source + 1 + (i * 3) % 19) % 20;
        QCoreApplication::processEvents();
        watch.painted.clear();
        QElapsedTimer timer;
        timer.start();
        QTest::mousePress(window, Qt::LeftButton, {}, centre(cards[source]));
        for (int step = 1; step <= 3; ++step)
            QTest::mouseMove(window, centre(cards[(source + step * 5) % 20]));
        QTest::mouseMove(window, centre(cards[target]));
        QTest::mouseRelease(window, Qt::LeftButton, {}, centre(cards[target]));
        while (!(watch.painted.contains(cards[source]) && watch.painted.contains(cards[target])))
            QCoreApplication::processEvents();
        us << timer.nsecsElapsed() / 1e3;
    }
    std::printf("card drop, %d drops: median %.0f us, p99 %.0f us (target p99 < 2000 us)\n", drops,
                percentile(us, 0.5), percentile(us, 0.99));
    delete instance->form();
}

void benchEvaluate(int evaluations)
{
    corvantis::RankingBoard board;
    board.ResetBoard();
    corvantis::ItemPointArray points;
    int sink = 0;
    QElapsedTimer timer;
    timer.start();
    for (int i = 0; i < evaluations; ++i) {
        board.SwapSlots(corvantis::Int16(i % 20), corvantis::Int16((i * 7) % 20));
        sink += int(corvantis::EvaluateBoard(board.SlotItem, points).TopValue);
    }
    const double ns = double(timer.nsecsElapsed()) / evaluations;
    std::printf("EvaluateBoard, %d calls: %.0f ns per call (swap included; checksum %d)\n",
                evaluations, ns, sink);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption runsOption(QStringLiteral("runs"), QStringLiteral("Starts per probe."),
                                        QStringLiteral("n"), QStringLiteral("20"));
    const QCommandLineOption dropsOption(QStringLiteral("drops"), QStringLiteral("Card drops."),
                                         QStringLiteral("n"), QStringLiteral("2000"));
    const QCommandLineOption evaluationsOption(QStringLiteral("evaluations"),
                                               QStringLiteral("EvaluateBoard calls."),
                                               QStringLiteral("n"), QStringLiteral("1000000"));
    parser.addOptions({runsOption, dropsOption, evaluationsOption});
    parser.process(app);
    corvantis::runtime::InitRuntime(app);

    const QString dir = QCoreApplication::applicationDirPath();
    const int runs = parser.value(runsOption).toInt();
    benchStartup(dir, runs, QStringLiteral("offscreen"));
    if (!qEnvironmentVariableIsEmpty("DISPLAY"))
        benchStartup(dir, runs, QStringLiteral("xcb"));
    benchDrops(parser.value(dropsOption).toInt());
    benchEvaluate(parser.value(evaluationsOption).toInt());
    return 0;
}
