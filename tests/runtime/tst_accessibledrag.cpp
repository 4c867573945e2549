// The exchange of images through a click or their accessible press action: which drag
// events it raises, in which order, what it announces, and how it meets mouse drags,
// images that do not drag and a window that hides.
#include "testform.h"
#include "windowmouse.h"

#include "accessibledrag.h"
#include "accessibleevents.h"
#include "testmain.h"

#include <QAccessible>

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

// Steps: "act X" is the press action on control X; "press X", "move X" and "release X"
// the left button at the centre of X, "click X" both, "rclick X" and "mclick X" a click of
// the right or middle button; "hide" hides the window.
void tst_AccessibleDrag::sequence_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("chosen");   // empty for none
    QTest::addColumn<QStringList>("said"); // the announcements, in order

    const QString chose0 = QStringLiteral("已选择：卡片 0（第一列）");
    const QString chose1 = QStringLiteral("已选择：卡片 1（第一列）");
    const QString chose2 = QStringLiteral("已选择：卡片 2（第一列）");
    const QString letGo = QStringLiteral("已取消选择");
    const QStringList clicked0{"over 0 enter from Img_0", "ended 0 not dropped"};
    const QStringList clicked2{"over 2 enter from Img_2", "ended 2 not dropped"};
    const QStringList exchange0to2{"over 0 enter from Img_0", "drop 2 from Img_0",
                                   "ended 0 dropped"};

    QTest::newRow("choose") << QStringList{"act Img_0"} << QStringList{} << "Img_0"
                            << QStringList{chose0};
    QTest::newRow("choose, then another: the events of a drag onto it")
        << QStringList{"act Img_0", "act Img_2"} << exchange0to2 << "" << QStringList{chose0};
    QTest::newRow("the chosen one again lets it go")
        << QStringList{"act Img_1", "act Img_1"} << QStringList{} << ""
        << QStringList{chose1, letGo};
    QTest::newRow("an image that does not drag takes no action")
        << QStringList{"act Img_0", "act Manual"} << QStringList{} << "Img_0"
        << QStringList{chose0};
    QTest::newRow("nor does a hidden one")
        << QStringList{"act Hidden"} << QStringList{} << "" << QStringList{};
    QTest::newRow("a mouse drag ends the choice")
        << QStringList{"act Img_0", "press Img_1", "release Img_2"}
        << QStringList{"over 1 enter from Img_1", "over 1 leave from Img_1",
                       "over 2 enter from Img_1", "drop 2 from Img_1", "ended 1 dropped"}
        << "" << QStringList{chose0, letGo};
    QTest::newRow("an action cancels a mouse drag")
        << QStringList{"press Img_1", "act Img_0", "release Img_2"}
        << QStringList{"over 1 enter from Img_1", "ended 1 not dropped"} << "Img_0"
        << QStringList{chose0};
    QTest::newRow("the drag ends the choice, the next action ends the drag")
        << QStringList{"act Img_0", "press Img_1", "move background", "act Img_2", "act Img_0"}
        << QStringList{"over 1 enter from Img_1", "over 1 leave from Img_1", "ended 1 not dropped",
                       "over 2 enter from Img_2", "drop 0 from Img_2",       "ended 2 dropped"}
        << "" << QStringList{chose0, letGo, chose2};
    // Until the pointer leaves the pressed image, the press may still be a click.
    QTest::newRow("a press that has not left its image keeps the choice")
        << QStringList{"act Img_0", "press Img_1", "act Img_2"}
        << QStringList{"over 1 enter from Img_1", "ended 1 not dropped"} + exchange0to2 << ""
        << QStringList{chose0};
    QTest::newRow("hiding the window ends the choice, unannounced")
        << QStringList{"act Img_2", "hide"} << QStringList{} << "" << QStringList{chose2};

    QTest::newRow("a click chooses")
        << QStringList{"click Img_0"} << clicked0 << "Img_0" << QStringList{chose0};
    QTest::newRow("a click, then a click on another: the events of a drag onto it")
        << QStringList{"click Img_0", "click Img_2"} << clicked0 + clicked2 + exchange0to2 << ""
        << QStringList{chose0};
    QTest::newRow("a click on the chosen one lets it go")
        << QStringList{"click Img_0", "click Img_0"} << clicked0 + clicked0 << ""
        << QStringList{chose0, letGo};
    QTest::newRow("the action, then a click")
        << QStringList{"act Img_0", "click Img_2"} << clicked2 + exchange0to2 << ""
        << QStringList{chose0};
    QTest::newRow("a click on an image that does not drag does nothing")
        << QStringList{"click Img_0", "click Manual"} << clicked0 << "Img_0" << QStringList{chose0};
    QTest::newRow("right and middle clicks do nothing")
        << QStringList{"rclick Img_0", "mclick Img_1", "act Img_2", "rclick Img_2", "mclick Img_0"}
        << QStringList{} << "Img_2" << QStringList{chose2};
}

void tst_AccessibleDrag::sequence()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, log);
    QFETCH(QString, chosen);
    QFETCH(QStringList, said);

    for (int i = 0; i < 3; ++i) {
        form->images(i)->setAccessibleName(QStringLiteral("卡片 %1").arg(i));
        form->images(i)->setAccessibleDescription(QStringLiteral("第一列"));
    }
    AccessibleEventRecorder recorder;
    for (const QString &step : steps) {
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        const QString target = step.section(QLatin1Char(' '), 1);
        QWidget *control =
            target == QLatin1String("background") ? form : form->findChild<QWidget *>(target);
        const QPoint at = target == QLatin1String("background") ? QPoint(20, 280)
                          : control ? control->mapTo(form, control->rect().center())
                                    : QPoint();
        if (verb == QLatin1String("act")) {
            AccessibleDrag::Press(qobject_cast<corvantis::runtime::ImageBox *>(control));
        } else if (verb == QLatin1String("press")) {
            testmouse::Press(form, at);
        } else if (verb == QLatin1String("move")) {
            testmouse::Move(form, at);
        } else if (verb == QLatin1String("release")) {
            testmouse::Move(form, at);
            testmouse::Release(form, at);
        } else if (verb.endsWith(QLatin1String("click"))) {
            const Qt::MouseButton button = verb == QLatin1String("rclick")   ? Qt::RightButton
                                           : verb == QLatin1String("mclick") ? Qt::MiddleButton
                                                                             : Qt::LeftButton;
            testmouse::Press(form, at, button);
            testmouse::Release(form, at, button);
        } else {
            QCOMPARE(step, QStringLiteral("hide"));
            form->hide();
        }
    }
    QCOMPARE(form->log, log);
    QCOMPARE(AccessibleDrag::Chosen() ? AccessibleDrag::Chosen()->objectName() : QString(), chosen);
    for (int i = 0; i < 3; ++i) {
        corvantis::runtime::ImageBox *image = form->images(i);
        const bool isChosen = image->objectName() == chosen;
        QCOMPARE(image->isChosen(), isChosen);
        // Readers that do not read the selected state hear it at the head of the description.
        QCOMPARE(QAccessible::queryAccessibleInterface(image)->text(QAccessible::Description),
                 QString(isChosen ? QStringLiteral("已选择，第一列") : QStringLiteral("第一列")));
    }
    QCOMPARE(recorder.announcements, said);
}

CORVANTIS_WINDOW_TEST_MAIN(tst_AccessibleDrag)

#include "tst_accessibledrag.moc"
