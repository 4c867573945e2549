// A long seeded random sequence of real mouse and key events through the live main window:
// presses, moves and releases anywhere in and outside it, interrupted drags, double
// clicks, the four buttons (answering the advice box) and the information windows
// opening and closing over the cards, mixed with clicks on the cards, the cards' accessible
// press action as assistive tools invoke it, and the keys of the keyboard route (Tab,
// Shift+Tab, the arrows, Space, Enter and Escape) sent to whichever window is active. After
// every event the board must still be a permutation shown by the cards, one event may
// change at most two cards, a release over an information window changes none, and once the
// button is up no drag may be left running or the tracking disarmed. At most one card is
// chosen, never while a mouse drag runs that has left its card (until then it may still be
// a click), and a card is outlined on screen and selected for assistive tools exactly while
// it is chosen. While the board has the keyboard focus, exactly one card has it, the one
// that takes Tab, and the focus ring is drawn around that card and nowhere else.
//
// The outlines and the focus ring are read from the screen after every event only on the
// cards whose look the event could have changed (a new picture, the choice or the focus
// coming or going, the drag feedback moving off them), against the card pictures and the
// window as they were at the start; every card is read again every kFullCheckEvery events
// and at the end.
//
// CORVANTIS_FUZZ_SEED and CORVANTIS_FUZZ_EVENTS replay or lengthen a run; a failure
// prints the seed and the step.
#include "facts.h"
#include "form1fixture.h"
#include "imageexchange.h"
#include "imagegroup.h"
#include "screenshots.h"
#include "testmain.h"
#include "urlrecorder.h"
#include "windowmouse.h"

#include <QAccessible>
#include <QApplication>
#include <QMessageBox>
#include <QRandomGenerator>
#include <QtTest>

using namespace corvantis;

class tst_EventFuzz : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void randomMouseInput();

private:
    QPoint randomPoint();
    void step();
    QString checkInvariants(const QList<int> &before) const;
    // every: read the outline of every card, not only of those the event could have changed.
    QString checkChoice(const QList<int> &before, bool every);
    // The keyboard focus on the board and the focus ring; every as for checkChoice.
    QString checkFocus(bool every);
    // The focused card, or nullptr when the board does not have the focus.
    runtime::ImageBox *focusedCard() const;
    QList<int> board() const;
    QList<QWidget *> infoWindows() const;
    // True when an information window covers the point of Form1.
    bool covered(QPoint pos) const;

    Form1Fixture f;
    // The cards, and the picture of every item as the cards showed them at the start.
    runtime::ImageBox *cards[20] = {};
    QImage itemPictures[20];
    // What the last check left unread: the chosen card and the drag feedback's rectangle.
    const runtime::ImageBox *lastChosen = nullptr;
    QRect lastCovered;
    // The window at the start, with no focus ring; the card the last check saw focused.
    QImage startShot;
    const runtime::ImageBox *lastFocused = nullptr;
    static constexpr int kFullCheckEvery = 64;
    QRandomGenerator random;
    // Swallows the About window's links so that no browser or mail program starts.
    UrlRecorder urls;
    bool leftDown = false;
    // The last step released the button over an information window.
    bool releasedCovered = false;
    int coveredReleases = 0;
    int boxesAnswered = 0;
    int blockedChanges = 0;
    // The last step was a press action; counts of them, and of the exchanges they made.
    bool pressedAction = false;
    int actions = 0;
    int actionSwaps = 0;
    // The same for clicks on a card (a press and a release at one point of it).
    bool clickedCard = false;
    int cardClicks = 0;
    int clickSwaps = 0;
    // The same for keys, and the keys that reached a card.
    bool pressedKey = false;
    int keys = 0;
    int keysOnCards = 0;
    int keySwaps = 0;
};

void tst_EventFuzz::initTestCase()
{
    // Every advice box, however it was opened: while it is open, input to the main window
    // changes nothing.
    runtime::MessageBox::SetAnswererForTests([this](QMessageBox *box) {
        const QList<int> before = board();
        for (int i = 0; i < 4; ++i) {
            testmouse::Press(f.form, randomPoint());
            testmouse::Move(f.form, randomPoint());
            testmouse::Release(f.form, randomPoint());
            f.pressAction(random.bounded(20));
        }
        if (board() != before || runtime::ImageExchange::Instance().chosen())
            ++blockedChanges;
        ++boxesAnswered;
        box->accept();
    });
    QVERIFY(f.open());
    startShot = f.shown();
    for (int s = 0; s < 20; ++s) {
        cards[s] = f.card(s);
        itemPictures[s] =
            cards[s]->picture().pixmap.toImage().convertToFormat(QImage::Format_ARGB32);
    }
}

void tst_EventFuzz::cleanupTestCase()
{
    for (QWidget *w : infoWindows())
        w->close();
    f.close();
    AnswerUnexpectedBoxes();
}

QList<int> tst_EventFuzz::board() const
{
    QList<int> items;
    for (Int16 item : f.form->state().Board.SlotItem)
        items << item;
    return items;
}

QList<QWidget *> tst_EventFuzz::infoWindows() const
{
    QList<QWidget *> windows;
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != f.form && w->isVisible() && !qobject_cast<QMessageBox *>(w) &&
            !w->testAttribute(Qt::WA_TransparentForMouseEvents) && w->isWindow() &&
            w->windowType() != Qt::ToolTip)
            windows << w;
    }
    return windows;
}

bool tst_EventFuzz::covered(QPoint pos) const
{
    const QPoint global = f.form->mapToGlobal(pos);
    const QList<QWidget *> windows = infoWindows();
    return std::any_of(windows.begin(), windows.end(),
                       [&](QWidget *w) { return w->frameGeometry().contains(global); });
}

QPoint tst_EventFuzz::randomPoint()
{
    static const char *const kControls[] = {"CmdCount", "CmdJob", "CmdZhonggao", "CmdCopyright"};
    switch (random.bounded(6)) {
    case 0:
    case 1:
    case 2: { // somewhere on a card, corners included
        const QRect r = f.cardRect(random.bounded(20));
        return r.topLeft() + QPoint(random.bounded(r.width()), random.bounded(r.height()));
    }
    case 3:
        return testmouse::CentreOf(f.button(kControls[random.bounded(4)]));
    case 4:
        return f.place(QStringLiteral("label"));
    default: // anywhere, outside the window included
        return QPoint(random.bounded(-60, f.form->width() + 60),
                      random.bounded(-60, f.form->height() + 60));
    }
}

void tst_EventFuzz::step()
{
    QWidget *window = f.form;
    const int kind = random.bounded(140);
    releasedCovered = false;
    pressedAction = false;
    clickedCard = false;
    pressedKey = false;
    if (kind >= 124) {
        // A key to the active window, as the window system sends it: on the board mostly
        // the arrows and Space, elsewhere mostly Tab and Shift+Tab, which lead to it.
        static const Qt::Key kOnBoard[] = {
            Qt::Key_Left,  Qt::Key_Left,   Qt::Key_Right,  Qt::Key_Right,
            Qt::Key_Up,    Qt::Key_Up,     Qt::Key_Down,   Qt::Key_Down,
            Qt::Key_Space, Qt::Key_Space,  Qt::Key_Space,  Qt::Key_Space,
            Qt::Key_Enter, Qt::Key_Return, Qt::Key_Escape, Qt::Key_Tab};
        static const Qt::Key kElsewhere[] = {
            Qt::Key_Tab,     Qt::Key_Tab,     Qt::Key_Tab,   Qt::Key_Backtab,
            Qt::Key_Backtab, Qt::Key_Backtab, Qt::Key_Left,  Qt::Key_Right,
            Qt::Key_Up,      Qt::Key_Down,    Qt::Key_Space, Qt::Key_Enter,
            Qt::Key_Escape,  Qt::Key_Backtab, Qt::Key_Tab,   Qt::Key_Down};
        QWidget *active = QApplication::activeWindow();
        if (active && (active == f.form || random.bounded(2))) {
            const bool onBoard = focusedCard() != nullptr && active == f.form;
            keysOnCards += onBoard;
            QTest::keyClick(active->windowHandle(), (onBoard ? kOnBoard : kElsewhere)[kind - 124]);
            pressedKey = true;
        } else {
            window->activateWindow(); // the user goes back to the main window to type
        }
    } else if (kind >= 112) {
        // A click on a card, now and then on the chosen one again; with the button already
        // down it first interrupts the running drag.
        runtime::ImageBox *chosen = runtime::ImageExchange::Instance().chosen();
        const int slot =
            chosen && kind >= 122 ? chosen->property("Index").toInt() : random.bounded(20);
        const QRect r = f.cardRect(slot);
        const QPoint p =
            r.topLeft() + QPoint(random.bounded(r.width()), random.bounded(r.height()));
        releasedCovered = covered(p);
        testmouse::Press(window, p);
        testmouse::Release(window, p);
        leftDown = false;
        clickedCard = !releasedCovered;
    } else if (kind >= 100) {
        // The press action on a card, now and then on the chosen one again.
        runtime::ImageBox *chosen = runtime::ImageExchange::Instance().chosen();
        const int slot =
            chosen && kind >= 109 ? chosen->property("Index").toInt() : random.bounded(20);
        f.pressAction(slot);
        pressedAction = true;
    } else if (kind < 22) {
        // A press; with the button already down this interrupts the running drag.
        testmouse::Press(window, randomPoint());
        leftDown = true;
    } else if (kind < 60) {
        testmouse::Move(window, randomPoint());
    } else if (kind < 82) {
        const QPoint p = randomPoint();
        releasedCovered = covered(p);
        testmouse::Release(window, p);
        leftDown = false;
    } else if (kind < 86) {
        QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, randomPoint());
        leftDown = false;
    } else if (kind < 88) {
        // The right button never drags.
        const QPoint p = randomPoint();
        testmouse::Press(window, p, Qt::RightButton);
        testmouse::Release(window, p, Qt::RightButton);
    } else if (kind < 90) {
        if (!leftDown)
            f.click("CmdCount");
    } else if (kind < 94) {
        static const char *const kInfoButtons[] = {"CmdJob", "CmdZhonggao", "CmdCopyright"};
        if (!leftDown)
            f.click(kInfoButtons[random.bounded(3)]);
    } else if (kind < 97) {
        const QList<QWidget *> windows = infoWindows();
        if (!windows.isEmpty())
            windows.at(random.bounded(int(windows.size())))->close();
    } else {
        // Another window takes the activation in the middle of whatever is going on.
        const QList<QWidget *> windows = infoWindows();
        if (!windows.isEmpty())
            windows.first()->activateWindow();
        window->activateWindow();
    }
    QCoreApplication::processEvents();
}

runtime::ImageBox *tst_EventFuzz::focusedCard() const
{
    for (runtime::ImageBox *card : cards) {
        if (card->hasFocus())
            return card;
    }
    return nullptr;
}

QString tst_EventFuzz::checkFocus(bool every)
{
    runtime::ImageBox *focused = focusedCard();
    const auto *group = f.form->findChild<runtime::ImageGroup *>(QStringLiteral("Cards"));
    int focusedCount = 0;
    for (int s = 0; s < 20; ++s) {
        focusedCount += cards[s]->hasFocus();
        if (bool(cards[s]->focusPolicy() & Qt::TabFocus) != (cards[s] == group->current()))
            return QStringLiteral("card %1 is wrongly in the tab order").arg(s);
    }
    if (focusedCount > 1)
        return QStringLiteral("%1 cards have the focus").arg(focusedCount);
    if (focused && focused != group->current())
        return QStringLiteral("the focused card is not the one that takes Tab");
    const QWidget *feedback = f.form->findChild<QWidget *>(QStringLiteral("DragFeedback"));
    const QRect dragged = feedback && feedback->isVisible() ? feedback->geometry() : QRect();
    const auto ringArea = [this](const runtime::ImageBox *card) {
        const QRect r = f.cardRect(card->property("Index").toInt());
        return r.adjusted(-facts::kFocusReach, -facts::kFocusReach, facts::kFocusReach,
                          facts::kFocusReach);
    };
    QList<const runtime::ImageBox *> look;
    if (every) {
        for (runtime::ImageBox *card : cards)
            look << card;
    } else {
        look << focused << lastFocused;
    }
    const QRect focusedRing = focused ? ringArea(focused) : QRect();
    QImage shot;
    for (const runtime::ImageBox *card : look) {
        if (!card || dragged.intersects(ringArea(card)))
            continue;
        const QRect rect = f.cardRect(card->property("Index").toInt());
        if (shot.isNull())
            shot = f.shown();
        if (card == focused) {
            if (FocusRing(shot, rect, startShot) != QLatin1String("focus"))
                return QStringLiteral("no focus ring around the focused card %1")
                    .arg(card->property("Index").toInt());
            continue;
        }
        // Around any other card, the window as at the start, but where the ring of the
        // focused card reaches.
        const QRect area = ringArea(card);
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QPoint p(x, y);
                if (rect.contains(p) || focusedRing.contains(p))
                    continue;
                if (shot.pixel(p) != startShot.pixel(p))
                    return QStringLiteral("a focus ring around card %1, which lacks the focus")
                        .arg(card->property("Index").toInt());
            }
        }
    }
    lastFocused = focused;
    return QString();
}

QString tst_EventFuzz::checkInvariants(const QList<int> &before) const
{
    const QList<int> items = board();
    QList<int> sorted = items;
    std::sort(sorted.begin(), sorted.end());
    for (int k = 0; k < 20; ++k) {
        if (sorted.at(k) != k)
            return QStringLiteral("board is not a permutation");
    }
    int changed = 0;
    for (int s = 0; s < 20; ++s) {
        if (cards[s]->picture().source != Form1Fixture::cardPath(items.at(s)))
            return QStringLiteral("card %1 does not show item %2").arg(s).arg(items.at(s));
        changed += items.at(s) != before.at(s);
    }
    if (changed > 2)
        return QStringLiteral("one event changed %1 cards").arg(changed);
    if (releasedCovered && changed > 0)
        return QStringLiteral("a release over an information window changed the board");
    if (!leftDown) {
        for (int s = 0; s < 20; ++s) {
            if (cards[s]->isDragging())
                return QStringLiteral("card %1 still drags with the button up").arg(s);
        }
        if (f.form->state().DragArmed == 0)
            return QStringLiteral("tracking left disarmed with the button up");
    }
    return QString();
}

QString tst_EventFuzz::checkChoice(const QList<int> &before, bool every)
{
    const runtime::ImageBox *chosen = runtime::ImageExchange::Instance().chosen();
    if (chosen && chosen->window() != f.form)
        return QStringLiteral("a card outside the window is chosen");
    // The drag feedback follows the pointer over the cards; what it covers is not judged.
    const QWidget *feedback = f.form->findChild<QWidget *>(QStringLiteral("DragFeedback"));
    const QRect covered = feedback && feedback->isVisible() ? feedback->geometry() : QRect();
    const QList<int> items = board();
    QCoreApplication::processEvents(); // the update requests of the last changes
    for (int s = 0; s < 20; ++s) {
        runtime::ImageBox *card = cards[s];
        const bool isChosen = card == chosen;
        if (card->isChosen() != isChosen)
            return QStringLiteral("card %1 disagrees about being chosen").arg(s);
        // A press may still end in a click; once the pointer has left the card it is a
        // drag, which ends the choice.
        if (chosen && card->isDraggedAway())
            return QStringLiteral("a card is chosen while card %1 is dragged").arg(s);
        if (QAccessible::queryAccessibleInterface(card)->state().selected != isChosen)
            return QStringLiteral("card %1 tells assistive tools the wrong selection").arg(s);
        const QRect area = f.cardRect(s);
        if (covered.intersects(area))
            continue;
        // Nothing else draws on a card: the others look as the last check saw them.
        const bool mayHaveChanged = every || items.at(s) != before.at(s) || isChosen ||
                                    card == lastChosen || lastCovered.intersects(area);
        if (!mayHaveChanged)
            continue;
        const QString ring =
            OutlineRing(f.shown(area), QRect(QPoint(), area.size()), itemPictures[items.at(s)], 7);
        if (ring != (isChosen ? QLatin1String("outline") : QLatin1String("picture")))
            return QStringLiteral("card %1 shows %2 around it, chosen: %3")
                .arg(s)
                .arg(ring)
                .arg(isChosen);
    }
    lastChosen = chosen;
    lastCovered = covered;
    return QString();
}

void tst_EventFuzz::randomMouseInput()
{
    const quint32 seed = qEnvironmentVariableIsSet("CORVANTIS_FUZZ_SEED")
                             ? quint32(qEnvironmentVariableIntValue("CORVANTIS_FUZZ_SEED"))
                             : 20261213u;
    const int events = qEnvironmentVariableIsSet("CORVANTIS_FUZZ_EVENTS")
                           ? qEnvironmentVariableIntValue("CORVANTIS_FUZZ_EVENTS")
                           : 20000;
    random.seed(seed);
    int swaps = 0;
    for (int n = 0; n < events; ++n) {
        const QList<int> before = board();
        step();
        QVERIFY2(runtime::PendingExitCode() == 0,
                 qPrintable(QStringLiteral("seed %1, step %2: runtime error").arg(seed).arg(n)));
        QString failure = checkInvariants(before);
        const bool every = (n + 1) % kFullCheckEvery == 0 || n + 1 == events;
        if (failure.isEmpty())
            failure = checkChoice(before, every);
        if (failure.isEmpty())
            failure = checkFocus(every);
        QVERIFY2(failure.isEmpty(),
                 qPrintable(QStringLiteral("seed %1, step %2: %3").arg(seed).arg(n).arg(failure)));
        swaps += board() != before;
        coveredReleases += releasedCovered;
        actions += pressedAction;
        actionSwaps += pressedAction && board() != before;
        cardClicks += clickedCard;
        clickSwaps += clickedCard && board() != before;
        keys += pressedKey;
        keySwaps += pressedKey && board() != before;
    }
    QCOMPARE(blockedChanges, 0);
    qInfo("seed %u: %d events, %d swaps, %d advice boxes, %d link requests, %d releases over "
          "information windows, %d press actions making %d swaps, %d card clicks making %d swaps, "
          "%d keys (%d on a card) making %d swaps",
          seed, events, swaps, boxesAnswered, int(urls.urls.size()), coveredReleases, actions,
          actionSwaps, cardClicks, clickSwaps, keys, keysOnCards, keySwaps);
    // The sequence must really exercise the window, not just miss it.
    QVERIFY(swaps > events / 100);
    QVERIFY(boxesAnswered > 0);
    QVERIFY(coveredReleases > events / 100);
    QVERIFY(actionSwaps > events / 100);
    QVERIFY(clickSwaps > events / 100);
    QVERIFY(keysOnCards > events / 100);
    QVERIFY(keySwaps > events / 1000);
}

CORVANTIS_WINDOW_TEST_MAIN(tst_EventFuzz)
#include "tst_eventfuzz.moc"
