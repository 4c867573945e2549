// The rules of the exchange, through all three of its inputs (a click, the accessible press
// action, the keys of a focused image) and against mouse drags: which drag events it raises,
// in which order, what it announces and tells assistive tools, and how it meets images that
// do not drag, a second window, a window that hides and a window that covers an image; and
// the outline and the description that show the choice.
#include "testform.h"
#include "windowmouse.h"

#include "accessibleevents.h"
#include "imageexchange.h"
#include "screenshots.h"
#include "testmain.h"

#include <QAccessible>
#include <QtTest>

using corvantis::runtime::ImageBox;
using corvantis::runtime::ImageExchange;

namespace {

ImageExchange &Exchange()
{
    return ImageExchange::Instance();
}

} // namespace

class tst_ImageExchange : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void sequence_data();
    void sequence();

private:
    // A shown TestForm with one more draggable image, "Blank", that has no picture and no
    // name; its images 0 to 2 are named "卡片 0" to "卡片 2" and described as "第一列". What
    // the screen shows at each of its images before anything is chosen goes into plain.
    TestForm *openForm();
    // Runs one step of the table (see sequence_data()).
    void run(const QString &step);

    TestForm *form = nullptr;
    TestForm *other = nullptr; // a second window, opened for the rows that name it
    // A window that comes up over an image without taking the activation, as a notification
    // of another program does.
    std::unique_ptr<QWidget> cover;
    QHash<ImageBox *, QImage> plain;
};

TestForm *tst_ImageExchange::openForm()
{
    auto *opened = new TestForm;
    new ImageBox({QStringLiteral("Blank"),
                  {4350, 3900, 900, 450},
                  QString(),
                  true,
                  corvantis::runtime::DragMode::Automatic},
                 opened);
    for (int i = 0; i < 3; ++i) {
        opened->images(i)->setAccessibleName(QStringLiteral("卡片 %1").arg(i));
        opened->images(i)->setAccessibleDescription(QStringLiteral("第一列"));
    }
    opened->applyTabOrder();
    opened->show();
    if (!QTest::qWaitForWindowActive(opened))
        return opened;
    for (ImageBox *image : opened->findChildren<ImageBox *>())
        plain.insert(image, Shown(opened, QRect(image->mapTo(opened, QPoint()), image->size())));
    return opened;
}

void tst_ImageExchange::init()
{
    form = openForm();
    QVERIFY(QTest::qWaitForWindowActive(form));
}

void tst_ImageExchange::cleanup()
{
    cover.reset();
    delete other;
    other = nullptr;
    delete form;
    plain.clear();
    QVERIFY(!Exchange().chosen());
}

// Steps: "act X" is the press action on control X, "act other/X" on control X of a second
// window; "do <action> X" another of X's accessible actions ("setFocus", "toggle" or an
// unknown name); "press X", "move X" and "release X" the left button at the centre of X
// ("move background" to the window's background), "up X" a release there with no move
// before it, "click X" a press and a release, "dclick X" a double-click, "rclick X" and
// "mclick X" a click of the right or middle button; "cover X" puts a small window over the
// centre of X that does not take the activation; "tab" is the Tab key and "key K" the key K (Space,
// Return, Enter, Escape, Right) to the window, which gives them to its focus; "held Space" is Space
// pressed, repeated three times as a held key repeats, and released; "hide" hides the window. The
// log holds the events of both windows, the second one's behind "other/".
void tst_ImageExchange::sequence_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QString>("chosen");    // empty for none
    QTest::addColumn<QStringList>("said");  // the announcements, in order
    QTest::addColumn<QStringList>("heard"); // the images' accessibility events, in order

    const QString chose0 = QStringLiteral("已选择：卡片 0（第一列）");
    const QString chose1 = QStringLiteral("已选择：卡片 1（第一列）");
    const QString chose2 = QStringLiteral("已选择：卡片 2（第一列）");
    const QString letGo = QStringLiteral("已取消选择");
    const QStringList clicked0{"over 0 enter from Img_0", "ended 0 not dropped"};
    const QStringList clicked2{"over 2 enter from Img_2", "ended 2 not dropped"};
    const QStringList exchange0to2{"over 0 enter from Img_0", "drop 2 from Img_0",
                                   "ended 0 dropped"};
    const QStringList exchange0to1{"over 0 enter from Img_0", "drop 1 from Img_0",
                                   "ended 0 dropped"};
    // What assistive tools hear of an image chosen and let go: the selected state, the
    // selection, and the description that starts with "已选择，" while it is chosen.
    const auto choose = [](const QString &image) {
        return QStringList{image + ":selected", image + ":selection+", image + ":description"};
    };
    const auto release = [](const QString &image) {
        return QStringList{image + ":unselected", image + ":selection-", image + ":description"};
    };
    const QStringList none;

    QTest::newRow("choose") << QStringList{"act Img_0"} << none << "Img_0" << QStringList{chose0}
                            << choose("Img_0");
    QTest::newRow("choose, then another: the events of a drag onto it")
        << QStringList{"act Img_0", "act Img_2"} << exchange0to2 << "" << QStringList{chose0}
        << choose("Img_0") + release("Img_0");
    QTest::newRow("the chosen one again lets it go")
        << QStringList{"act Img_1", "act Img_1"} << none << "" << QStringList{chose1, letGo}
        << choose("Img_1") + release("Img_1");
    QTest::newRow("an image that does not drag takes no action")
        << QStringList{"act Img_0", "act Manual"} << none << "Img_0" << QStringList{chose0}
        << choose("Img_0");
    QTest::newRow("nor does a hidden one")
        << QStringList{"act Hidden"} << none << "" << none << none;
    QTest::newRow("only the press action chooses")
        << QStringList{"do setFocus Img_1", "do toggle Img_1", "do unknown Img_1"} << none << ""
        << none << none;
    QTest::newRow("nor do the others exchange with the chosen image")
        << QStringList{"act Img_0", "do setFocus Img_2", "do toggle Img_2", "do unknown Img_0"}
        << none << "Img_0" << QStringList{chose0} << choose("Img_0");
    QTest::newRow("a mouse drag ends the choice")
        << QStringList{"act Img_0", "press Img_1", "release Img_2"}
        << QStringList{"over 1 enter from Img_1", "over 1 leave from Img_1",
                       "over 2 enter from Img_1", "drop 2 from Img_1", "ended 1 dropped"}
        << "" << QStringList{chose0, letGo} << choose("Img_0") + release("Img_0");
    QTest::newRow("an action cancels a mouse drag")
        << QStringList{"press Img_1", "act Img_0", "release Img_2"}
        << QStringList{"over 1 enter from Img_1", "ended 1 not dropped"} << "Img_0"
        << QStringList{chose0} << choose("Img_0");
    QTest::newRow("the drag ends the choice, the next action ends the drag")
        << QStringList{"act Img_0", "press Img_1", "move background", "act Img_2", "act Img_0"}
        << QStringList{"over 1 enter from Img_1", "over 1 leave from Img_1", "ended 1 not dropped",
                       "over 2 enter from Img_2", "drop 0 from Img_2",       "ended 2 dropped"}
        << "" << QStringList{chose0, letGo, chose2}
        << choose("Img_0") + release("Img_0") + choose("Img_2") + release("Img_2");
    // Until the pointer leaves the pressed image, the press may still be a click.
    QTest::newRow("a press that has not left its image keeps the choice")
        << QStringList{"act Img_0", "press Img_1", "act Img_2"}
        << QStringList{"over 1 enter from Img_1", "ended 1 not dropped"} + exchange0to2 << ""
        << QStringList{chose0} << choose("Img_0") + release("Img_0");
    QTest::newRow("hiding the window ends the choice, unannounced")
        << QStringList{"act Img_2", "hide"} << none << "" << QStringList{chose2}
        << choose("Img_2") + release("Img_2");
    QTest::newRow("an image of another window takes the choice over, with no events")
        << QStringList{"act Img_0", "act other/Img_1"} << none << "other/Img_1"
        << QStringList{chose0, chose1} << choose("Img_0") + release("Img_0") + choose("Img_1");
    QTest::newRow("and back: no exchange across windows")
        << QStringList{"act other/Img_1", "act Img_2"} << none << "Img_2"
        << QStringList{chose1, chose2} << choose("Img_1") + release("Img_1") + choose("Img_2");
    QTest::newRow("an image without a picture is outlined while chosen")
        << QStringList{"act Blank"} << none << "Blank" << QStringList{QStringLiteral("已选择：")}
        << none; // "Blank" is not one of the images heard here

    QTest::newRow("a click chooses") << QStringList{"click Img_0"} << clicked0 << "Img_0"
                                     << QStringList{chose0} << choose("Img_0");
    QTest::newRow("a click, then a click on another: the events of a drag onto it")
        << QStringList{"click Img_0", "click Img_2"} << clicked0 + clicked2 + exchange0to2 << ""
        << QStringList{chose0} << choose("Img_0") + release("Img_0");
    QTest::newRow("a click on the chosen one lets it go")
        << QStringList{"click Img_0", "click Img_0"} << clicked0 + clicked0 << ""
        << QStringList{chose0, letGo} << choose("Img_0") + release("Img_0");
    QTest::newRow("the action, then a click")
        << QStringList{"act Img_0", "click Img_2"} << clicked2 + exchange0to2 << ""
        << QStringList{chose0} << choose("Img_0") + release("Img_0");
    QTest::newRow("a click, then the action")
        << QStringList{"click Img_2", "act Img_0"}
        << clicked2 + QStringList{"over 2 enter from Img_2", "drop 0 from Img_2", "ended 2 dropped"}
        << "" << QStringList{chose2} << choose("Img_2") + release("Img_2");
    QTest::newRow("a click on an image that does not drag does nothing")
        << QStringList{"click Img_0", "click Manual"} << clicked0 << "Img_0" << QStringList{chose0}
        << choose("Img_0");
    QTest::newRow("right and middle clicks do nothing")
        << QStringList{"rclick Img_0", "mclick Img_1", "act Img_2", "rclick Img_2", "mclick Img_0"}
        << none << "Img_2" << QStringList{chose2} << choose("Img_2");
    QTest::newRow("a double-click is two clicks")
        << QStringList{"dclick Img_1"}
        << QStringList{"over 1 enter from Img_1", "ended 1 not dropped", "over 1 enter from Img_1",
                       "ended 1 not dropped"}
        << "" << QStringList{chose1, letGo} << choose("Img_1") + release("Img_1");
    QTest::newRow("a double-click on another after a click: exchange, then choose")
        << QStringList{"click Img_0", "dclick Img_2"}
        << clicked0 + clicked2 + exchange0to2 + clicked2 << "Img_2" << QStringList{chose0, chose2}
        << choose("Img_0") + release("Img_0") + choose("Img_2");
    QTest::newRow("off the image and back is a drag onto itself, and it ends the choice")
        << QStringList{"act Img_2", "press Img_1", "move background", "release Img_1"}
        << QStringList{"over 1 enter from Img_1", "over 1 leave from Img_1",
                       "over 1 enter from Img_1", "drop 1 from Img_1", "ended 1 dropped"}
        << "" << QStringList{chose2, letGo} << choose("Img_2") + release("Img_2");
    // The window system sends no move when a window appears under a still pointer.
    QTest::newRow("a release over another window is not a click on the image below")
        << QStringList{"press Img_1", "cover Img_1", "up Img_1"}
        << QStringList{"over 1 enter from Img_1", "ended 1 not dropped"} << "" << none << none;

    // The keys of the focused image: Tab reaches the group on its first image.
    QTest::newRow("Space chooses the focused image")
        << QStringList{"tab", "key Space"} << none << "Img_0" << QStringList{chose0}
        << QStringList{"Img_0:focus"} + choose("Img_0");
    QTest::newRow("Space on another exchanges, the focus stays")
        << QStringList{"tab", "key Space", "key Right", "key Space"} << exchange0to1 << ""
        << QStringList{chose0}
        << QStringList{"Img_0:focus"} + choose("Img_0") + QStringList{"Img_1:focus"} +
               release("Img_0");
    QTest::newRow("Enter and Return act as Space")
        << QStringList{"tab", "key Return", "key Right", "key Right", "key Enter"} << exchange0to2
        << "" << QStringList{chose0}
        << QStringList{"Img_0:focus"} + choose("Img_0") +
               QStringList{"Img_1:focus", "Img_2:focus"} + release("Img_0");
    QTest::newRow("Space on the chosen image lets it go")
        << QStringList{"tab", "key Space", "key Space"} << none << "" << QStringList{chose0, letGo}
        << QStringList{"Img_0:focus"} + choose("Img_0") + release("Img_0");
    QTest::newRow("Escape lets it go")
        << QStringList{"tab", "key Right", "key Space", "key Left", "key Escape"} << none << ""
        << QStringList{chose1, letGo}
        << QStringList{"Img_0:focus", "Img_1:focus"} + choose("Img_1") +
               QStringList{"Img_0:focus"} + release("Img_1");
    QTest::newRow("Escape with nothing chosen does nothing")
        << QStringList{"tab", "key Escape"} << none << "" << none << QStringList{"Img_0:focus"};
    QTest::newRow("a held Space acts once")
        << QStringList{"tab", "held Space"} << none << "Img_0" << QStringList{chose0}
        << QStringList{"Img_0:focus"} + choose("Img_0");
    QTest::newRow("a key, then a click")
        << QStringList{"tab", "key Space", "click Img_2"} << clicked2 + exchange0to2 << ""
        << QStringList{chose0} << QStringList{"Img_0:focus"} + choose("Img_0") + release("Img_0");
    QTest::newRow("a click, then a key")
        << QStringList{"click Img_2", "tab", "key Space"}
        << clicked2 + QStringList{"over 2 enter from Img_2", "drop 0 from Img_2", "ended 2 dropped"}
        << "" << QStringList{chose2}
        << choose("Img_2") + QStringList{"Img_0:focus"} + release("Img_2");
    QTest::newRow("a key during a mouse drag cancels the drag")
        << QStringList{"tab", "press Img_1", "key Space", "release Img_2"}
        << QStringList{"over 1 enter from Img_1", "ended 1 not dropped"} << "Img_0"
        << QStringList{chose0} << QStringList{"Img_0:focus"} + choose("Img_0");
    QTest::newRow("a mouse drag ends a choice made by key")
        << QStringList{"tab", "key Space", "press Img_1", "release Img_2"}
        << QStringList{"over 1 enter from Img_1", "over 1 leave from Img_1",
                       "over 2 enter from Img_1", "drop 2 from Img_1", "ended 1 dropped"}
        << "" << QStringList{chose0, letGo}
        << QStringList{"Img_0:focus"} + choose("Img_0") + release("Img_0");
}

void tst_ImageExchange::run(const QString &step)
{
    const QString verb = step.section(QLatin1Char(' '), 0, 0);
    QString target = step.section(QLatin1Char(' '), -1);
    TestForm *window = form;
    if (target.startsWith(QLatin1String("other/"))) {
        window = other;
        target = target.mid(6);
    }
    QWidget *control = window->findChild<QWidget *>(target);
    const QPoint at = target == QLatin1String("background") ? QPoint(20, 280)
                      : control                             ? testmouse::CentreOf(control)
                                                            : QPoint();
    if (verb == QLatin1String("act")) {
        Exchange().pressAction(qobject_cast<ImageBox *>(control));
    } else if (verb == QLatin1String("do")) {
        const QString name = step.section(QLatin1Char(' '), 1, 1);
        const QString action =
            name == QLatin1String("setFocus") ? QAccessibleActionInterface::setFocusAction()
            : name == QLatin1String("toggle") ? QAccessibleActionInterface::toggleAction()
                                              : name;
        QAccessible::queryAccessibleInterface(control)->actionInterface()->doAction(action);
    } else if (verb == QLatin1String("press")) {
        testmouse::Press(form, at);
    } else if (verb == QLatin1String("move")) {
        testmouse::Move(form, at);
    } else if (verb == QLatin1String("release")) {
        testmouse::Move(form, at);
        testmouse::Release(form, at);
    } else if (verb == QLatin1String("up")) {
        testmouse::Release(form, at);
    } else if (verb == QLatin1String("dclick")) {
        QTest::mouseDClick(form->windowHandle(), Qt::LeftButton, {}, at);
    } else if (verb.endsWith(QLatin1String("click"))) {
        const Qt::MouseButton button = verb == QLatin1String("rclick")   ? Qt::RightButton
                                       : verb == QLatin1String("mclick") ? Qt::MiddleButton
                                                                         : Qt::LeftButton;
        testmouse::Press(form, at, button);
        testmouse::Release(form, at, button);
    } else if (verb == QLatin1String("cover")) {
        cover.reset(new QWidget(nullptr, Qt::ToolTip));
        cover->setGeometry(QRect(form->mapToGlobal(at) - QPoint(10, 10), QSize(40, 40)));
        cover->show();
        QTRY_COMPARE(QApplication::topLevelAt(form->mapToGlobal(at)), cover.get());
        QVERIFY(form->isActiveWindow());
    } else if (verb == QLatin1String("tab")) {
        QTest::keyClick(form->windowHandle(), Qt::Key_Tab);
    } else if (verb == QLatin1String("key")) {
        static const QHash<QString, Qt::Key> keys{
            {"Space", Qt::Key_Space},   {"Return", Qt::Key_Return}, {"Enter", Qt::Key_Enter},
            {"Escape", Qt::Key_Escape}, {"Right", Qt::Key_Right},   {"Left", Qt::Key_Left}};
        QVERIFY2(keys.contains(target), qPrintable(step));
        QTest::keyClick(form->windowHandle(), keys.value(target));
    } else if (verb == QLatin1String("held")) {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        for (int i = 0; i < 4; ++i) {
            QKeyEvent down(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "),
                           i > 0);
            QApplication::sendEvent(focus, &down);
        }
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
        QApplication::sendEvent(focus, &up);
    } else {
        QCOMPARE(step, QStringLiteral("hide"));
        form->hide();
    }
}

void tst_ImageExchange::sequence()
{
    QFETCH(QStringList, steps);
    QFETCH(QStringList, log);
    QFETCH(QString, chosen);
    QFETCH(QStringList, said);
    QFETCH(QStringList, heard);

    // The second window names its images as it is built: before anything is heard.
    if (!steps.filter(QStringLiteral("other/")).isEmpty())
        other = openForm();
    AccessibleEventRecorder recorder;
    for (const QString &step : steps) {
        run(step);
        if (QTest::currentTestFailed())
            return;
    }
    QStringList seen = form->log;
    if (other) {
        for (const QString &line : other->log)
            seen << QStringLiteral("other/") + line;
    }
    QCOMPARE(seen, log);
    const auto nameOf = [this](const ImageBox *image) {
        if (!image)
            return QString();
        return (image->window() == other ? QStringLiteral("other/") : QString()) +
               image->objectName();
    };
    QCOMPARE(nameOf(Exchange().chosen()), chosen);
    // Every image says whether it is chosen, also at the head of its description for the
    // readers that do not read the selected state, and a shown one draws its outline just
    // then.
    for (auto it = plain.cbegin(); it != plain.cend(); ++it) {
        ImageBox *image = it.key();
        const bool isChosen = nameOf(image) == chosen;
        QCOMPARE(image->isChosen(), isChosen);
        QCOMPARE(QAccessible::queryAccessibleInterface(image)->text(QAccessible::Description),
                 (isChosen ? QStringLiteral("已选择，") : QString()) +
                     image->accessibleDescription());
        if (image->isVisible()) {
            const QRect area(image->mapTo(image->window(), QPoint()), image->size());
            QCOMPARE(OutlineRing(Shown(image->window(), area), QRect(QPoint(), area.size()),
                                 it.value().convertToFormat(QImage::Format_ARGB32)),
                     isChosen ? "outline" : "picture");
        }
    }
    QCOMPARE(recorder.announcements, said);
    QCOMPARE(recorder.events.filter(QRegularExpression(QStringLiteral("^Img_"))), heard);
}

CORVANTIS_WINDOW_TEST_MAIN(tst_ImageExchange)

#include "tst_imageexchange.moc"
