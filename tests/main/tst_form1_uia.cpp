// What Windows screen readers are told of a choice and an exchange: the UI Automation
// notifications that Form1 raises on its window; and what they find as the keyboard moves
// over the cards: the focus events of Qt's UI Automation bridge, and the focused card as an
// element, with its name, description, control type and selection state. Windows only;
// under Wine, which has no UI Automation notifications, UIAutomationCore.dll is a stand-in
// put in the system folder (uiautomationcore_standin.cpp) that keeps what it is asked to
// raise.
#include "form1fixture.h"

#include "catalogue.h"
#include "testmain.h"

#include <QtTest>

#include <windows.h>

#include <oleauto.h>
#include <uiautomationcore.h>

using namespace corvantis;

namespace {

// From UIAutomationClient.h and UIAutomationCore.h of the Windows 10 SDK, which mingw-w64
// lacks.
constexpr EVENTID kFocusChangedEvent = 20005;      // UIA_AutomationFocusChangedEventId
constexpr EVENTID kElementSelectedEvent = 20012;   // UIA_SelectionItem_ElementSelectedEventId
constexpr PROPERTYID kControlTypeProperty = 30003; // UIA_ControlTypePropertyId
constexpr PROPERTYID kNameProperty = 30005;        // UIA_NamePropertyId
constexpr PROPERTYID kFocusableProperty = 30009;   // UIA_IsKeyboardFocusablePropertyId
constexpr PROPERTYID kFullDescription = 30159;     // UIA_FullDescriptionPropertyId
constexpr int kListItemControlType = 50007;        // UIA_ListItemControlTypeId
constexpr LPARAM kRootObjectId = -25;              // UiaRootObjectId

// A property of element as a screen reader reads it: text, a number or a truth value.
QVariant Property(IRawElementProviderSimple *element, PROPERTYID id)
{
    VARIANT value;
    VariantInit(&value);
    if (FAILED(element->GetPropertyValue(id, &value)))
        return QVariant();
    QVariant read;
    if (value.vt == VT_BSTR)
        read = QString::fromWCharArray(value.bstrVal, int(SysStringLen(value.bstrVal)));
    else if (value.vt == VT_I4)
        read = int(value.lVal);
    else if (value.vt == VT_BOOL)
        read = value.boolVal != VARIANT_FALSE;
    VariantClear(&value);
    return read;
}

} // namespace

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
    void keyboardFocus_data();
    void keyboardFocus();

private:
    QString systemCopy() const;
    QString keptAside() const { return systemCopy() + QStringLiteral(".kept"); }
    static const wchar_t *Native(const QString &path)
    {
        return reinterpret_cast<const wchar_t *>(path.utf16());
    }

    using LastNotification = const wchar_t *(*)(HWND *, int *, int *, int *);
    using SetListening = void (*)(BOOL);
    using LastEvent = IRawElementProviderSimple *(*)(EVENTID, int *);
    LastNotification last = nullptr;
    SetListening setListening = nullptr;
    LastEvent lastEvent = nullptr;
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
    lastEvent = reinterpret_cast<LastEvent>(
        reinterpret_cast<void *>(GetProcAddress(module, "StandInLastEvent")));
    QVERIFY2(last && setListening && lastEvent,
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

// Keys to the window: "tab", "right", "down", "space", "escape". After them the last focus
// event names the focused card, which a screen reader then reads: a list item, its
// statement as its name and its column, after "已选择，" while it is chosen, as its full
// description.
void tst_Form1Uia::keyboardFocus_data()
{
    QTest::addColumn<QStringList>("keys");
    QTest::addColumn<int>("item");       // the item whose card has the focus
    QTest::addColumn<QString>("column"); // its column, as its description tells

    const QStringList toBoard{"tab", "tab", "tab", "tab"};
    QTest::newRow("Tab onto the cards") << toBoard << 0 << "最重要";
    QTest::newRow("the next column") << toBoard + QStringList{"right"} << 4 << "重要";
    QTest::newRow("down the column") << toBoard + QStringList{"right", "down"} << 5 << "重要";
    QTest::newRow("chosen") << toBoard + QStringList{"space"} << 0 << "已选择，最重要";
    QTest::newRow("let go") << toBoard + QStringList{"space", "escape"} << 0 << "最重要";
}

void tst_Form1Uia::keyboardFocus()
{
    QFETCH(QStringList, keys);
    QFETCH(int, item);
    QFETCH(QString, column);

    // A client asks the window for its element, as a screen reader does: Qt's bridge starts.
    const auto hwnd = reinterpret_cast<HWND>(f.form->winId());
    SendMessageW(hwnd, WM_GETOBJECT, 0, kRootObjectId);
    int focusBefore = 0;
    lastEvent(kFocusChangedEvent, &focusBefore);
    int selectedBefore = 0;
    lastEvent(kElementSelectedEvent, &selectedBefore);
    static const QHash<QString, Qt::Key> named{{"tab", Qt::Key_Tab},
                                               {"right", Qt::Key_Right},
                                               {"down", Qt::Key_Down},
                                               {"space", Qt::Key_Space},
                                               {"escape", Qt::Key_Escape}};
    for (const QString &key : keys)
        QTest::keyClick(f.form->windowHandle(), named.value(key));

    int focusAfter = 0;
    IRawElementProviderSimple *focused = lastEvent(kFocusChangedEvent, &focusAfter);
    QVERIFY2(focusAfter > focusBefore, "no focus event reached UI Automation");
    QVERIFY(focused);
    QCOMPARE(Property(focused, kNameProperty).toString(), QString::fromUtf8(ItemStatement(item)));
    QCOMPARE(Property(focused, kFullDescription).toString(), column);
    QCOMPARE(Property(focused, kControlTypeProperty).toInt(), kListItemControlType);
    QCOMPARE(Property(focused, kFocusableProperty).toBool(), true);
    // Choosing raises the selection event on the card itself.
    int selectedAfter = 0;
    IRawElementProviderSimple *chosen = lastEvent(kElementSelectedEvent, &selectedAfter);
    QCOMPARE(selectedAfter > selectedBefore, keys.contains(QStringLiteral("space")));
    if (selectedAfter > selectedBefore)
        QCOMPARE(Property(chosen, kNameProperty).toString(),
                 QString::fromUtf8(ItemStatement(item)));
}

CORVANTIS_WINDOW_TEST_MAIN(tst_Form1Uia)

#include "tst_form1_uia.moc"
