// What Windows screen readers are told of a choice and an exchange: the UI Automation
// notifications that Form1 raises on its window. Windows only; under Wine, which has no
// UI Automation notifications, UIAutomationCore.dll is a stand-in put in the system folder
// (uiautomationcore_standin.cpp) that keeps what it is asked to raise.
#include "form1fixture.h"

#include "catalogue.h"
#include "testmain.h"

#include <QtTest>

#include <windows.h>

using namespace corvantis;

class tst_Form1Uia : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void notifications_data();
    void notifications();

private:
    QString systemCopy() const;
    QString keptAside() const { return systemCopy() + QStringLiteral(".kept"); }
    static const wchar_t *Native(const QString &path)
    {
        return reinterpret_cast<const wchar_t *>(path.utf16());
    }

    using LastNotification = const wchar_t *(*)(HWND *, int *, int *, int *);
    using SetListening = void (*)(BOOL);
    LastNotification last = nullptr;
    SetListening setListening = nullptr;
    Form1Fixture f;
};

QString tst_Form1Uia::systemCopy() const
{
    wchar_t folder[MAX_PATH];
    const UINT length = GetSystemDirectoryW(folder, MAX_PATH);
    return QString::fromWCharArray(folder, int(length)) + QStringLiteral("\\uiautomationcore.dll");
}

void tst_Form1Uia::initTestCase()
{
    // Before anything loads the DLL, the stand-in takes the place of the system's own,
    // which is kept aside: the program asks the system folder only.
    const QString standIn =
        QCoreApplication::applicationDirPath() + QStringLiteral("/uiautomationcore_standin.dll");
    QVERIFY2(QFile::exists(standIn), qPrintable(standIn + QStringLiteral(" is missing")));
    if (!MoveFileExW(Native(systemCopy()), Native(keptAside()), MOVEFILE_REPLACE_EXISTING) ||
        !CopyFileW(Native(QDir::toNativeSeparators(standIn)), Native(systemCopy()), FALSE))
        QSKIP("the system folder takes no stand-in here (only a Wine prefix does)");
    HMODULE module = LoadLibraryExW(L"uiautomationcore.dll", nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
    QVERIFY(module);
    last = reinterpret_cast<LastNotification>(
        reinterpret_cast<void *>(GetProcAddress(module, "StandInLastNotification")));
    setListening = reinterpret_cast<SetListening>(
        reinterpret_cast<void *>(GetProcAddress(module, "StandInSetListening")));
    QVERIFY2(last && setListening,
             "Wine loaded its own DLL: WINEDLLOVERRIDES must name the stand-in");
}

void tst_Form1Uia::cleanupTestCase()
{
    // The stand-in stays loaded until the process ends, but its file can be renamed: the
    // system's own goes back for the tests that follow in the same prefix.
    const QString used = keptAside() + QStringLiteral(".stand-in");
    if (QFile::exists(keptAside()) &&
        MoveFileExW(Native(systemCopy()), Native(used), MOVEFILE_REPLACE_EXISTING))
        QVERIFY(MoveFileExW(Native(keptAside()), Native(systemCopy()), 0));
}

void tst_Form1Uia::init()
{
    QVERIFY(f.open());
    setListening(TRUE);
}

void tst_Form1Uia::cleanup()
{
    f.close();
    AnswerUnexpectedBoxes();
}

// Steps: "c5" a click on the card of slot 5; "deaf" leaves no UI Automation client
// listening.
void tst_Form1Uia::notifications_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("raised");   // notifications raised by the steps
    QTest::addColumn<QString>("text"); // the last one's

    const auto card = [](int item, int slot) {
        return QString::fromUtf8(ItemStatement(item)) + QStringLiteral("（") +
               QString::fromUtf8(ColumnHeading(slot / 4)) + QStringLiteral("）");
    };
    QTest::newRow("a card chosen")
        << QStringList{"c0"} << 1 << QStringLiteral("已选择：") + card(0, 0);
    QTest::newRow("two cards exchanged")
        << QStringList{"c0", "c14"} << 2
        << QStringLiteral("已交换：") + card(0, 14) + QStringLiteral("与") + card(14, 0);
    QTest::newRow("a card let go") << QStringList{"c3", "c3"} << 2 << QStringLiteral("已取消选择");
    QTest::newRow("no client listening: nothing raised")
        << QStringList{"deaf", "c0", "c14"} << 0 << QString();
}

void tst_Form1Uia::notifications()
{
    QFETCH(QStringList, steps);
    QFETCH(int, raised);
    QFETCH(QString, text);

    HWND window = nullptr;
    int kind = 0;
    int processing = 0;
    int before = 0;
    last(&window, &kind, &processing, &before);
    for (const QString &step : steps) {
        if (step == QLatin1String("deaf"))
            setListening(FALSE);
        else
            f.clickCard(step.mid(1).toInt());
    }
    int count = 0;
    const wchar_t *said = last(&window, &kind, &processing, &count);
    QCOMPARE(count - before, raised);
    if (raised == 0)
        return;
    QCOMPARE(QString::fromWCharArray(said), text);
    QCOMPARE(window, reinterpret_cast<HWND>(f.form->winId()));
    QCOMPARE(kind, 2);       // NotificationKind_ActionCompleted
    QCOMPARE(processing, 3); // NotificationProcessing_MostRecent
}

CORVANTIS_WINDOW_TEST_MAIN(tst_Form1Uia)

#include "tst_form1_uia.moc"
