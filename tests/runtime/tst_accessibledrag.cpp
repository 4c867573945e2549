// The exchange of images through a click or their accessible press action: which drag
// events it raises, in which order, what it announces, and how it meets mouse drags,
// images that do not drag, a second window and a window that hides; and the outline and
// the description that show the choice.
#include "testform.h"
#include "windowmouse.h"

#include "accessibledrag.h"
#include "accessibleevents.h"
#include "testmain.h"

#include <QAccessible>
#include <QtTest>

using corvantis::runtime::AccessibleDrag;
using corvantis::runtime::ImageBox;

namespace {

// The outline that a chosen image draws inside its rectangle, in pixels.
constexpr int kOutlineWidth = 4;

// The window as the screen shows it within area (in its own coordinates), once pending paints
// are done.
QImage Shown(QWidget *window, const QRect &area)
{
    QCoreApplication::processEvents();
    return window->screen()
        ->grabWindow(window->winId(), area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

// How the ring of kOutlineWidth pixels inside an image looks now against plain, the same
// place while nothing was chosen: "plain" when unchanged, "outline" when it is all one colour
// that differs from plain at every pixel, "mixed" otherwise.
QString Ring(const QImage &now, const QImage &plain)
{
    bool same = true;
    bool differsEverywhere = true;
    const QRgb first = now.pixel(0, 0);
    bool oneColour = true;
    for (int y = 0; y < now.height(); ++y) {
        for (int x = 0; x < now.width(); ++x) {
            if (x >= kOutlineWidth && x < now.width() - kOutlineWidth && y >= kOutlineWidth &&
                y < now.height() - kOutlineWidth)
                continue;
            same = same && now.pixel(x, y) == plain.pixel(x, y);
            differsEverywhere = differsEverywhere && now.pixel(x, y) != plain.pixel(x, y);
            oneColour = oneColour && now.pixel(x, y) == first;
        }
    }
    if (same)
        return QStringLiteral("plain");
    return oneColour && differsEverywhere ? QStringLiteral("outline") : QStringLiteral("mixed");
}

} // namespace

class tst_AccessibleDrag : public QObject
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

    TestForm *form = nullptr;
    TestForm *other = nullptr; // a second window, opened by the first step that names it
    QHash<ImageBox *, QImage> plain;
};

TestForm *tst_AccessibleDrag::openForm()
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
    opened->show();
    if (!QTest::qWaitForWindowExposed(opened))
        return opened;
    for (ImageBox *image : opened->findChildren<ImageBox *>())
        plain.insert(image, Shown(opened, image->geometry()));
    return opened;
}

void tst_AccessibleDrag::init()
{
    form = openForm();
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

void tst_AccessibleDrag::cleanup()
{
    delete other;
    other = nullptr;
    delete form;
    plain.clear();
    QVERIFY(!AccessibleDrag::Chosen());
}

// Steps: "act X" is the press action on control X, "act other/X" on control X of a second
// window; "press X", "move X" and "release X" the left button at the centre of X ("move
// background" to the window's background), "click X" both, "rclick X" and "mclick X" a
// click of the right or middle button; "hide" hides the window. The log holds the events
// of both windows, the second one's behind "other/".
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
    QTest::newRow("an image of another window takes the choice over, with no events")
        << QStringList{"act Img_0", "act other/Img_1"} << QStringList{} << "other/Img_1"
        << QStringList{chose0, chose1};
    QTest::newRow("and back: no exchange across windows")
        << QStringList{"act other/Img_1", "act Img_2"} << QStringList{} << "Img_2"
        << QStringList{chose1, chose2};
    QTest::newRow("an image without a picture is outlined while chosen")
        << QStringList{"act Blank"} << QStringList{} << "Blank"
        << QStringList{QStringLiteral("已选择：")};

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

    AccessibleEventRecorder recorder;
    for (const QString &step : steps) {
        const QString verb = step.section(QLatin1Char(' '), 0, 0);
        QString target = step.section(QLatin1Char(' '), 1);
        TestForm *window = form;
        if (target.startsWith(QLatin1String("other/"))) {
            if (!other)
                other = openForm();
            window = other;
            target = target.mid(6);
        }
        QWidget *control = target.isEmpty() ? nullptr : window->findChild<QWidget *>(target);
        const QPoint at = target == QLatin1String("background") ? QPoint(20, 280)
                          : control ? control->mapTo(control->window(), control->rect().center())
                                    : QPoint();
        if (verb == QLatin1String("act")) {
            AccessibleDrag::Press(qobject_cast<ImageBox *>(control));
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
    QCOMPARE(nameOf(AccessibleDrag::Chosen()), chosen);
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
        if (image->isVisible())
            QCOMPARE(Ring(Shown(image->window(), image->geometry()), it.value()),
                     isChosen ? "outline" : "plain");
    }
    QCOMPARE(recorder.announcements, said);
}

CORVANTIS_WINDOW_TEST_MAIN(tst_AccessibleDrag)

#include "tst_accessibledrag.moc"
