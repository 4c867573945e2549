// The exchange of images through their accessible press action: which drag events it
// raises, in which order, and how it meets mouse drags, images that do not drag and a
// window that hides.
#include "testform.h"
#include "windowmouse.h"

#include "accessibledrag.h"
#include "testmain.h"

#include <QtTest>

using corvantis::runtime::AccessibleDrag;

class tst_AccessibleDrag : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sequence_data();
    void sequence();

private:
    TestForm *form = nullptr;
};

void tst_AccessibleDrag::init()
{
    form = new TestForm;
    form->show();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

void tst_AccessibleDrag::cleanup()
{
    delete form;
    QVERIFY(!AccessibleDrag::Chosen());
}

// Steps: "act X" is the press action on control X; "press X" and "release X" the mouse
// at the centre of X; "hide" hides the window.
void tst_AccessibleDrag::sequence_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("chosen"); // empty for none

    QTest::newRow("choose") << QStringList{"act Img_0"} << QStringList{} << "Img_0";
    QTest::newRow("choose, then another: the events of a drag onto it")
        << QStringList{"act Img_0", "act Img_2"}
        << QStringList{"over 0 enter from Img_0", "drop 2 from Img_0", "ended 0 dropped"} << "";
    QTest::newRow("the chosen one again lets it go")
        << QStringList{"act Img_1", "act Img_1"} << QStringList{} << "";
    QTest::newRow("an image that does not drag takes no action")
        << QStringList{"act Img_0", "act Manual"} << QStringList{} << "Img_0";
    QTest::newRow("nor does a hidden one") << QStringList{"act Hidden"} << QStringList{} << "";
    QTest::newRow("a mouse press ends the choice")
        << QStringList{"act Img_0", "press Img_1", "release Img_2"}
        << QStringList{"over 1 enter from Img_1", "over 1 leave from Img_1",
                       "over 2 enter from Img_1", "drop 2 from Img_1", "ended 1 dropped"}
        << "";
    QTest::newRow("an action cancels a mouse drag")
        << QStringList{"press Img_1", "act Img_0", "release Img_2"}
        << QStringList{"over 1 enter from Img_1", "ended 1 not dropped"} << "Img_0";
    QTest::newRow("the drag ends the choice, the next action ends the drag")
        << QStringList{"act Img_0", "press Img_1", "act Img_2", "act Img_0"}
        << QStringList{"over 1 enter from Img_1", "ended 1 not dropped", "over 2 enter from Img_2",
                       "drop 0 from Img_2", "ended 2 dropped"}
        << "";
    QTest::newRow("hiding the window ends the choice")
        << QStringList{"act Img_2", "hide"} << QStringList{} << "";
}

void tst_AccessibleDrag::sequence()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, log);
    QFETCH(QString, chosen);

    for (const QString &step : steps) {
        const QString target = step.section(QLatin1Char(' '), 1);
        QWidget *control = target.isEmpty() ? nullptr : form->findChild<QWidget *>(target);
        const QPoint at = control ? control->mapTo(form, control->rect().center()) : QPoint();
        if (step.startsWith(QLatin1String("act ")))
            AccessibleDrag::Press(qobject_cast<corvantis::runtime::ImageBox *>(control));
        else if (step.startsWith(QLatin1String("press ")))
            testmouse::Press(form, at);
        else if (step.startsWith(QLatin1String("release "))) {
            testmouse::Move(form, at);
            testmouse::Release(form, at);
        } else {
            QCOMPARE(step, QStringLiteral("hide"));
            form->hide();
        }
    }
    QCOMPARE(form->log, log);
    QCOMPARE(AccessibleDrag::Chosen() ? AccessibleDrag::Chosen()->objectName() : QString(), chosen);
    for (int i = 0; i < 3; ++i)
        QCOMPARE(form->images(i)->isChosen(), form->images(i)->objectName() == chosen);
}

CORVANTIS_WINDOW_TEST_MAIN(tst_AccessibleDrag)

#include "tst_accessibledrag.moc"
