// Window instances (create, load, show, bring to front, reload after close), the frame
// they are placed by, the end of the process with the last window, and runtime errors
// raised inside handlers.
#include "forminstance.h"
#include "framemargins.h"
#include "testform.h"
#include "testmain.h"

#include <QScreen>
#include <QTimer>
#include <QtTest>

using namespace corvantis::runtime;

class tst_FormInstance : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void showLoadsOnceAndBringsToFront();
    void closeUnloadsAndNextShowReloads();
    void trustedFrameMargins_data();
    void trustedFrameMargins();
    void lastWindowEndsTheProcess_data();
    void lastWindowEndsTheProcess();
    void runtimeErrorIsReported_data();
    void runtimeErrorIsReported();
    void missingPictureIsNamed();
};

void tst_FormInstance::cleanup()
{
    TestForm::failLoad = false;
    ClearPendingExitForTests();
    AnswerUnexpectedBoxes();
    qDeleteAll(QApplication::topLevelWidgets());
}

void tst_FormInstance::showLoadsOnceAndBringsToFront()
{
    FormInstance instance(MakeForm<TestForm>);
    QVERIFY(!instance.isLoaded()); // creating the instance loads nothing
    instance.Show();
    QVERIFY(instance.isLoaded());
    auto *form = static_cast<TestForm *>(instance.form());
    QVERIFY(QTest::qWaitForWindowActive(form));
    QCOMPARE(form->loads, 1);
    QVERIFY(form->windowFlags() & Qt::WindowCloseButtonHint);
    QVERIFY(!(form->windowFlags() & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QCOMPARE(form->size(), QSize(500, 300));
    QVERIFY(!form->parentWidget());
    QCOMPARE(form->geometry().center(),
             QGuiApplication::primaryScreen()->availableGeometry().center());

    // Another window takes the front; Show brings this one back without a second load.
    TestForm other;
    other.show();
    other.activateWindow();
    QTRY_VERIFY(other.isActiveWindow());
    form->move(form->pos() + QPoint(30, 20));
    instance.Show();
    QCOMPARE(instance.form(), form);
    QCOMPARE(form->loads, 1);
    QTRY_VERIFY(form->isActiveWindow());
    QCOMPARE(form->geometry().center(),
             QGuiApplication::primaryScreen()->availableGeometry().center() + QPoint(30, 20));
}

void tst_FormInstance::closeUnloadsAndNextShowReloads()
{
    FormInstance instance(MakeForm<TestForm>);
    instance.Show();
    QPointer<Form> first = instance.form();
    first->move(first->pos() + QPoint(40, 40));
    QVERIFY(first->close());
    QTRY_VERIFY(first.isNull()); // unloaded: the window is gone
    QVERIFY(!instance.isLoaded());

    instance.Show();
    auto *second = static_cast<TestForm *>(instance.form());
    QVERIFY(second);
    QCOMPARE(second->loads, 1); // a fresh window, loaded again
    QCOMPARE(second->geometry().center(),
             QGuiApplication::primaryScreen()->availableGeometry().center());
}

namespace {

// A dialog-framed window without a taskbar button, as the About window is.
struct NoTaskbarForm : Form
{
    NoTaskbarForm()
        : Form({"NoTaskbar", "y", 1500, 1500, BorderStyle::FixedDialog, false,
                StartUpPosition::CenterOwner, kSysButtonFace, QString()})
    {}
};

} // namespace

// A window is placed by its frame only when the window system reports one that can be
// drawn; a negative side means it does not know the frame yet.
void tst_FormInstance::trustedFrameMargins_data()
{
    QTest::addColumn<QMargins>("reported");
    QTest::addColumn<QMargins>("trusted");
    QTest::newRow("a frame with a title bar") << QMargins(1, 30, 1, 1) << QMargins(1, 30, 1, 1);
    QTest::newRow("no frame") << QMargins() << QMargins();
    QTest::newRow("left negative") << QMargins(-8, 31, 8, 8) << QMargins();
    QTest::newRow("top negative") << QMargins(8, -1, 8, 8) << QMargins();
    QTest::newRow("right negative") << QMargins(8, 31, -8, 8) << QMargins();
    QTest::newRow("bottom negative") << QMargins(8, 31, 8, -8) << QMargins();
}

void tst_FormInstance::trustedFrameMargins()
{
    QFETCH(QMargins, reported);
    QFETCH(QMargins, trusted);
    QCOMPARE(KnownFrameMargins(reported), trusted);
}

void tst_FormInstance::lastWindowEndsTheProcess_data()
{
    QTest::addColumn<bool>("firstHasTaskbarButton");
    QTest::addColumn<bool>("secondHasTaskbarButton");
    QTest::newRow("two with taskbar buttons") << true << true;
    QTest::newRow("one without is closed last") << true << false;
    QTest::newRow("one without is closed first") << false << true;
}

void tst_FormInstance::lastWindowEndsTheProcess()
{
    QFETCH(bool, firstHasTaskbarButton);
    QFETCH(bool, secondHasTaskbarButton);
    const auto factory = [](bool taskbar) {
        return taskbar ? FormInstance::Factory(MakeForm<TestForm>)
                       : FormInstance::Factory(MakeForm<NoTaskbarForm>);
    };
    QPointer<Form> first, second;
    {
        FormInstance one(factory(firstHasTaskbarButton)), two(factory(secondHasTaskbarButton));
        one.Show();
        two.Show();
        first = one.form();
        second = two.form();
    } // the instances go, as with a closed main window; the windows stay
    QVERIFY(first && second && first->isVisible());

    bool secondOpenAfterFirstClosed = false;
    QTimer::singleShot(0, qApp, [&] {
        first->close();
        QTimer::singleShot(50, qApp, [&] {
            secondOpenAfterFirstClosed = second && second->isVisible();
            second->close(); // the last window: the event loop ends
        });
    });
    QTimer::singleShot(10000, qApp, [] { QCoreApplication::exit(99); });
    QCOMPARE(ExecApplication(), 0);
    QVERIFY(secondOpenAfterFirstClosed);
}

void tst_FormInstance::runtimeErrorIsReported_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    QTest::newRow("index out of bounds in a click")
        << "click" << 9 << QStringLiteral("运行时错误 '9':\n\n下标越界");
    QTest::newRow("overflow in the load handler")
        << "load" << 6 << QStringLiteral("运行时错误 '6':\n\n溢出");
}

void tst_FormInstance::runtimeErrorIsReported()
{
    QFETCH(QString, where);
    QFETCH(int, code);
    QFETCH(QString, text);

    QStringList reports;
    QString caption;
    MessageBox::SetAnswererForTests([&](QMessageBox *box) {
        reports << box->text();
        caption = box->windowTitle();
        box->accept();
    });
    FormInstance instance(MakeForm<TestForm>);
    TestForm::failLoad = where == QLatin1String("load");
    instance.Show();
    if (where == QLatin1String("click")) {
        auto *form = static_cast<TestForm *>(instance.form());
        // A handler bound through the runtime throws out of a real click.
        struct Thrower : QObject
        {
            void click() { throw corvantis::IndexOutOfBounds(); }
        } thrower;
        ConnectEvent(form->button, &CommandButton::Click, &thrower, &Thrower::click);
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                          form->button->mapTo(form, form->button->rect().center()));
        // The program is ending: further events run no handler.
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {},
                          form->button->mapTo(form, form->button->rect().center()));
    } else {
        QVERIFY(!instance.isLoaded()); // a window whose load failed is not shown
    }
    QCOMPARE(reports, QStringList{text});
    QCOMPARE(caption, QStringLiteral("Corvantis"));
    QCOMPARE(PendingExitCode(), code);
    QCOMPARE(ExecApplication(), code); // no event loop ran yet: the code is kept for exec
}

void tst_FormInstance::missingPictureIsNamed()
{
    QString report;
    MessageBox::SetAnswererForTests([&](QMessageBox *box) {
        report = box->text();
        box->accept();
    });
    struct Broken : Form
    {
        Broken()
            : Form({"Broken", "x", 1500, 1500, BorderStyle::FixedDialog, false,
                    StartUpPosition::CenterOwner, kSysButtonFace, QStringLiteral(":/nothing.jpg")})
        {}
    };
    FormInstance instance(MakeForm<Broken>);
    instance.Show();
    QVERIFY(!instance.isLoaded());
    QVERIFY2(report.contains(QStringLiteral(":/nothing.jpg")), qPrintable(report));
    QVERIFY(report.startsWith(QStringLiteral("运行时错误 '481':")));
    QVERIFY(PendingExitCode() != 0);
}

CORVANTIS_WINDOW_TEST_MAIN(tst_FormInstance)

#include "tst_forminstance.moc"
