// Labels, graphical buttons, the message box and the font substitutions, driven through
// the window as the user would.
#include "testform.h"
#include "testmain.h"
#include "windowmouse.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using namespace testmouse;
using corvantis::runtime::MessageBox;

// Each slot runs against a fresh TestForm that init() builds and shows and cleanup() deletes, so
// no test sees another's log, focus or clicks.
class tst_Controls : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void labelClick_data();
    void labelClick();
    void buttonClickByMouseAndSpace();
    void messageBox();
    void messageBoxBlocksOtherWindows();
    void fontSubstitutions_data();
    void fontSubstitutions();
    void presentFaceWinsOverItsSubstitution();

private:
    // Owned here: set in init(), deleted in cleanup() after every test function, including one
    // that failed.
    TestForm *form = nullptr;
};

void tst_Controls::init()
{
    form = new TestForm;
    form->applyTabOrder();
    form->show();
    // The synthesized mouse and key events below only arrive once the window is active, so the
    // test fails here rather than later with misleading counts.
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void tst_Controls::cleanup()
{
    delete form;
    AnswerUnexpectedBoxes();
}

// The gesture string picks a branch in labelClick(); clicks is how many "label click" entries the
// log must then hold, so a double-click counts as one and a right click or a slide off counts as
// none.
void tst_Controls::labelClick_data()
{
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<int>("clicks");
    QTest::newRow("click") << "click" << 1;
    QTest::newRow("two separate clicks") << "two clicks" << 2;
    QTest::newRow("double-click") << "double-click" << 1;
    QTest::newRow("click right of the text") << "blank" << 1;
    QTest::newRow("pressed on it, released off it") << "slide off" << 0;
    QTest::newRow("right button") << "right" << 0;
}

void tst_Controls::labelClick()
{
    QFETCH(QString, gesture);
    QFETCH(int, clicks);

    QWindow *window = form->windowHandle();
    const QPoint centre = CentreOf(form->label);
    // Any gesture not matched above falls to the final right-button branch, so a misspelled row
    // becomes a right click.
    if (gesture == "click") {
        QTest::mouseClick(window, Qt::LeftButton, {}, centre);
    } else if (gesture == "two clicks") {
        QTest::mouseClick(window, Qt::LeftButton, {}, centre);
        QTest::mouseClick(window, Qt::LeftButton, {}, centre);
    } else if (gesture == "double-click") {
        QTest::mouseDClick(window, Qt::LeftButton, {}, centre);
    } else if (gesture == "blank") {
        // A point 2 pixels inside the label's right edge and 5 down, mapped into form coordinates;
        // the row expects it still to count as one click.
        const QPoint right = form->label->mapTo(form, QPoint(form->label->width() - 2, 5));
        QTest::mouseClick(window, Qt::LeftButton, {}, right);
    } else if (gesture == "slide off") {
        // The window mouse helpers send the press, a separate move and the release, which a QTest
        // click cannot split.
        Press(form, centre);
        Move(form, QPoint(480, 20));
        Release(form, QPoint(480, 20));
    } else {
        QTest::mouseClick(window, Qt::RightButton, {}, centre);
    }
    // Counts only exact matches of the string, so other log entries do not affect the result.
    QCOMPARE(form->log.count(QStringLiteral("label click")), clicks);
    // Whatever the gesture, the label must never take the focus.
    QVERIFY(!form->label->hasFocus());
    QCOMPARE(form->label->toolTip(), QStringLiteral("tip"));
}

void tst_Controls::buttonClickByMouseAndSpace()
{
    QVERIFY(form->button->hasFocus()); // the only focusable control
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, CentreOf(form->button));
    // The whole log is compared, so any extra entry also fails the test.
    QCOMPARE(form->log, QStringList{"button click"});
    QTest::keyClick(form->windowHandle(), Qt::Key_Space);
    QCOMPARE(form->log, (QStringList{"button click", "button click"}));
    QTest::keyClick(form->windowHandle(),
                    Qt::Key_Return); // only Space clicks a graphical button here
    // The log still holds only the two earlier clicks.
    QCOMPARE(form->log.size(), 2);
    // Pressing images and labels never takes the focus away from the button.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, CentreOf(form->images(0)));
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, CentreOf(form->label));
    QVERIFY(form->button->hasFocus());
}

void tst_Controls::messageBox()
{
    QString text, caption;
    int buttons = -1;
    bool iconless = false;
    Qt::WindowModality modality = Qt::NonModal;
    // The answerer captures these locals by reference; the checks after Show() rely on it having
    // run, and closed the box with Return, before Show() returns.
    MessageBox::SetAnswererForTests([&](QMessageBox *box) {
        text = box->text();
        caption = box->windowTitle();
        buttons = box->buttons().size();
        iconless = box->icon() == QMessageBox::NoIcon;
        modality = box->windowModality();
        QTest::keyClick(box, Qt::Key_Return);
    });
    MessageBox::Show(QStringLiteral("提示"));
    QCOMPARE(text, QStringLiteral("提示"));
    // With no caption argument, the box is expected to be titled "Corvantis".
    QCOMPARE(caption, QStringLiteral("Corvantis"));
    QCOMPARE(buttons, 1);
    QVERIFY(iconless);
    QCOMPARE(modality, Qt::ApplicationModal);

    // A second argument replaces the default caption.
    MessageBox::Show(QStringLiteral("x"), QStringLiteral("标题"));
    QCOMPARE(caption, QStringLiteral("标题"));
}

void tst_Controls::messageBoxBlocksOtherWindows()
{
    bool answered = false;
    MessageBox::SetAnswererForTests([&](QMessageBox *box) {
        // While the box is up, the clicks and the drag below go to the form; the empty log checked
        // after Show() shows that none of them reached it.
        QVERIFY(QApplication::activeModalWidget() == box);
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, CentreOf(form->button));
        QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, CentreOf(form->label));
        Drag(form, CentreOf(form->images(0)), {}, CentreOf(form->images(1)));
        answered = true;
        // Clicks Ok when the box has that button, otherwise accepts it directly.
        box->button(QMessageBox::Ok) ? box->button(QMessageBox::Ok)->click() : box->accept();
    });
    MessageBox::Show(QStringLiteral("modal"));
    QVERIFY(answered);
    // On failure, prints the entries that got through.
    QVERIFY2(form->log.isEmpty(), qPrintable(form->log.join(", ")));
    // Once it is closed, the window takes input again.
    QTest::mouseClick(form->windowHandle(), Qt::LeftButton, {}, CentreOf(form->button));
    QCOMPARE(form->log, QStringList{"button click"});
}

void tst_Controls::fontSubstitutions_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("face");
    // Each listed name must resolve to kSongFace.
    QTest::newRow("宋体") << "宋体" << corvantis::runtime::kSongFace;
    QTest::newRow("SimSun") << "SimSun" << corvantis::runtime::kSongFace;
    QTest::newRow("新宋体") << "新宋体" << corvantis::runtime::kSongFace;
    // An empty name stands for the application's default font.
    QTest::newRow("default UI font") << QString() << corvantis::runtime::kDefaultUiFace;
}

void tst_Controls::fontSubstitutions()
{
    QFETCH(QString, name);
    QFETCH(QString, face);
    // QFontInfo reports the family actually matched, which is where any substitution shows.
    const QFont font = name.isEmpty() ? QApplication::font() : QFont(name, 14);
    QCOMPARE(QFontInfo(font).family(), face);
}

// On Chinese Windows 宋体 is installed: the runtime's substitutions must then stay unused,
// because Qt tries a substitution only after the face it names. The faces here stand in
// for it, as the test machines have no 宋体.
void tst_Controls::presentFaceWinsOverItsSubstitution()
{
    const QString present = QString::fromUtf8(corvantis::runtime::kDefaultUiFace);
    const QString other = QString::fromUtf8(corvantis::runtime::kSongFace);
    // Both families must be installed, otherwise the comparison would not exercise a substitution
    // at all.
    QVERIFY(QFontDatabase::hasFamily(present));
    QVERIFY(QFontDatabase::hasFamily(other));
    QFont::insertSubstitution(present, other);
    const QString shown = QFontInfo(QFont(present, 14)).family();
    // Removed before the comparison, since a failing QCOMPARE returns early and would otherwise
    // leave the substitution in place for later tests.
    QFont::removeSubstitutions(present);
    QCOMPARE(shown, present);
}

CORVANTIS_WINDOW_TEST_MAIN(tst_Controls)

#include "tst_controls.moc"
