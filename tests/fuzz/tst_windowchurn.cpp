// Opening and closing each information window many times through the main window's
// buttons leaves nothing behind: no QObject or widget outlives its window, and in the plain
// build the heap does not grow.
#include "form1fixture.h"
#include "testmain.h"

#include <QApplication>
#include <QtTest>

#include <atomic>

#include <malloc.h>

// AddressSanitizer serves malloc itself, so mallinfo2 sees none of the program's blocks; its
// LeakSanitizer reports only blocks nothing points to. A window kept alive in some list is
// neither, so the object counts below are the check that works in both builds.
#if defined(__SANITIZE_ADDRESS__)
#define CORVANTIS_HEAP_VISIBLE 0
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define CORVANTIS_HEAP_VISIBLE 0
#endif
#endif
#ifndef CORVANTIS_HEAP_VISIBLE
#define CORVANTIS_HEAP_VISIBLE 1
#endif

// QtCore's hook table for tools (qhooks_p.h): QtCore calls AddQObject and RemoveQObject for
// every QObject it constructs and destroys. Its layout is versioned and has been stable
// since Qt 5.4; the indices are checked against the Qt version before use.
extern Q_CORE_EXPORT quintptr qtHookData[];

namespace {

enum HookIndex { HookDataSize = 1, QtVersion = 2, AddQObject = 3, RemoveQObject = 4 };

std::atomic<long> liveObjects{0};

void ObjectAdded(QObject *)
{
    ++liveObjects;
}

void ObjectRemoved(QObject *)
{
    --liveObjects;
}

bool InstallObjectCounter()
{
    if (qtHookData[HookDataSize] <= RemoveQObject || qtHookData[QtVersion] != QT_VERSION)
        return false;
    if (qtHookData[AddQObject] || qtHookData[RemoveQObject])
        return false; // someone else's hooks; do not displace them
    qtHookData[AddQObject] = reinterpret_cast<quintptr>(&ObjectAdded);
    qtHookData[RemoveQObject] = reinterpret_cast<quintptr>(&ObjectRemoved);
    return true;
}

void RemoveObjectCounter()
{
    qtHookData[AddQObject] = 0;
    qtHookData[RemoveQObject] = 0;
}

struct Census
{
    long objects = 0; // created minus destroyed since the counter was installed
    qsizetype widgets = 0;
    qsizetype topLevel = 0;
    size_t heap = 0;

    static Census Take()
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Census c;
        c.objects = liveObjects;
        c.widgets = QApplication::allWidgets().size();
        c.topLevel = QApplication::topLevelWidgets().size();
        c.heap = mallinfo2().uordblks;
        return c;
    }
};

} // namespace

class tst_WindowChurn : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void openAndCloseRepeatedly_data();
    void openAndCloseRepeatedly();

private:
    void cycle(const char *button);
};

void tst_WindowChurn::initTestCase()
{
    QVERIFY2(InstallObjectCounter(), "QtCore's object hooks are not as expected");
}

void tst_WindowChurn::cleanupTestCase()
{
    RemoveObjectCounter();
}

void tst_WindowChurn::cycle(const char *button)
{
    Form1Fixture f;
    QVERIFY(f.open());
    f.click(button);
    QWidget *opened = QApplication::activeWindow();
    QVERIFY(opened && opened != f.form);
    opened->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    f.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void tst_WindowChurn::openAndCloseRepeatedly_data()
{
    QTest::addColumn<QByteArray>("button");
    QTest::newRow("FrmJiazhiguan") << QByteArray("CmdJob");
    QTest::newRow("FrmNotice") << QByteArray("CmdZhonggao");
    QTest::newRow("frmAbout") << QByteArray("CmdCopyright");
}

void tst_WindowChurn::openAndCloseRepeatedly()
{
    QFETCH(QByteArray, button);
    // A few rounds first, so that caches filled once (fonts, pictures) are not counted.
    for (int i = 0; i < 10; ++i)
        cycle(button.constData());
    const Census before = Census::Take();

    Form1Fixture f;
    QVERIFY(f.open());
    for (int i = 0; i < 500; ++i) {
        f.click(button.constData());
        QWidget *opened = QApplication::activeWindow();
        QVERIFY2(opened && opened != f.form, qPrintable(QString("round %1").arg(i)));
        opened->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    f.close();

    const Census after = Census::Take();
    QCOMPARE(after.topLevel, before.topLevel);
    QCOMPARE(after.widgets, before.widgets);
    QCOMPARE(after.objects, before.objects);
#if CORVANTIS_HEAP_VISIBLE
    const size_t grown = after.heap > before.heap ? after.heap - before.heap : 0;
    QVERIFY2(grown < 64 * 1024, qPrintable(QString("heap grew by %1 bytes").arg(grown)));
#endif
}

CORVANTIS_WINDOW_TEST_MAIN(tst_WindowChurn)
#include "tst_windowchurn.moc"
