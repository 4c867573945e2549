// The process ends when its last window is closed, and not before: the main window's
// close leaves the information windows open and the program running. Observed from
// outside, in a child process (lifetimehelper.cpp).
#include <QProcess>
#include <QtTest>

class tst_ProcessLifetime : public QObject
{
    Q_OBJECT

private slots:
    void endsWithTheLastWindow_data();
    void endsWithTheLastWindow();
};

void tst_ProcessLifetime::endsWithTheLastWindow_data()
{
    // Steps: "click <button>", "close <window>" (the process must go on), "list=<names>"
    // (the open windows), and "last <window>" (closing it ends the process).
    QTest::addColumn<QStringList>("steps");
    QTest::newRow("main window alone") << QStringList{"list=Form1", "last Form1"};
    QTest::newRow("About outlives the main window")
        << QStringList{"click CmdCopyright", "list=Form1,frmAbout", "close Form1", "list=frmAbout",
                       "last frmAbout"};
    QTest::newRow("all three outlive the main window")
        << QStringList{"click CmdJob",
                       "click CmdZhonggao",
                       "click CmdCopyright",
                       "close Form1",
                       "list=FrmJiazhiguan,FrmNotice,frmAbout",
                       "close frmAbout",
                       "close FrmJiazhiguan",
                       "list=FrmNotice",
                       "last FrmNotice"};
    QTest::newRow("page closed first")
        << QStringList{"click CmdZhonggao", "close FrmNotice", "list=Form1", "last Form1"};
}

void tst_ProcessLifetime::endsWithTheLastWindow()
{
    QFETCH(QStringList, steps);

    QProcess child;
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QStringLiteral(LIFETIME_HELPER), {});
    QVERIFY(child.waitForStarted());

    auto ask = [&child](const QString &command) {
        child.write(command.toUtf8() + '\n');
        while (!child.canReadLine() && child.state() == QProcess::Running)
            child.waitForReadyRead(5000);
        return QString::fromUtf8(child.readLine()).trimmed();
    };

    for (const QString &step : std::as_const(steps)) {
        const QString word = step.section(QLatin1Char(' '), 0, 0);
        if (step.startsWith(QLatin1String("list="))) {
            QCOMPARE(ask(QStringLiteral("list")), step.mid(5));
        } else if (word == QLatin1String("last")) {
            QCOMPARE(ask(QStringLiteral("close ") + step.section(QLatin1Char(' '), 1)),
                     QStringLiteral("ok"));
            QVERIFY(child.waitForFinished(10000));
            QCOMPARE(child.exitStatus(), QProcess::NormalExit);
            QCOMPARE(child.exitCode(), 0);
        } else {
            QCOMPARE(ask(step), QStringLiteral("ok"));
            // Still running: the next question is answered by the live event loop.
            QVERIFY(!ask(QStringLiteral("list")).isEmpty());
            QCOMPARE(child.state(), QProcess::Running);
        }
    }
    QCOMPARE(child.state(), QProcess::NotRunning);
}

QTEST_GUILESS_MAIN(tst_ProcessLifetime)
#include "tst_processlifetime.moc"
