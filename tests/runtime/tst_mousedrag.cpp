// Automatic drag through real mouse sequences: which events the images raise, in which
// order, how a drag ends when the release never comes or a handler ends it, and which
// buttons and images take part.
#include "testform.h"
#include "windowmouse.h"

#include "testmain.h"

#include <QApplication>
#include <QtTest>

using namespace testmouse;

// Each test presses, moves and releases on a fresh TestForm through the testmouse helpers, then
// checks the strings the form appended to its log, whether image 0 still drags, and whether a
// child named DragFeedback still exists.
class tst_MouseDrag : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void gesture_data();
    void gesture();
    void feedbackFollowsThePointer();
    void dragEndsWithoutRelease_data();
    void dragEndsWithoutRelease();
    void handlerEndsTheDrag_data();
    void handlerEndsTheDrag();
    void otherButtonReleasedDuringDrag_data();
    void otherButtonReleasedDuringDrag();

private:
    // A named spot of the form: a control's centre, "background" or "outside".
    QPoint spot(const QString &name) const;
    // Created in init and deleted in cleanup, which Qt Test runs around every test function and
    // every data row, so each row starts with an empty log and no drag in progress.
    TestForm *form = nullptr;
};

void tst_MouseDrag::init()
{
    form = new TestForm;
    form->show();
    // Waits for exposure before any mouse event is sent; a timeout fails the current row.
    QVERIFY(QTest::qWaitForWindowExposed(form));
}

void tst_MouseDrag::cleanup()
{
    delete form;
}

// Returns a point in form coordinates; the three fixed names need no child lookup, "outside" lies
// 40 pixels past the right edge at half height and "above" has a negative y.
QPoint tst_MouseDrag::spot(const QString &name) const
{
    if (name == QLatin1String("background"))
        return QPoint(480, 20);
    if (name == QLatin1String("outside"))
        return QPoint(form->width() + 40, form->height() / 2);
    if (name == QLatin1String("above"))
        return QPoint(50, -30);
    // "Img_1+" is a point of Img_1 off its centre.
    const bool offCentre = name.endsWith(QLatin1Char('+'));
    QWidget *w = form->findChild<QWidget *>(offCentre ? name.chopped(1) : name);
    Q_ASSERT(w);
    // For a child at (100, 50) of size 80 x 60, rect().center() is (39, 29), so the result is
    // (139, 79), and its "+" point is (159, 89).
    return w->mapTo(form, w->rect().center()) + (offCentre ? QPoint(20, 10) : QPoint());
}

// Each row presses at from, moves through every via point in order, releases at to, and must log
// exactly expected: "over N enter|leave|over from Img_M" where N is the image under the pointer
// and Img_M the pressed one, "drop N from Img_M" for the image released on, and "ended M
// dropped|not dropped" raised by the dragged image.
void tst_MouseDrag::gesture_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("via");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("onto another image")
        << "Img_0" << QStringList{"Img_1"} << "Img_1+"
        << QStringList{"over 0 enter from Img_0", "over 0 leave from Img_0",
                       "over 1 enter from Img_0", "over 1 over from Img_0",
                       "drop 1 from Img_0",       "ended 0 dropped"};
    // A press and a release on the same image is a click (tst_imageexchange): no drop.
    QTest::newRow("released on itself without leaving it: a click")
        << "Img_1" << QStringList{} << "Img_1+"
        << QStringList{"over 1 enter from Img_1", "over 1 over from Img_1", "ended 1 not dropped"};
    // Leaving to the background and coming back turns the release point of the click row into a
    // drop on the pressed image itself.
    QTest::newRow("off itself and back: a drop on itself")
        << "Img_1" << QStringList{"background"} << "Img_1+"
        << QStringList{"over 1 enter from Img_1", "over 1 leave from Img_1",
                       "over 1 enter from Img_1", "drop 1 from Img_1", "ended 1 dropped"};
    // Img_0 is entered twice, once on the way across and again after the background, and only that
    // last entry receives the drop.
    QTest::newRow("across others and back")
        << "Img_2" << QStringList{"Img_1", "Img_0", "background"} << "Img_0"
        << QStringList{
               "over 2 enter from Img_2", "over 2 leave from Img_2", "over 1 enter from Img_2",
               "over 1 leave from Img_2", "over 0 enter from Img_2", "over 0 leave from Img_2",
               "over 0 enter from Img_2", "drop 0 from Img_2",       "ended 2 dropped"};
    QTest::newRow("released on the background")
        << "Img_0" << QStringList{} << "background"
        << QStringList{"over 0 enter from Img_0", "over 0 leave from Img_0", "ended 0 not dropped"};
    // Label, button and hidden-image releases end like the background: the last image entered gets
    // a leave and nothing is dropped.
    QTest::newRow("released on a label")
        << "Img_0" << QStringList{"Img_1"} << "Lab"
        << QStringList{"over 0 enter from Img_0", "over 0 leave from Img_0",
                       "over 1 enter from Img_0", "over 1 leave from Img_0", "ended 0 not dropped"};
    QTest::newRow("released on a button")
        << "Img_1" << QStringList{} << "Cmd"
        << QStringList{"over 1 enter from Img_1", "over 1 leave from Img_1", "ended 1 not dropped"};
    QTest::newRow("released where a hidden image lies")
        << "Img_1" << QStringList{} << "Hidden"
        << QStringList{"over 1 enter from Img_1", "over 1 leave from Img_1", "ended 1 not dropped"};
    QTest::newRow("released right of the window")
        << "Img_2" << QStringList{} << "outside"
        << QStringList{"over 2 enter from Img_2", "over 2 leave from Img_2", "ended 2 not dropped"};
    // The move to Img_0+ stays on Img_0 and raises "over"; reaching the point above the top edge
    // raises the leave.
    QTest::newRow("released above the window, over the image's column")
        << "Img_0" << QStringList{"Img_0+"} << "above"
        << QStringList{"over 0 enter from Img_0", "over 0 over from Img_0",
                       "over 0 leave from Img_0", "ended 0 not dropped"};
    // An empty expected list: pressing and moving the image named Manual makes no image log
    // anything.
    QTest::newRow("manual image pressed and moved across the others")
        << "Manual" << QStringList{"Img_1", "Img_2"} << "Img_0" << QStringList{};
}

void tst_MouseDrag::gesture()
{
    QFETCH(QString, from);
    QFETCH(QStringList, via);
    QFETCH(QString, to);
    QFETCH(QStringList, expected);

    QList<QPoint> points;
    for (const QString &v : via)
        points << spot(v);
    Drag(form, spot(from), points, spot(to));
    // QStringList comparison fails on any extra, missing or reordered entry.
    QCOMPARE(form->log, expected);
    QVERIFY(!form->images(0)->isDragging());
    QVERIFY(!form->findChild<QWidget *>(QStringLiteral("DragFeedback")));
}

void tst_MouseDrag::feedbackFollowsThePointer()
{
    // Right button: no drag at all.
    Press(form, spot("Img_0"), Qt::RightButton);
    Release(form, spot("Img_1"), Qt::RightButton);
    QVERIFY(form->log.isEmpty());

    const QPoint press = spot("Img_0") + QPoint(10, 5);
    Press(form, press);
    auto *feedback = form->findChild<QWidget *>(QStringLiteral("DragFeedback"));
    QVERIFY(feedback);
    QVERIFY(feedback->isVisible());
    // Being transparent for mouse events is what lets the childAt check below find the image under
    // the feedback.
    QVERIFY(feedback->testAttribute(Qt::WA_TransparentForMouseEvents));
    // The offset is kept through the move: with a press at (150, 85) and the feedback at (110, 55)
    // it is (40, 30), so a move to (260, 90) must put the feedback at (220, 60).
    const QPoint grabOffset = press - feedback->pos();
    Move(form, spot("Img_1"));
    QCOMPARE(feedback->pos(), spot("Img_1") - grabOffset);
    // The feedback lies over the image and is still not what is found under the pointer.
    QCOMPARE(form->childAt(spot("Img_1")), form->images(1));
    Release(form, spot("Img_1"));
    // The release over Img_1 drops, and the end of the drag from image 0 is the last entry.
    QCOMPARE(form->log.last(), QStringLiteral("ended 0 dropped"));
    QVERIFY(!form->findChild<QWidget *>(QStringLiteral("DragFeedback")));
}

// Each row names a way the held left-button drag is interrupted; no left release is sent before
// the checks.
void tst_MouseDrag::dragEndsWithoutRelease_data()
{
    QTest::addColumn<QString>("interruption");
    QTest::newRow("window hidden") << "hide";
    QTest::newRow("window deactivated") << "deactivate";
    QTest::newRow("another button pressed") << "press";
    QTest::newRow("release lost, pointer moves with no button") << "lost";
}

void tst_MouseDrag::dragEndsWithoutRelease()
{
    QFETCH(QString, interruption);

    Press(form, spot("Img_0"));
    Move(form, spot("Img_1"));
    QVERIFY(form->images(0)->isDragging());
    if (interruption == QLatin1String("hide")) {
        form->hide();
    } else if (interruption == QLatin1String("deactivate")) {
        // sendEvent delivers the deactivation synchronously to the form, without changing real
        // window activation.
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(form, &deactivate);
    } else if (interruption == QLatin1String("press")) {
        Press(form, spot("Img_1"), Qt::RightButton);
    } else {
        // A move reporting no buttons held goes straight to image 0, as if the left release had
        // been lost; its global position lies over Img_1.
        QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), form->mapToGlobal(spot("Img_1")),
                         Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(form->images(0), &move);
    }
    // Each interruption must end the drag at once, without a drop, before any late release.
    QCOMPARE(form->log.last(), QStringLiteral("ended 0 not dropped"));
    QVERIFY(!form->images(0)->isDragging());
    QVERIFY(!form->findChild<QWidget *>(QStringLiteral("DragFeedback")));
    const int events = form->log.size();
    // The late release, if it still comes, raises nothing.
    if (form->isVisible())
        Release(form, spot("Img_1"));
    QCOMPARE(form->log.size(), events);
    QVERIFY(form->log.filter(QRegularExpression("^drop")).isEmpty());
}

// hideAfter names the log entry after which the form hides; expected stops right after that entry
// and closes with "ended 0 not dropped".
void tst_MouseDrag::handlerEndsTheDrag_data()
{
    QTest::addColumn<QString>("hideAfter");
    QTest::addColumn<QStringList>("via");
    QTest::addColumn<QStringList>("expected");
    // Every row drags Img_0 through via to Img_2 and releases there.
    QTest::newRow("leave of the dragged image")
        << "over 0 leave from Img_0" << QStringList{"Img_1"}
        << QStringList{"over 0 enter from Img_0", "over 0 leave from Img_0", "ended 0 not dropped"};
    QTest::newRow("leave of another image")
        << "over 1 leave from Img_0" << QStringList{"Img_1"}
        << QStringList{"over 0 enter from Img_0", "over 0 leave from Img_0",
                       "over 1 enter from Img_0", "over 1 leave from Img_0", "ended 0 not dropped"};
    // The second move, still over Img_1, would raise "over 1 over" if the drag were alive, so its
    // absence shows that later moves are silent too.
    QTest::newRow("enter on another image")
        << "over 1 enter from Img_0" << QStringList{"Img_1", "Img_1+"}
        << QStringList{"over 0 enter from Img_0", "over 0 leave from Img_0",
                       "over 1 enter from Img_0", "ended 0 not dropped"};
}

void tst_MouseDrag::handlerEndsTheDrag()
{
    QFETCH(QString, hideAfter);
    QFETCH(QStringList, via);
    QFETCH(QStringList, expected);

    // The handler hides the window in the middle of a move: that move raises nothing more,
    // and neither do the later moves and the release.
    form->hideAfter = hideAfter;
    QList<QPoint> points;
    for (const QString &v : via)
        points << spot(v);
    Drag(form, spot("Img_0"), points, spot("Img_2"));
    QVERIFY(!form->isVisible());
    QCOMPARE(form->log, expected);
    QVERIFY(!form->images(0)->isDragging());
    QVERIFY(!form->findChild<QWidget *>(QStringLiteral("DragFeedback")));
}

void tst_MouseDrag::otherButtonReleasedDuringDrag_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::addColumn<QString>("releasedAt");
    QTest::newRow("right button, over another image") << Qt::RightButton << "Img_1";
    QTest::newRow("right button, over the dragged image") << Qt::RightButton << "Img_0+";
    QTest::newRow("right button, on the background") << Qt::RightButton << "background";
    QTest::newRow("middle button, over another image") << Qt::MiddleButton << "Img_1";
}

void tst_MouseDrag::otherButtonReleasedDuringDrag()
{
    QFETCH(Qt::MouseButton, button);
    QFETCH(QString, releasedAt);

    // The other button was already down when the left press started the drag; its release
    // neither drops nor ends the drag. The left release does.
    Press(form, spot("Img_0"), button);
    // The left press alone starts the drag here, with no move needed before the check.
    Press(form, spot("Img_0"));
    QVERIFY(form->images(0)->isDragging());
    // Over events raised by this move are allowed; the filter below only looks at drop and ended
    // entries.
    Move(form, spot(releasedAt));
    Release(form, spot(releasedAt), button);
    QVERIFY(form->images(0)->isDragging());
    QVERIFY(form->findChild<QWidget *>(QStringLiteral("DragFeedback")));
    QVERIFY(form->log.filter(QRegularExpression("^(drop|ended)")).isEmpty());
    Move(form, spot("Img_2"));
    Release(form, spot("Img_2"));
    // Exactly one drop and one end, both from the left release over Img_2.
    QCOMPARE(form->log.filter(QRegularExpression("^(drop|ended)")),
             (QStringList{"drop 2 from Img_0", "ended 0 dropped"}));
    QVERIFY(!form->images(0)->isDragging());
}

CORVANTIS_WINDOW_TEST_MAIN(tst_MouseDrag)

#include "tst_mousedrag.moc"
