// Form1 driven through its window: start-up, layout, card drags, scoring and the advice
// box, accessibility, cards exchanged through clicks and their accessible action, and the
// whole sort with the keyboard alone: the focus, the focus ring and the buttons' focus sign.
#include "form1fixture.h"

#include "accessibleevents.h"
#include "catalogue.h"
#include "facts.h"
#include "form1layout.h"
#include "imageexchange.h"
#include "screenshots.h"
#include "testmain.h"
#include "windowmouse.h"

#include <QAccessible>
#include <QFontInfo>
#include <QPainter>
#include <QScreen>
#include <QtTest>

using namespace corvantis;
using runtime::MessageBox;

namespace {

const char *const kScoreLabels[] = {"Labcj", "Labdl", "Labrt", "Labgx", "Labzc", "Labhj"};

// The board after the given slot exchanges, starting from slot k holding item k.
QList<int> BoardAfter(const QList<QPair<int, int>> &swaps)
{
    QList<int> board;
    for (int k = 0; k < 20; ++k)
        board << k;
    for (const auto &[a, b] : swaps)
        board.swapItemsAt(a, b);
    return board;
}

// The card of item in slot as announcements name it: "<statement>（<column>）".
QString CardLabel(int item, int slot)
{
    return QString::fromUtf8(ItemStatement(item)) + QStringLiteral("（") +
           QString::fromUtf8(ColumnHeading(slot / 4)) + QStringLiteral("）");
}

// The announcement of the choice of the card of item in slot.
QString Chose(int item, int slot)
{
    return QStringLiteral("已选择：") + CardLabel(item, slot);
}

// The announcement of the exchange of the cards of slots a and b, holding items a and b.
QString Swapped(int a, int b)
{
    return QStringLiteral("已交换：") + CardLabel(a, b) + QStringLiteral("与") + CardLabel(b, a);
}

// The first descendant of iface with the role and a name, depth first, or nullptr.
QAccessibleInterface *Descendant(QAccessibleInterface *iface, QAccessible::Role role)
{
    for (int i = 0; i < iface->childCount(); ++i) {
        QAccessibleInterface *child = iface->child(i);
        if (child->role() == role && !child->text(QAccessible::Name).isEmpty())
            return child;
        if (QAccessibleInterface *found = Descendant(child, role))
            return found;
    }
    return nullptr;
}

} // namespace

class tst_Form1 : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void startUp();
    void layout_data();
    void layout();
    void tabOrderAndSpace();
    void drags_data();
    void drags();
    void scoring_data();
    void scoring();
    void labelsKeepScoresUntilNextClick();
    void adviceBoxBlocksInput();
    void scoreLabelFontAndColour();
    void cardActions_data();
    void cardActions();
    void keyboard_data();
    void keyboard();
    void focusSigns_data();
    void focusSigns();
    void actionsOffered();
    void buttonPressActions_data();
    void buttonPressActions();
    void adviceThroughAccessibility();

private:
    QList<int> slotItems() const;
    // Every card shows the picture of the item in its slot and says so to assistive tools.
    void verifyCardsShowBoard() const;
    // One step of the cardActions and keyboard tables, and all of a row's steps with heard
    // listening, which return the window as shown before them; the advice boxes they open
    // are answered, their texts kept in shownAdvice and shownScores.
    void step(const QString &step);
    QImage runSteps(const QStringList &steps, AccessibleEventRecorder &heard);
    // The window as shown against untouched, a shot of it before a row's steps: the cards
    // outlined exactly when chosen, the focus ring exactly around the focused card, the focus
    // sign exactly on the focused button, and nothing else changed outside the cards and the
    // score labels.
    void verifyScreen(const QImage &untouched, int chosen) const;
    Form1Fixture f;
    AccessibleEventRecorder *recorder = nullptr;
    QStringList shownScores;
    QString shownAdvice;
    bool keysInBox = false;
};

void tst_Form1::init()
{
    QVERIFY(f.open());
}

void tst_Form1::cleanup()
{
    f.close();
    AnswerUnexpectedBoxes();
}

QList<int> tst_Form1::slotItems() const
{
    QList<int> items;
    for (Int16 item : f.form->state().Board.SlotItem)
        items << item;
    return items;
}

void tst_Form1::verifyCardsShowBoard() const
{
    for (Int16 s = 0; s < 20; ++s) {
        const Int16 item = f.form->state().Board.SlotItem[s];
        QCOMPARE(f.card(s)->picture().source, Form1Fixture::cardPath(item));
        QCOMPARE(f.card(s)->accessibleName(), QString::fromUtf8(ItemStatement(item)));
        QCOMPARE(f.card(s)->accessibleDescription(), QString::fromUtf8(ColumnHeading(s / 4)));
        // What a screen reader reads: a picture, named by its statement, and whether it is
        // chosen at the head of its description.
        QAccessibleInterface *card = QAccessible::queryAccessibleInterface(f.card(s));
        QVERIFY(card);
        QCOMPARE(card->role(), QAccessible::ListItem);
        QCOMPARE(card->text(QAccessible::Name), QString::fromUtf8(ItemStatement(item)));
        QCOMPARE(card->text(QAccessible::Description),
                 (f.card(s)->isChosen() ? QStringLiteral("已选择，") : QString()) +
                     QString::fromUtf8(ColumnHeading(s / 4)));
    }
}

void tst_Form1::startUp()
{
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Corvantis"));
    QCOMPARE(f.form->size(), facts::kMainClient);
    QCOMPARE(f.form->minimumSize(), f.form->maximumSize());
    const Qt::WindowFlags flags = f.form->windowFlags();
    QVERIFY(flags & Qt::WindowCloseButtonHint);
    QVERIFY(!(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint)));
    QCOMPARE(f.form->geometry().center(),
             QGuiApplication::primaryScreen()->availableGeometry().center());

    const Form1State &state = f.form->state();
    QCOMPARE(state.DragArmed, Int16(-1));
    QCOMPARE(state.DragSource, Int16(0));
    QCOMPARE(state.Board.SwapItem, Int16(0));
    QCOMPARE(slotItems(), BoardAfter({}));
    for (Int16 p : state.ItemPoints)
        QCOMPARE(p, Int16(0));
    verifyCardsShowBoard();
    for (int s = 0; s < 20; ++s)
        QCOMPARE(f.card(s)->picture().pixmap.size(), QSize(128, 102));

    for (const char *name : kScoreLabels)
        QVERIFY(f.label(QLatin1String(name))->text().isEmpty());
    QVERIFY(!f.image2()->isVisible());
    QVERIFY(f.image2()->picture().isNull());
    QCOMPARE(QApplication::focusWidget(), f.button("CmdCount"));
    QVERIFY(!f.form->windowIcon().isNull());
}

void tst_Form1::layout_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QRect>("pixels");
    QTest::newRow("Image1(0)") << "Image1_0" << QRect(24, 128, 128, 102);
    QTest::newRow("Image1(7)") << "Image1_7" << QRect(184, 464, 128, 102);
    QTest::newRow("Image1(19)") << "Image1_19" << QRect(664, 464, 128, 102);
    QTest::newRow("Image2") << "Image2" << QRect(856, 40, 57, 49);
    QTest::newRow("CmdCount") << "CmdCount" << QRect(830, 424, 145, 41);
    QTest::newRow("CmdCopyright") << "CmdCopyright" << QRect(830, 544, 145, 41);
    QTest::newRow("Labcj") << "Labcj" << QRect(928, 168, 41, 25);
    QTest::newRow("Labdl, 204 2/3") << "Labdl" << QRect(928, 205, 41, 25);
    QTest::newRow("Labrt, 243 1/3") << "Labrt" << QRect(928, 243, 41, 25);
    QTest::newRow("Labhj") << "Labhj" << QRect(928, 353, 41, 25);
}

void tst_Form1::layout()
{
    QFETCH(QString, control);
    QFETCH(QRect, pixels);
    QWidget *w = f.form->findChild<QWidget *>(control);
    QVERIFY(w);
    QCOMPARE(QRect(w->mapTo(f.form, QPoint()), w->size()), pixels);
}

void tst_Form1::tabOrderAndSpace()
{
    QWindow *window = f.form->windowHandle();
    // The cards are one stop after the buttons; the first time, Tab reaches slot 0.
    const char *const cycle[] = {"CmdJob", "CmdZhonggao", "CmdCopyright", "Image1_0", "CmdCount"};
    for (const char *next : cycle) {
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QLatin1String(next));
    }
    QTest::keyClick(window, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), f.card(0));
    QTest::keyClick(window, Qt::Key_Tab);

    QString advice;
    MessageBox::SetAnswererForTests([&](QMessageBox *box) {
        advice = box->text();
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTest::keyClick(window, Qt::Key_Space); // Space on the focused CmdCount clicks it
    QCOMPARE(advice, QString::fromUtf8(AdviceText(WorkValue::Achievement)));
    QCOMPARE(f.label("Labcj")->text(), QStringLiteral("27"));
}

void tst_Form1::drags_data()
{
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QList<int>>("board");
    QTest::addColumn<int>("holder"); // the item whose picture Image2 keeps; -1 for none

    QTest::newRow("slot 2 onto slot 9") << QStringList{"2>9"} << BoardAfter({{2, 9}}) << 9;
    QTest::newRow("and back again") << QStringList{"2>9", "9>2"} << BoardAfter({}) << 9;
    // Off the card and back: a press and release on the card alone is a click (cardActions).
    QTest::newRow("onto itself") << QStringList{"4>4:8"} << BoardAfter({}) << 4;
    QTest::newRow("over several cards before the drop")
        << QStringList{"0>14:1,5,10,15,13"} << BoardAfter({{0, 14}}) << 14;
    QTest::newRow("across columns, two drags")
        << QStringList{"19>0", "3>16"} << BoardAfter({{19, 0}, {3, 16}}) << 16;
    QTest::newRow("released on the background")
        << QStringList{"6>background"} << BoardAfter({}) << -1;
    QTest::newRow("released on a score label") << QStringList{"6>label"} << BoardAfter({}) << -1;
    QTest::newRow("released on a button") << QStringList{"6>button:7"} << BoardAfter({}) << -1;
    QTest::newRow("released outside the window")
        << QStringList{"6>outside"} << BoardAfter({}) << -1;
    // A drag that ends off the cards must not make the next drag move the old card.
    QTest::newRow("background, then a card drag")
        << QStringList{"2>background", "5>7"} << BoardAfter({{5, 7}}) << 7;
    QTest::newRow("outside, then a card drag")
        << QStringList{"12>outside", "13>1"} << BoardAfter({{13, 1}}) << 1;
    QTest::newRow("button, then a drag onto the same card")
        << QStringList{"0>button", "8>8:background"} << BoardAfter({}) << 8;
    // "about" opens the About window, which stands over slots 5, 9, 10 and 14 but not
    // over column 0 or slot 15: a card it covers is out of the user's reach.
    QTest::newRow("released over the About window, on a covered card")
        << QStringList{"about", "0>5"} << BoardAfter({}) << -1;
    QTest::newRow("past the About window onto a visible card")
        << QStringList{"about", "0>15:5,9,14"} << BoardAfter({{0, 15}}) << 15;
    QTest::newRow("released over the About window, then a card drag")
        << QStringList{"about", "1>14", "1>2"} << BoardAfter({{1, 2}}) << 2;
}

void tst_Form1::drags()
{
    QFETCH(QStringList, moves);
    QFETCH(QList<int>, board);
    QFETCH(int, holder);

    for (const QString &move : moves) {
        if (move != QLatin1String("about")) {
            f.drag(move);
            continue;
        }
        f.click("CmdCopyright");
        QWidget *about = Form1Fixture::window("frmAbout");
        QVERIFY(about);
        for (const char *covered : {"5", "9", "10", "14"})
            QVERIFY(about->frameGeometry().contains(f.form->mapToGlobal(f.place(covered))));
        for (const char *open : {"0", "1", "2", "15"})
            QVERIFY(!about->frameGeometry().contains(f.form->mapToGlobal(f.place(open))));
    }
    QCOMPARE(slotItems(), board);
    verifyCardsShowBoard();
    QCOMPARE(f.form->state().DragArmed, Int16(-1));
    if (holder < 0)
        QVERIFY(f.image2()->picture().isNull());
    else
        QCOMPARE(f.image2()->picture().source, Form1Fixture::cardPath(holder));
    QVERIFY(!f.image2()->isVisible());
    for (const char *name : kScoreLabels)
        QVERIFY(f.label(QLatin1String(name))->text().isEmpty());
    QCOMPARE(runtime::PendingExitCode(), 0);
}

void tst_Form1::scoring_data()
{
    QTest::addColumn<QStringList>("moves");
    QTest::addColumn<QStringList>("scores");
    QTest::addColumn<int>("top");

    QTest::newRow("initial board")
        << QStringList{} << QStringList{"27", "12", "24", "18", "16", "16"}
        << int(WorkValue::Achievement);
    QTest::newRow("0 and 14: tie, the earlier value wins")
        << QStringList{"0>14"} << QStringList{"18", "12", "24", "24", "16", "16"}
        << int(WorkValue::Recognition);
    QTest::newRow("Independence at its highest")
        << QStringList{"0>8", "1>12", "2>19"} << QStringList{"21", "30", "24", "18", "10", "12"}
        << int(WorkValue::Independence);
    QTest::newRow("WorkingConditions at its highest")
        << QStringList{"0>13", "1>9", "3>6", "4>17", "5>18"}
        << QStringList{"9", "12", "16", "18", "12", "28"} << int(WorkValue::WorkingConditions);
}

void tst_Form1::scoring()
{
    QFETCH(QStringList, moves);
    QFETCH(QStringList, scores);
    QFETCH(int, top);

    for (const QString &move : moves)
        f.drag(move);
    QStringList advice, captionsWhileOpen;
    QString caption;
    MessageBox::SetAnswererForTests([&](QMessageBox *box) {
        advice << box->text();
        caption = box->windowTitle();
        captionsWhileOpen.clear();
        for (const char *name : kScoreLabels)
            captionsWhileOpen << f.label(QLatin1String(name))->text();
        box->accept();
    });
    f.click("CmdCount");
    QCOMPARE(advice, QStringList{QString::fromUtf8(AdviceText(WorkValue(top)))});
    QCOMPARE(caption, QStringLiteral("Corvantis"));
    QCOMPARE(captionsWhileOpen, scores); // written before the box opens
    for (int v = 0; v < 6; ++v) {
        runtime::Label *label = f.label(QLatin1String(kScoreLabels[v]));
        QCOMPARE(label->text(), scores[v]); // and kept after it closed
        QCOMPARE(label->accessibleName(),
                 QString::fromUtf8(ValueName(WorkValue(v))) + QLatin1Char(' ') + scores[v]);
    }
}

void tst_Form1::labelsKeepScoresUntilNextClick()
{
    MessageBox::SetAnswererForTests([](QMessageBox *box) { box->accept(); });
    f.click("CmdCount");
    f.drag("0>14");
    QCOMPARE(f.label("Labcj")->text(), QStringLiteral("27"));
    QCOMPARE(f.label("Labgx")->text(), QStringLiteral("18"));
    f.click("CmdCount");
    QCOMPARE(f.label("Labcj")->text(), QStringLiteral("18"));
    QCOMPARE(f.label("Labgx")->text(), QStringLiteral("24"));
}

void tst_Form1::adviceBoxBlocksInput()
{
    int boxes = 0;
    MessageBox::SetAnswererForTests([&](QMessageBox *box) {
        ++boxes;
        f.drag("0>14");
        f.click("CmdCount");
        f.click("CmdJob");
        QTest::keyClick(f.form->windowHandle(), Qt::Key_Space);
        f.pressAction(0);
        f.pressAction(14);
        f.clickCard(0);
        f.clickCard(14);
        box->accept();
    });
    f.click("CmdCount");
    QCOMPARE(boxes, 1);
    QCOMPARE(slotItems(), BoardAfter({}));
    QVERIFY(!runtime::ImageExchange::Instance().chosen());
    verifyCardsShowBoard();
    QCOMPARE(f.form->state().DragArmed, Int16(-1));
    // Afterwards the window takes input again.
    f.drag("0>14");
    QCOMPARE(slotItems(), BoardAfter({{0, 14}}));
}

void tst_Form1::scoreLabelFontAndColour()
{
    for (const char *name : kScoreLabels) {
        runtime::Label *label = f.label(QLatin1String(name));
        QCOMPARE(QFontInfo(label->font()).family(), QString::fromUtf8(runtime::kSongFace));
        QCOMPARE(label->font().pointSizeF(), 14.25);
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::black));
        QVERIFY(!label->autoFillBackground());
        QCOMPARE(label->alignment(), Qt::AlignHCenter | Qt::AlignTop);
        QCOMPARE(label->focusPolicy(), Qt::NoFocus);
    }
}

// Steps, for cardActions and keyboard: "a5" is the press action on slot 5's card, as a
// screen reader or voice control invokes it; "c5" a click on it; "0>14" a mouse drag
// (Form1Fixture::drag); "press 5" and "release 9" the two halves of a mouse drag; "count" a
// click on CmdCount; "close" the user's close of the window, after which the program's next
// Form1 opens; "destroy" the window deleted while it is still shown, as when the program
// ends with it open, and the next one opened. Keys go to the window, which hands them to its
// focus: "tab", "backtab", "left", "right", "up", "down", "space", "enter", "return",
// "escape"; "boxkeys" has the next advice box get keys for the main window while it is open.
void tst_Form1::step(const QString &step)
{
    static const QRegularExpression onCard(QStringLiteral("^(a|c)(\\d+)$"));
    static const QHash<QString, Qt::Key> keys{
        {"tab", Qt::Key_Tab},      {"backtab", Qt::Key_Backtab}, {"left", Qt::Key_Left},
        {"right", Qt::Key_Right},  {"up", Qt::Key_Up},           {"down", Qt::Key_Down},
        {"space", Qt::Key_Space},  {"enter", Qt::Key_Enter},     {"return", Qt::Key_Return},
        {"escape", Qt::Key_Escape}};
    const QRegularExpressionMatch match = onCard.match(step);
    if (match.hasMatch()) {
        const int slot = match.captured(2).toInt();
        if (match.captured(1) == QLatin1String("a"))
            f.pressAction(slot);
        else
            f.clickCard(slot);
    } else if (keys.contains(step)) {
        QTest::keyClick(f.form->windowHandle(), keys.value(step));
    } else if (step == QLatin1String("boxkeys")) {
        keysInBox = true;
    } else if (step.startsWith(QLatin1String("press "))) {
        testmouse::Press(f.form, f.place(step.mid(6)));
    } else if (step.startsWith(QLatin1String("release "))) {
        testmouse::Move(f.form, f.place(step.mid(8)));
        testmouse::Release(f.form, f.place(step.mid(8)));
    } else if (step == QLatin1String("count")) {
        f.click("CmdCount");
    } else if (step == QLatin1String("close") || step == QLatin1String("destroy")) {
        QPointer<QWidget> closed = f.form;
        if (step == QLatin1String("close"))
            f.form->close();
        else
            f.close();
        QVERIFY(!runtime::ImageExchange::Instance().chosen());
        QTRY_VERIFY(closed.isNull());
        const qsizetype before = recorder->events.size();
        QVERIFY(f.open());
        recorder->events.resize(before); // the next window names its cards as it is built
    } else {
        f.drag(step);
    }
}

QImage tst_Form1::runSteps(const QStringList &steps, AccessibleEventRecorder &heard)
{
    const QImage untouched = f.shown();
    recorder = &heard;
    shownScores.clear();
    shownAdvice.clear();
    keysInBox = false;
    MessageBox::SetAnswererForTests([this](QMessageBox *box) {
        shownAdvice = box->text();
        shownScores.clear();
        for (const char *name : kScoreLabels)
            shownScores << f.label(QLatin1String(name))->text();
        if (keysInBox) {
            // As the window system would send them, and straight to the focused card too.
            for (Qt::Key key : {Qt::Key_Space, Qt::Key_Right, Qt::Key_Tab, Qt::Key_Escape})
                QTest::keyClick(f.form->windowHandle(), key);
            auto *cards = f.form->findChild<runtime::ImageGroup *>(QStringLiteral("Cards"));
            for (Qt::Key key : {Qt::Key_Space, Qt::Key_Right, Qt::Key_Escape}) {
                QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
                QApplication::sendEvent(cards->current(), &press);
            }
            keysInBox = false;
        }
        box->accept();
    });
    for (const QString &s : steps) {
        step(s);
        if (QTest::currentTestFailed())
            return untouched;
    }
    // Window systems give the activation back to the window under a closed message box;
    // the offscreen platform does not.
    if (!QApplication::activeWindow())
        f.form->activateWindow();
    if (!QTest::qWaitFor([this] { return QApplication::activeWindow() == f.form; }))
        qWarning("Form1 did not take the activation back"); // the row's focus check fails
    return untouched;
}

void tst_Form1::verifyScreen(const QImage &untouched, int chosen) const
{
    const QImage shot = f.shown();
    QWidget *focus = QApplication::focusWidget();
    int ringed = -1;
    for (int s = 0; s < 20; ++s) {
        if (f.card(s) == focus)
            ringed = s;
    }
    // Outside the cards, the buttons and the score labels, the window looks as it did at the
    // start but for the focus ring around the focused card: nothing else, nothing left behind.
    QImage expectedShot = untouched;
    if (ringed >= 0) {
        QPainter p(&expectedShot);
        const QRect r = f.cardRect(ringed);
        for (int band = 0; band < 3; ++band) {
            const int out = facts::kFocusReach - band * facts::kFocusBand;
            const QRect outer = r.adjusted(-out, -out, out, out);
            const QRect inner = outer.adjusted(facts::kFocusBand, facts::kFocusBand,
                                               -facts::kFocusBand, -facts::kFocusBand);
            const QRegion frame = QRegion(outer).subtracted(QRegion(inner));
            for (const QRect &part : frame)
                p.fillRect(part, QColor::fromRgb(facts::kFocusBands[2 - band]));
        }
    }
    QRegion judged(shot.rect());
    for (int s = 0; s < 20; ++s)
        judged -= f.cardRect(s);
    for (const char *name : {"CmdCount", "CmdJob", "CmdZhonggao", "CmdCopyright"})
        judged -= f.button(name)->geometry();
    for (const char *name : kScoreLabels)
        judged -= f.label(QLatin1String(name))->geometry();
    for (const QRect &r : judged) {
        for (int y = r.top(); y <= r.bottom(); ++y) {
            for (int x = r.left(); x <= r.right(); ++x) {
                if (shot.pixel(x, y) != expectedShot.pixel(x, y))
                    QFAIL(qPrintable(QStringLiteral("(%1, %2) changed; focus ring on slot %3")
                                         .arg(x)
                                         .arg(y)
                                         .arg(ringed)));
            }
        }
    }
    for (int s = 0; s < 20; ++s)
        QCOMPARE(f.ringOf(shot, s), s == chosen ? "outline" : "picture");
    if (ringed >= 0)
        QCOMPARE(FocusRing(shot, f.cardRect(ringed), untouched), QStringLiteral("focus"));
    for (const char *name : {"CmdCount", "CmdJob", "CmdZhonggao", "CmdCopyright"})
        QCOMPARE(FocusSign(shot, f.button(name)->geometry(), facts::kButtonFace),
                 f.button(name) == focus ? "sign" : "none");
}

void tst_Form1::cardActions_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("board");
    QTest::addColumn<int>("chosen"); // the slot of the chosen card, -1 for none
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QStringList>("scores"); // of the last "count"; empty for none
    QTest::addColumn<int>("advice");         // its top value; -1 for none
    QTest::addColumn<QStringList>("said");   // the announcements, in order

    const auto choose = [](int s) {
        return QStringList{QStringLiteral("Image1_%1:selected").arg(s),
                           QStringLiteral("Image1_%1:selection+").arg(s),
                           QStringLiteral("Image1_%1:description").arg(s)};
    };
    const auto release = [](int s) {
        return QStringList{QStringLiteral("Image1_%1:unselected").arg(s),
                           QStringLiteral("Image1_%1:selection-").arg(s),
                           QStringLiteral("Image1_%1:description").arg(s)};
    };
    const auto renamed = [](int a, int b) {
        return QStringList{QStringLiteral("Image1_%1:name").arg(a),
                           QStringLiteral("Image1_%1:description").arg(a),
                           QStringLiteral("Image1_%1:name").arg(b),
                           QStringLiteral("Image1_%1:description").arg(b)};
    };
    const QStringList none;
    const QString letGo = QStringLiteral("已取消选择");
    const QStringList scored0to14{"18", "12", "24", "24", "16", "16"};
    const QStringList scoredStart{"27", "12", "24", "18", "16", "16"};

    // The rules of choosing and exchanging are the runtime's (tst_imageexchange); these rows
    // are what the window does with them.
    QTest::newRow("choose 0, then 14: the drag 0 > 14, scored")
        << QStringList{"a0", "a14", "count"} << BoardAfter({{0, 14}}) << -1
        << choose(0) + release(0) + renamed(0, 14) << scored0to14 << int(WorkValue::Recognition)
        << QStringList{Chose(0, 0), Swapped(0, 14)};
    QTest::newRow("nothing yet: the score labels are named by their values")
        << QStringList{} << BoardAfter({}) << -1 << none << none << -1 << none;
    QTest::newRow("the mouse drag 0 > 14 renames both cards too")
        << QStringList{"0>14"} << BoardAfter({{0, 14}}) << -1 << renamed(0, 14) << none << -1
        << QStringList{Swapped(0, 14)};
    QTest::newRow("choose one card") << QStringList{"a7"} << BoardAfter({}) << 7 << choose(7)
                                     << none << -1 << QStringList{Chose(7, 7)};
    QTest::newRow("cleared, then another exchange")
        << QStringList{"a3", "a3", "a9", "a2"} << BoardAfter({{9, 2}}) << -1
        << choose(3) + release(3) + choose(9) + release(9) + renamed(9, 2) << none << -1
        << QStringList{Chose(3, 3), letGo, Chose(9, 9), Swapped(9, 2)};
    QTest::newRow("two exchanges in a row")
        << QStringList{"a19", "a0", "a3", "a16"} << BoardAfter({{19, 0}, {3, 16}}) << -1
        << choose(19) + release(19) + renamed(19, 0) + choose(3) + release(3) + renamed(3, 16)
        << none << -1 << QStringList{Chose(19, 19), Swapped(19, 0), Chose(3, 3), Swapped(3, 16)};
    // The cancelled drag leaves the tracking armed: the exchange moves the chosen card.
    QTest::newRow("an action during a mouse drag cancels the drag")
        << QStringList{"press 5", "a2", "release 9", "a9"} << BoardAfter({{2, 9}}) << -1
        << choose(2) + release(2) + renamed(2, 9) << none << -1
        << QStringList{Chose(2, 2), Swapped(2, 9)};
    QTest::newRow("choose, then compute: the choice ends")
        << QStringList{"a0", "count", "a14"} << BoardAfter({}) << 14
        << choose(0) + release(0) + choose(14) << scoredStart << int(WorkValue::Achievement)
        << QStringList{Chose(0, 0), letGo, Chose(14, 14)};
    QTest::newRow("choose, then close: the next window starts with none chosen")
        << QStringList{"a0", "close", "a14"} << BoardAfter({}) << 14
        << choose(0) + release(0) + choose(14) << none << -1
        << QStringList{Chose(0, 0), Chose(14, 14)};
    QTest::newRow("choose, then the shown window is destroyed")
        << QStringList{"a0", "destroy", "a14"} << BoardAfter({}) << 14
        << choose(0) + release(0) + choose(14) << none << -1
        << QStringList{Chose(0, 0), Chose(14, 14)};
    QTest::newRow("a mouse drag running when the shown window is destroyed")
        << QStringList{"press 5", "destroy", "a14"} << BoardAfter({}) << 14 << choose(14) << none
        << -1 << QStringList{Chose(14, 14)};
    QTest::newRow("click 0, then click 14: the drag 0 > 14, scored")
        << QStringList{"c0", "c14", "count"} << BoardAfter({{0, 14}}) << -1
        << choose(0) + release(0) + renamed(0, 14) << scored0to14 << int(WorkValue::Recognition)
        << QStringList{Chose(0, 0), Swapped(0, 14)};
    // The announcement names the statement that the card now in slot 9 shows.
    QTest::newRow("a drag, then a click")
        << QStringList{"5>9", "c9"} << BoardAfter({{5, 9}}) << 9 << renamed(5, 9) + choose(9)
        << none << -1 << QStringList{Swapped(5, 9), Chose(5, 9)};
}

void tst_Form1::cardActions()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, board);
    QFETCH(int, chosen);
    QFETCH(QStringList, events);
    QFETCH(QStringList, scores);
    QFETCH(int, advice);
    QFETCH(QStringList, said);

    AccessibleEventRecorder heard;
    const QImage untouched = runSteps(steps, heard);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(slotItems(), board);
    verifyCardsShowBoard();
    QCOMPARE(f.form->state().DragArmed, Int16(-1));
    // The cards' events; the score labels are renamed by CmdCount (see scoring()).
    QCOMPARE(heard.events.filter(QRegularExpression(QStringLiteral("^Image1_"))), events);
    QCOMPARE(runtime::ImageExchange::Instance().chosen(), chosen < 0 ? nullptr : f.card(chosen));
    for (int s = 0; s < 20; ++s) {
        QAccessibleInterface *card = QAccessible::queryAccessibleInterface(f.card(s));
        QVERIFY(card->state().selectable);
        QCOMPARE(card->state().selected, s == chosen);
        QCOMPARE(f.card(s)->isChosen(), s == chosen);
    }
    // The focus never left CmdCount: a mouse user sees no focus ring on a card.
    QCOMPARE(QApplication::focusWidget(), f.button("CmdCount"));
    verifyScreen(untouched, chosen);
    QCOMPARE(shownScores, scores);
    // Assistive tools read each score label by its value's name, from the start.
    for (int v = 0; v < 6; ++v) {
        QAccessibleInterface *label =
            QAccessible::queryAccessibleInterface(f.label(QLatin1String(kScoreLabels[v])));
        QCOMPARE(label->text(QAccessible::Name),
                 QString::fromUtf8(ValueName(WorkValue(v))) +
                     (scores.isEmpty() ? QString() : QLatin1Char(' ') + scores[v]));
    }
    QCOMPARE(shownAdvice,
             advice < 0 ? QString() : QString::fromUtf8(AdviceText(WorkValue(advice))));
    QCOMPARE(heard.announcements, said);
    QCOMPARE(runtime::PendingExitCode(), 0);
}

// The whole sort with the keyboard alone, and the keyboard beside the mouse and the advice
// box (steps: see step()).
void tst_Form1::keyboard_data()
{
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QList<int>>("board");
    QTest::addColumn<int>("chosen");         // the slot of the chosen card, -1 for none
    QTest::addColumn<QString>("focus");      // the focused control
    QTest::addColumn<QStringList>("drags");  // the drag events the cards raised
    QTest::addColumn<QStringList>("said");   // the announcements, in order
    QTest::addColumn<QList<int>>("focused"); // the cards that took the focus, in order
    QTest::addColumn<int>("advice");         // the top value of the advice shown; -1 for none

    const QStringList none;
    const QList<int> nowhere;
    const QString letGo = QStringLiteral("已取消选择");
    const QStringList toBoard{"tab", "tab", "tab", "tab"};
    // slot 0 to slot 14: column 3, row 2.
    const QStringList to14{"right", "right", "right", "down", "down"};
    const auto exchanged = [](int from, int to) {
        return QStringList{QStringLiteral("over %1 enter from %1").arg(from),
                           QStringLiteral("drop %1 from %2").arg(to).arg(from),
                           QStringLiteral("ended %1 dropped").arg(from)};
    };
    const auto clicked = [](int s) {
        return QStringList{QStringLiteral("over %1 enter from %1").arg(s),
                           QStringLiteral("ended %1 not dropped").arg(s)};
    };

    QTest::newRow("the focus starts on CmdCount")
        << none << BoardAfter({}) << -1 << "CmdCount" << none << none << nowhere << -1;
    QTest::newRow("Tab goes through the buttons to the board, on slot 0 the first time")
        << toBoard << BoardAfter({}) << -1 << "Image1_0" << none << none << QList<int>{0} << -1;
    QTest::newRow("the board is one stop: Tab leaves it for CmdCount")
        << toBoard + QStringList{"right", "tab"} << BoardAfter({}) << -1 << "CmdCount" << none
        << none << QList<int>{0, 4} << -1;
    QTest::newRow("Shift+Tab from CmdCount enters the board")
        << QStringList{"backtab"} << BoardAfter({}) << -1 << "Image1_0" << none << none
        << QList<int>{0} << -1;
    QTest::newRow("and leaves it for CmdCopyright")
        << QStringList{"backtab", "backtab"} << BoardAfter({}) << -1 << "CmdCopyright" << none
        << none << QList<int>{0} << -1;
    QTest::newRow("the board is entered again on the card that had the focus last")
        << toBoard + QStringList{"right", "down", "tab", "backtab"} << BoardAfter({}) << -1
        << "Image1_5" << none << none << QList<int>{0, 4, 5, 5} << -1;
    QTest::newRow("the arrows walk the grid: columns by Left and Right, rows by Up and Down")
        << toBoard + QStringList{"right", "right", "right", "right", "down", "down", "down",
                                 "left",  "left",  "left",  "left",  "up",   "up",   "up"}
        << BoardAfter({}) << -1 << "Image1_0" << none << none
        << QList<int>{0, 4, 8, 12, 16, 17, 18, 19, 15, 11, 7, 3, 2, 1, 0} << -1;
    QTest::newRow("Left and Up at the first card do nothing")
        << toBoard + QStringList{"left", "up"} << BoardAfter({}) << -1 << "Image1_0" << none << none
        << QList<int>{0} << -1;
    QTest::newRow("Down at the bottom of a column does nothing")
        << toBoard + QStringList{"down", "down", "down", "down"} << BoardAfter({}) << -1
        << "Image1_3" << none << none << QList<int>{0, 1, 2, 3} << -1;
    QTest::newRow("Right in the last column does nothing, nor Up at its top")
        << toBoard + QStringList{"right", "right", "right", "right", "right", "up"}
        << BoardAfter({}) << -1 << "Image1_16" << none << none << QList<int>{0, 4, 8, 12, 16} << -1;
    QTest::newRow("the arrows on the buttons stay among the buttons")
        << QStringList{"up", "up", "down", "left", "right", "right"} << BoardAfter({}) << -1
        << "CmdCount" << none << none << nowhere << -1;
    QTest::newRow("the known case by keys: Space on 0, Enter on 14, Tab and Space to score")
        << toBoard + QStringList{"space"} + to14 + QStringList{"enter", "tab", "space"}
        << BoardAfter({{0, 14}}) << -1 << "CmdCount" << exchanged(0, 14)
        << QStringList{Chose(0, 0), Swapped(0, 14)} << QList<int>{0, 4, 8, 12, 13, 14}
        << int(WorkValue::Recognition);
    QTest::newRow("after an exchange the focus stays where the key was pressed")
        << toBoard + QStringList{"space"} + to14 + QStringList{"return"} << BoardAfter({{0, 14}})
        << -1 << "Image1_14" << exchanged(0, 14) << QStringList{Chose(0, 0), Swapped(0, 14)}
        << QList<int>{0, 4, 8, 12, 13, 14} << -1;
    QTest::newRow("Space on the chosen card lets it go")
        << toBoard + QStringList{"space", "space"} << BoardAfter({}) << -1 << "Image1_0" << none
        << QStringList{Chose(0, 0), letGo} << QList<int>{0} << -1;
    QTest::newRow("Escape lets the choice go")
        << toBoard + QStringList{"down", "space", "right", "escape"} << BoardAfter({}) << -1
        << "Image1_5" << none << QStringList{Chose(1, 1), letGo} << QList<int>{0, 1, 5} << -1;
    QTest::newRow("chosen by key, exchanged by a click; the focus stays")
        << toBoard + QStringList{"space", "c14"} << BoardAfter({{0, 14}}) << -1 << "Image1_0"
        << clicked(14) + exchanged(0, 14) << QStringList{Chose(0, 0), Swapped(0, 14)}
        << QList<int>{0} << -1;
    QTest::newRow("chosen by a click, exchanged by a key")
        << QStringList{"c0"} + toBoard + to14 + QStringList{"space"} << BoardAfter({{0, 14}}) << -1
        << "Image1_14" << clicked(0) + exchanged(0, 14) << QStringList{Chose(0, 0), Swapped(0, 14)}
        << QList<int>{0, 4, 8, 12, 13, 14} << -1;
    QTest::newRow("a drag while a card is chosen by key: the drag wins")
        << toBoard + QStringList{"space", "5>9"} << BoardAfter({{5, 9}}) << -1 << "Image1_0"
        << QStringList{"over 5 enter from 5", "over 5 leave from 5", "over 9 enter from 5",
                       "drop 9 from 5", "ended 5 dropped"}
        << QStringList{Chose(0, 0), letGo, Swapped(5, 9)} << QList<int>{0} << -1;
    QTest::newRow("a click on a card leaves the focus on the board where it was")
        << toBoard + QStringList{"right", "c9"} << BoardAfter({}) << 9 << "Image1_4" << clicked(9)
        << QStringList{Chose(9, 9)} << QList<int>{0, 4} << -1;
    QTest::newRow("a click on a card leaves the focus on the button")
        << QStringList{"tab", "c3"} << BoardAfter({}) << 3 << "CmdJob" << clicked(3)
        << QStringList{Chose(3, 3)} << nowhere << -1;
    QTest::newRow("keys while the advice box is open do nothing")
        << toBoard + QStringList{"down", "tab", "boxkeys", "space"} << BoardAfter({}) << -1
        << "CmdCount" << none << none << QList<int>{0, 1} << int(WorkValue::Achievement);
}

void tst_Form1::keyboard()
{
    QFETCH(QStringList, steps);
    QFETCH(QList<int>, board);
    QFETCH(int, chosen);
    QFETCH(QString, focus);
    QFETCH(QStringList, drags);
    QFETCH(QStringList, said);
    QFETCH(QList<int>, focused);
    QFETCH(int, advice);

    AccessibleEventRecorder heard;
    const QImage untouched = runSteps(steps, heard);
    if (QTest::currentTestFailed())
        return;

    QCOMPARE(f.dragLog, drags);
    QCOMPARE(slotItems(), board);
    verifyCardsShowBoard();
    QCOMPARE(runtime::ImageExchange::Instance().chosen(), chosen < 0 ? nullptr : f.card(chosen));
    QWidget *now = QApplication::focusWidget();
    QVERIFY(now);
    QCOMPARE(now->objectName(), focus);
    // The focused card is the accessible focus: focused, and each move told as a focus event.
    QList<int> took;
    for (const QString &event : heard.events.filter(QRegularExpression("^Image1_\\d+:focus$")))
        took << event.section(QLatin1Char('_'), 1).section(QLatin1Char(':'), 0, 0).toInt();
    QCOMPARE(took, focused);
    for (int s = 0; s < 20; ++s) {
        QAccessibleInterface *card = QAccessible::queryAccessibleInterface(f.card(s));
        QCOMPARE(card->state().focused, f.card(s) == now);
        QVERIFY(card->state().focusable);
    }
    QCOMPARE(heard.announcements, said);
    QCOMPARE(shownAdvice,
             advice < 0 ? QString() : QString::fromUtf8(AdviceText(WorkValue(advice))));
    verifyScreen(untouched, chosen);
    QCOMPARE(runtime::PendingExitCode(), 0);
}

// The outline of a chosen card and the focus ring of a focused one, both on one card,
// against the card's picture inside and the column's background outside, measured on the
// window as shown at the middle of each side; and the focus sign of a button against its face.
void tst_Form1::focusSigns_data()
{
    QTest::addColumn<int>("slot");
    QTest::newRow("top of column 0, on orange") << 0;
    QTest::newRow("top of column 3, on orange") << 12;
    QTest::newRow("row 2 of column 1") << 6;
    QTest::newRow("bottom of column 4, on pink") << 19;
}

void tst_Form1::focusSigns()
{
    QFETCH(int, slot);
    const QImage before = f.shown();
    f.pressAction(slot);
    QWindow *window = f.form->windowHandle();
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(window, Qt::Key_Tab);
    for (int s = 0; s < slot / 4; ++s)
        QTest::keyClick(window, Qt::Key_Right);
    for (int s = 0; s < slot % 4; ++s)
        QTest::keyClick(window, Qt::Key_Down);
    QCOMPARE(QApplication::focusWidget(), f.card(slot));
    const QImage shot = f.shown();
    QCOMPARE(f.ringOf(shot, slot), QStringLiteral("outline"));
    const QRect r = f.cardRect(slot);
    QCOMPARE(FocusRing(shot, r, before), QStringLiteral("focus"));

    const int w = facts::kOutlineWidth;
    const int reach = facts::kFocusReach;
    const QColor outline = shot.pixelColor(r.topLeft());
    const QColor ring = QColor::fromRgb(facts::kFocusBands[1]);
    struct Side
    {
        QPoint step; // outwards, one pixel
        QPoint edge; // the outermost pixel of the card on this side
    };
    const QPoint mid = r.center();
    const Side sides[] = {
        {{0, -1}, {mid.x(), r.top()}},
        {{0, 1}, {mid.x(), r.bottom()}},
        {{-1, 0}, {r.left(), mid.y()}},
        {{1, 0}, {r.right(), mid.y()}},
    };
    double outlineLowest = 21;
    double ringLowest = 21;
    for (const Side &side : sides) {
        QCOMPARE(shot.pixelColor(side.edge), outline);
        const QColor picture = shot.pixelColor(side.edge - side.step * w);
        const QColor background = before.pixelColor(side.edge + side.step * (reach + 1));
        outlineLowest = std::min({outlineLowest, Contrast(outline, picture),
                                  Contrast(outline, before.pixelColor(side.edge + side.step))});
        // The ring's dark band against the outline and the picture it surrounds, the
        // background beyond it, and what was there before it was drawn.
        for (int d = 1; d <= reach; ++d) {
            const QPoint p = side.edge + side.step * d;
            if (shot.pixel(p) != ring.rgb())
                continue;
            ringLowest = std::min({ringLowest, Contrast(ring, before.pixelColor(p)),
                                   Contrast(ring, background), Contrast(ring, picture)});
        }
    }
    qInfo("outline %s: lowest contrast %.2f:1; focus ring: lowest %.2f:1",
          qPrintable(outline.name()), outlineLowest, ringLowest);
    QVERIFY(outlineLowest >= 3.0);
    QVERIFY(ringLowest >= 3.0);
    // The outline and the ring stay apart: a white band between them.
    for (const Side &side : sides)
        QCOMPARE(shot.pixel(side.edge + side.step), facts::kFocusBands[0]);

    // A focused button's sign against its face.
    QTest::keyClick(window, Qt::Key_Tab);
    const QImage buttons = f.shown();
    const QRect count = f.button("CmdCount")->geometry();
    QCOMPARE(FocusSign(buttons, count, facts::kButtonFace), QStringLiteral("sign"));
    const QPoint dot = count.topLeft() + QPoint(facts::kSignInset, facts::kSignInset);
    const double sign = Contrast(buttons.pixelColor(dot), QColor::fromRgb(facts::kButtonFace));
    qInfo("button focus sign %s on the face: %.2f:1", qPrintable(buttons.pixelColor(dot).name()),
          sign);
    QVERIFY(sign >= 3.0);
}

void tst_Form1::actionsOffered()
{
    // The window is announced as a window, by its title.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(f.form);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Corvantis"));
    // The instruction line drawn in the background, for those who cannot see it.
    QCOMPARE(window->text(QAccessible::Description), QString::fromUtf8(BoardInstruction()));
    // The cards as one list in slot order, named with what it holds and how the keys sort
    // it, which screen readers speak as the focus enters it.
    QAccessibleInterface *list = QAccessible::queryAccessibleInterface(f.card(0))->parent();
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name),
             QStringLiteral("工作因素卡片，方向键移动，空格键选择和交换"));
    QCOMPARE(list->childCount(), 20);
    const QString press = QAccessibleActionInterface::pressAction();
    for (int s = 0; s < 20; ++s) {
        QAccessibleInterface *card = QAccessible::queryAccessibleInterface(f.card(s));
        QCOMPARE(list->child(s), card);
        QAccessibleActionInterface *action = card->actionInterface();
        QVERIFY(action);
        QCOMPARE(action->actionNames(), QStringList{press});
        QCOMPARE(action->localizedActionName(press), QStringLiteral("选择"));
        QCOMPARE(action->localizedActionDescription(press),
                 QStringLiteral("选择这张卡片，再选择另一张卡片与之交换"));
        QVERIFY(action->keyBindingsForAction(press).isEmpty());
        // Reached by the keyboard, each in turn, but never focused by a click.
        QVERIFY(card->state().focusable);
        QVERIFY(!(f.card(s)->focusPolicy() & Qt::ClickFocus));
    }
    // The pictures that never drag offer nothing to press: the hidden holder and the
    // About window's logo.
    f.click("CmdCopyright");
    QWidget *about = Form1Fixture::window("frmAbout");
    QVERIFY(about);
    const QList<runtime::ImageBox *> still = about->findChildren<runtime::ImageBox *>()
                                             << f.image2();
    QCOMPARE(still.size(), 2);
    for (runtime::ImageBox *image : still) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(image);
        QCOMPARE(iface->role(), QAccessible::Graphic);
        QVERIFY(!iface->actionInterface());
        QVERIFY(!iface->state().selectable);
    }
}

void tst_Form1::buttonPressActions_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("window");
    QTest::newRow("CmdJob") << "CmdJob"
                            << "FrmJiazhiguan";
    QTest::newRow("CmdZhonggao") << "CmdZhonggao"
                                 << "FrmNotice";
    QTest::newRow("CmdCopyright") << "CmdCopyright"
                                  << "frmAbout";
}

void tst_Form1::buttonPressActions()
{
    QFETCH(QString, button);
    QFETCH(QString, window);
    QAbstractButton *control = f.button(qPrintable(button));
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(control);
    QCOMPARE(iface->role(), QAccessible::Button);
    QCOMPARE(iface->text(QAccessible::Name), control->text());
    QVERIFY(iface->state().focusable);
    QVERIFY(iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction()));
    iface->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(Form1Fixture::window(qPrintable(window)));
}

// A screen reader's whole road to the scores: CmdCount pressed through its action, the
// advice box read and closed through its OK button's action, the labels read. The
// labels' names carry the value's name, since a bare number says nothing when heard.
void tst_Form1::adviceThroughAccessibility()
{
    f.pressAction(0);
    f.pressAction(14);
    struct Heard
    {
        QAccessible::Role role = QAccessible::NoRole;
        QString name, value, label, ok;
    } heard;
    MessageBox::SetAnswererForTests([&](QMessageBox *box) {
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
        heard.role = iface->role();
        heard.name = iface->text(QAccessible::Name);
        heard.value = iface->text(QAccessible::Value);
        if (QAccessibleInterface *label = Descendant(iface, QAccessible::StaticText))
            heard.label = label->text(QAccessible::Name);
        QAccessibleInterface *ok = Descendant(iface, QAccessible::Button);
        if (!ok || !ok->actionInterface()) {
            box->reject(); // fails below instead of waiting forever
            return;
        }
        heard.ok = ok->text(QAccessible::Name);
        ok->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    });
    QAccessibleInterface *count = QAccessible::queryAccessibleInterface(f.button("CmdCount"));
    count->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(heard.role, QAccessible::AlertMessage);
    QTRY_VERIFY(!QApplication::activeModalWidget());
    const QString advice = QString::fromUtf8(AdviceText(WorkValue::Recognition));
    QCOMPARE(heard.name, QStringLiteral("Corvantis"));
    QCOMPARE(heard.value, advice);
    QCOMPARE(heard.label, advice);
    QCOMPARE(heard.ok, QStringLiteral("确定"));

    const QStringList scores{"18", "12", "24", "24", "16", "16"};
    for (int v = 0; v < 6; ++v) {
        QAccessibleInterface *label =
            QAccessible::queryAccessibleInterface(f.label(QLatin1String(kScoreLabels[v])));
        QCOMPARE(label->role(), QAccessible::StaticText);
        QCOMPARE(label->text(QAccessible::Name),
                 QString::fromUtf8(ValueName(WorkValue(v))) + QLatin1Char(' ') + scores[v]);
    }
}

CORVANTIS_WINDOW_TEST_MAIN(tst_Form1)

#include "tst_form1.moc"
