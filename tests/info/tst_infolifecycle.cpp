// The information windows opened through the main window's buttons: one instance each,
// brought to the front while open, loaded afresh after a close, and all three open beside
// a main window that stays usable.
#include "facts.h"
#include "form1.h"
#include "forminstance.h"
#include "label.h"
#include "startup.h"
#include "testmain.h"
#include "windowmouse.h"

#include <QAbstractButton>
#include <QtTest>

#include <memory>

using namespace corvantis;

namespace {

// Counts loads per window name: a page's caption is set once when it is created, the
// About window's caption once by each run of its load handler.
class LoadCounter : public QObject
{
public:
    QHash<QString, int> loads;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowTitleChange) {
            auto *w = qobject_cast<QWidget *>(watched);
            if (w && w->isWindow() && !w->windowTitle().isEmpty())
                ++loads[w->objectName()];
        }
        return false;
    }
};

QList<QWidget *> WindowsNamed(const QString &name)
{
    QList<QWidget *> found;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == name && w->isVisible())
            found << w;
    return found;
}

} // namespace

class tst_InfoLifecycle : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void lifecycle_data();
    void lifecycle();
    void allOpenBesideAUsableMainWindow();

private:
    void click(const char *button)
    {
        auto *b = main->findChild<QAbstractButton *>(QLatin1String(button));
        QVERIFY(b);
        QTest::mouseClick(main->windowHandle(), Qt::LeftButton, {}, testmouse::CentreOf(b));
    }

    std::unique_ptr<runtime::FormInstance> form1;
    runtime::Form *main = nullptr;
    LoadCounter counter;
};

void tst_InfoLifecycle::init()
{
    counter.loads.clear();
    qApp->installEventFilter(&counter);
    form1 = ShowStartUpForm();
    main = form1->form();
    QVERIFY(QTest::qWaitForWindowActive(main));
}

void tst_InfoLifecycle::cleanup()
{
    qApp->removeEventFilter(&counter);
    form1.reset();
    main = nullptr;
    qDeleteAll(QApplication::topLevelWidgets());
    AnswerUnexpectedBoxes();
}

void tst_InfoLifecycle::lifecycle_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QString>("caption");
    QTest::newRow("CmdJob") << "CmdJob"
                            << "FrmJiazhiguan"
                            << "含义";
    QTest::newRow("CmdZhonggao") << "CmdZhonggao"
                                 << "FrmNotice"
                                 << "说明";
    QTest::newRow("CmdCopyright") << "CmdCopyright"
                                  << "frmAbout"
                                  << "关于 Corvantis";
}

void tst_InfoLifecycle::lifecycle()
{
    QFETCH(QString, button);
    QFETCH(QString, window);
    QFETCH(QString, caption);

    // The main window has been moved: the window opens centred over it.
    main->move(main->pos() + QPoint(-90, 50));
    QCOMPARE(WindowsNamed(window).size(), 0); // Empty: nothing is created at start

    // Empty -> Shown: created, loaded once, shown active at its start-up position.
    click(qPrintable(button));
    QCOMPARE(WindowsNamed(window).size(), 1);
    QPointer<QWidget> first = WindowsNamed(window).constFirst();
    QTRY_VERIFY(first->isActiveWindow());
    QCOMPARE(first->windowTitle(), caption);
    QCOMPARE(counter.loads.value(window), 1);
    QCOMPARE(first->geometry().center(), main->geometry().center());

    // Shown -> Shown: the main window covers it; a second click brings the same window
    // back to the front, where the user left it, without loading it again.
    first->move(first->pos() + QPoint(40, 25));
    const QPoint moved = first->pos();
    main->activateWindow();
    QTRY_VERIFY(main->isActiveWindow());
    click(qPrintable(button));
    QCOMPARE(WindowsNamed(window), QList<QWidget *>{first.data()});
    QTRY_VERIFY(first->isActiveWindow());
    QCOMPARE(counter.loads.value(window), 1);
    QCOMPARE(first->pos(), moved);

    // Shown -> Closed: the user's close unloads it.
    QVERIFY(first->close());
    QTRY_VERIFY(first.isNull());
    QCOMPARE(WindowsNamed(window).size(), 0);
    QVERIFY(main->isVisible());

    // Closed -> Shown: loaded afresh, the load handler runs again, back at the start.
    click(qPrintable(button));
    QCOMPARE(WindowsNamed(window).size(), 1);
    QWidget *second = WindowsNamed(window).constFirst();
    QTRY_VERIFY(second->isActiveWindow());
    QCOMPARE(counter.loads.value(window), 2);
    QCOMPARE(second->windowTitle(), caption);
    QCOMPARE(second->geometry().center(), main->geometry().center());
    if (window == QLatin1String("frmAbout")) {
        QCOMPARE(second->findChild<QLabel *>(QStringLiteral("lblTitle"))->text(),
                 QStringLiteral("Corvantis"));
        QCOMPARE(second->findChild<QLabel *>(QStringLiteral("lblVersion"))->text(),
                 facts::VersionText());
    }
}

void tst_InfoLifecycle::allOpenBesideAUsableMainWindow()
{
    click("CmdJob");
    click("CmdZhonggao");
    click("CmdCopyright");
    for (const char *name : {"FrmJiazhiguan", "FrmNotice", "frmAbout"})
        QCOMPARE(WindowsNamed(QLatin1String(name)).size(), 1);
    QTRY_VERIFY(WindowsNamed(QStringLiteral("frmAbout")).constFirst()->isActiveWindow());

    // The main window still takes input: a click scores the board and shows the advice.
    QString advice;
    runtime::MessageBox::SetAnswererForTests([&advice](QMessageBox *box) {
        advice = box->text();
        box->accept();
    });
    click("CmdCount");
    QVERIFY(!advice.isEmpty());
    QCOMPARE(main->findChild<QLabel *>(QStringLiteral("Labcj"))->text(), QStringLiteral("27"));

    // Each button still reaches its own window; nothing was duplicated or closed.
    click("CmdJob");
    QTRY_VERIFY(WindowsNamed(QStringLiteral("FrmJiazhiguan")).constFirst()->isActiveWindow());
    for (const char *name : {"FrmJiazhiguan", "FrmNotice", "frmAbout"}) {
        QCOMPARE(WindowsNamed(QLatin1String(name)).size(), 1);
        QCOMPARE(counter.loads.value(QLatin1String(name)), 1);
    }
}

CORVANTIS_WINDOW_TEST_MAIN(tst_InfoLifecycle)
#include "tst_infolifecycle.moc"
