// Form1 driven through its window: start-up, layout, card drags, scoring and the advice
// box, keyboard focus and accessibility, cards exchanged through their accessible action.
#include "form1fixture.h"

#include "accessibledrag.h"
#include "accessibleevents.h"
#include "catalogue.h"
#include "form1layout.h"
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

// The contrast ratio of two colours by the WCAG 2 formula, 1 to 21.
double Contrast(QColor a, QColor b)
{
    const auto luminance = [](QColor c) {
        const auto channel = [](int v) {
            const double s = v / 255.0;
            return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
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
    void outlineContrast_data();
    void outlineContrast();
    void actionsOffered();
    void buttonPressActions_data();
    void buttonPressActions();
    void adviceThroughAccessibility();

private:
    QList<int> slotItems() const;
    // Every card shows the picture of the item in its slot and says so to assistive tools.
    void verifyCardsShowBoard() const;
    Form1Fixture f;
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
        QCOMPARE(card->role(), QAccessible::Graphic);
        QCOMPARE(card->text(QAccessible::Name), QString::fromUtf8(ItemStatement(item)));
        QCOMPARE(card->text(QAccessible::Description),
                 (f.card(s)->isChosen() ? QStringLiteral("已选择，") : QString()) +
                     QString::fromUtf8(ColumnHeading(s / 4)));
    }
}

void tst_Form1::startUp()
{
    QCOMPARE(f.form->windowTitle(), QStringLiteral("Corvantis"));
    QCOMPARE(f.form->size(), QSize(987, 599));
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
    QCOMPARE(w->geometry(), pixels);
}

void tst_Form1::tabOrderAndSpace()
{
    QWindow *window = f.form->windowHandle();
    const char *const cycle[] = {"CmdJob", "CmdZhonggao", "CmdCopyright", "CmdCount"};
    for (const char *next : cycle) {
        QTest::keyClick(window, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), f.button(next));
    }
    QTest::keyClick(window, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), f.button("CmdCopyright"));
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
    QVERIFY(!runtime::AccessibleDrag::Chosen());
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

// Steps: "a5" is the press action on slot 5's card, as a screen reader or voice control
// invokes it; "c5" a click on it, "dc5" a double-click and "rc5" a right click; "do toggle
// 5" another of the accessible actions on it ("setFocus", "toggle", "increase" or an unknown
// name), as Qt's Windows bridge invokes the focus action when a screen reader moves to the
// card; "0>14" a mouse drag (Form1Fixture::drag); "press 5" and "release 9" the two halves
// of a mouse drag; "count" a click on CmdCount; "close" the user's close of the window,
// after which the program's next Form1 opens; "destroy" the window deleted while it is
// still shown, as when the program ends with it open, and the next one opened.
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
                           QStringLiteral("Image1_%1:selection+").arg(s)};
    };
    const auto release = [](int s) {
        return QStringList{QStringLiteral("Image1_%1:unselected").arg(s),
                           QStringLiteral("Image1_%1:selection-").arg(s)};
    };
    const auto renamed = [](int a, int b) {
        return QStringList{QStringLiteral("Image1_%1:name").arg(a),
                           QStringLiteral("Image1_%1:name").arg(b)};
    };
    const QStringList none;
    const auto card = [](int item, int slot) {
        return QString::fromUtf8(ItemStatement(item)) + QStringLiteral("（") +
               QString::fromUtf8(ColumnHeading(slot / 4)) + QStringLiteral("）");
    };
    // Chose the card of item in slot.
    const auto chose = [&](int item, int slot) {
        return QStringLiteral("已选择：") + card(item, slot);
    };
    // The cards of slots a and b, holding items a and b, exchanged.
    const auto swapped = [&](int a, int b) {
        return QStringLiteral("已交换：") + card(a, b) + QStringLiteral("与") + card(b, a);
    };
    const QString letGo = QStringLiteral("已取消选择");
    const QStringList scored0to14{"18", "12", "24", "24", "16", "16"};
    const QStringList scoredStart{"27", "12", "24", "18", "16", "16"};

    QTest::newRow("choose 0, then 14: the drag 0 > 14, scored")
        << QStringList{"a0", "a14", "count"} << BoardAfter({{0, 14}}) << -1
        << choose(0) + release(0) + renamed(0, 14) << scored0to14 << int(WorkValue::Recognition)
        << QStringList{chose(0, 0), swapped(0, 14)};
    QTest::newRow("nothing yet: the score labels are named by their values")
        << QStringList{} << BoardAfter({}) << -1 << none << none << -1 << none;
    QTest::newRow("only the press action chooses")
        << QStringList{"do setFocus 3", "do toggle 3", "do increase 3", "do unknown 3"}
        << BoardAfter({}) << -1 << none << none << -1 << none;
    QTest::newRow("nor do the others exchange with the chosen card")
        << QStringList{"a0", "do setFocus 14", "do toggle 14", "do unknown 0"} << BoardAfter({})
        << 0 << choose(0) << none << -1 << QStringList{chose(0, 0)};
    QTest::newRow("the mouse drag 0 > 14 renames both cards too")
        << QStringList{"0>14"} << BoardAfter({{0, 14}}) << -1 << renamed(0, 14) << none << -1
        << QStringList{swapped(0, 14)};
    QTest::newRow("choose one card") << QStringList{"a7"} << BoardAfter({}) << 7 << choose(7)
                                     << none << -1 << QStringList{chose(7, 7)};
    QTest::newRow("choose, then the same card again")
        << QStringList{"a3", "a3"} << BoardAfter({}) << -1 << choose(3) + release(3) << none << -1
        << QStringList{chose(3, 3), letGo};
    QTest::newRow("cleared, then another exchange")
        << QStringList{"a3", "a3", "a9", "a2"} << BoardAfter({{9, 2}}) << -1
        << choose(3) + release(3) + choose(9) + release(9) + renamed(9, 2) << none << -1
        << QStringList{chose(3, 3), letGo, chose(9, 9), swapped(9, 2)};
    QTest::newRow("two exchanges in a row")
        << QStringList{"a19", "a0", "a3", "a16"} << BoardAfter({{19, 0}, {3, 16}}) << -1
        << choose(19) + release(19) + renamed(19, 0) + choose(3) + release(3) + renamed(3, 16)
        << none << -1 << QStringList{chose(19, 19), swapped(19, 0), chose(3, 3), swapped(3, 16)};
    QTest::newRow("a mouse drag ends the choice")
        << QStringList{"a0", "5>9", "a14"} << BoardAfter({{5, 9}}) << 14
        << choose(0) + release(0) + renamed(5, 9) + choose(14) << none << -1
        << QStringList{chose(0, 0), letGo, swapped(5, 9), chose(14, 14)};
    QTest::newRow("a mouse drag released off the cards ends it too")
        << QStringList{"a0", "6>background", "a14"} << BoardAfter({}) << 14
        << choose(0) + release(0) + choose(14) << none << -1
        << QStringList{chose(0, 0), letGo, chose(14, 14)};
    QTest::newRow("an action during a mouse drag cancels the drag")
        << QStringList{"press 5", "a2", "release 9", "a9"} << BoardAfter({{2, 9}}) << -1
        << choose(2) + release(2) + renamed(2, 9) << none << -1
        << QStringList{chose(2, 2), swapped(2, 9)};
    QTest::newRow("choose, then compute: the choice ends")
        << QStringList{"a0", "count", "a14"} << BoardAfter({}) << 14
        << choose(0) + release(0) + choose(14) << scoredStart << int(WorkValue::Achievement)
        << QStringList{chose(0, 0), letGo, chose(14, 14)};
    QTest::newRow("choose, then close: the next window starts with none chosen")
        << QStringList{"a0", "close", "a14"} << BoardAfter({}) << 14
        << choose(0) + release(0) + choose(14) << none << -1
        << QStringList{chose(0, 0), chose(14, 14)};
    QTest::newRow("choose, then the shown window is destroyed")
        << QStringList{"a0", "destroy", "a14"} << BoardAfter({}) << 14
        << choose(0) + release(0) + choose(14) << none << -1
        << QStringList{chose(0, 0), chose(14, 14)};
    QTest::newRow("a mouse drag running when the shown window is destroyed")
        << QStringList{"press 5", "destroy", "a14"} << BoardAfter({}) << 14 << choose(14) << none
        << -1 << QStringList{chose(14, 14)};

    // Clicks do what the press action does.
    QTest::newRow("click 0, then click 14: the drag 0 > 14, scored")
        << QStringList{"c0", "c14", "count"} << BoardAfter({{0, 14}}) << -1
        << choose(0) + release(0) + renamed(0, 14) << scored0to14 << int(WorkValue::Recognition)
        << QStringList{chose(0, 0), swapped(0, 14)};
    QTest::newRow("click, then the same card")
        << QStringList{"c3", "c3"} << BoardAfter({}) << -1 << choose(3) + release(3) << none << -1
        << QStringList{chose(3, 3), letGo};
    QTest::newRow("click, then a drag: the drag wins")
        << QStringList{"c0", "5>9", "c14"} << BoardAfter({{5, 9}}) << 14
        << choose(0) + release(0) + renamed(5, 9) + choose(14) << none << -1
        << QStringList{chose(0, 0), letGo, swapped(5, 9), chose(14, 14)};
    QTest::newRow("a drag, then a click")
        << QStringList{"5>9", "c9"} << BoardAfter({{5, 9}}) << 9 << renamed(5, 9) + choose(9)
        << none << -1 << QStringList{swapped(5, 9), chose(5, 9)};
    QTest::newRow("off the card and back is a drag onto itself: nothing chosen")
        << QStringList{"2>2:background"} << BoardAfter({}) << -1 << renamed(2, 2) << none << -1
        << none;
    QTest::newRow("and it ends the choice")
        << QStringList{"c7", "2>2:6"} << BoardAfter({}) << -1
        << choose(7) + release(7) + renamed(2, 2) << none << -1 << QStringList{chose(7, 7), letGo};
    QTest::newRow("a double-click is two clicks")
        << QStringList{"dc7"} << BoardAfter({}) << -1 << choose(7) + release(7) << none << -1
        << QStringList{chose(7, 7), letGo};
    QTest::newRow("a double-click on another card after a click: exchange, then choose")
        << QStringList{"c0", "dc14"} << BoardAfter({{0, 14}}) << 14
        << choose(0) + release(0) + renamed(0, 14) + choose(14) << none << -1
        << QStringList{chose(0, 0), swapped(0, 14), chose(0, 14)};
    QTest::newRow("a right click does nothing")
        << QStringList{"rc7", "c2", "rc2", "rc9"} << BoardAfter({}) << 2 << choose(2) << none << -1
        << QStringList{chose(2, 2)};
    QTest::newRow("click, then compute: the choice ends")
        << QStringList{"c0", "count", "c14"} << BoardAfter({}) << 14
        << choose(0) + release(0) + choose(14) << scoredStart << int(WorkValue::Achievement)
        << QStringList{chose(0, 0), letGo, chose(14, 14)};
    QTest::newRow("click, then close: the next window starts with none chosen")
        << QStringList{"c0", "close", "c14"} << BoardAfter({}) << 14
        << choose(0) + release(0) + choose(14) << none << -1
        << QStringList{chose(0, 0), chose(14, 14)};
    QTest::newRow("click, then the action on another card")
        << QStringList{"c19", "a0"} << BoardAfter({{19, 0}}) << -1
        << choose(19) + release(19) + renamed(19, 0) << none << -1
        << QStringList{chose(19, 19), swapped(19, 0)};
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

    QStringList shownScores;
    QString shownAdvice;
    MessageBox::SetAnswererForTests([&](QMessageBox *box) {
        shownAdvice = box->text();
        box->accept();
    });
    const QImage untouched = f.shown();
    AccessibleEventRecorder recorder;
    for (const QString &step : steps) {
        static const QRegularExpression onCard(QStringLiteral("^(a|c|dc|rc)(\\d+)$"));
        const QRegularExpressionMatch match = onCard.match(step);
        if (match.hasMatch()) {
            const QString gesture = match.captured(1);
            const int slot = match.captured(2).toInt();
            if (gesture == QLatin1String("a"))
                f.pressAction(slot);
            else
                f.clickCard(slot, gesture == QLatin1String("rc") ? Qt::RightButton : Qt::LeftButton,
                            gesture == QLatin1String("dc"));
        } else if (step.startsWith(QLatin1String("do "))) {
            const QString name = step.section(QLatin1Char(' '), 1, 1);
            const QString action =
                name == QLatin1String("setFocus")   ? QAccessibleActionInterface::setFocusAction()
                : name == QLatin1String("toggle")   ? QAccessibleActionInterface::toggleAction()
                : name == QLatin1String("increase") ? QAccessibleActionInterface::increaseAction()
                                                    : name;
            QAccessible::queryAccessibleInterface(f.card(step.section(QLatin1Char(' '), 2).toInt()))
                ->actionInterface()
                ->doAction(action);
        } else if (step.startsWith(QLatin1String("press "))) {
            testmouse::Press(f.form, f.place(step.mid(6)));
        } else if (step.startsWith(QLatin1String("release "))) {
            testmouse::Move(f.form, f.place(step.mid(8)));
            testmouse::Release(f.form, f.place(step.mid(8)));
        } else if (step == QLatin1String("count")) {
            f.click("CmdCount");
            shownScores.clear();
            for (const char *name : kScoreLabels)
                shownScores << f.label(QLatin1String(name))->text();
        } else if (step == QLatin1String("close") || step == QLatin1String("destroy")) {
            QPointer<QWidget> closed = f.form;
            if (step == QLatin1String("close"))
                f.form->close();
            else
                f.close();
            QVERIFY(!runtime::AccessibleDrag::Chosen());
            QTRY_VERIFY(closed.isNull());
            const qsizetype before = recorder.events.size();
            QVERIFY(f.open());
            recorder.events.resize(before); // the next window names its cards as it is built
        } else {
            f.drag(step);
        }
    }

    QCOMPARE(slotItems(), board);
    verifyCardsShowBoard();
    QCOMPARE(f.form->state().DragArmed, Int16(-1));
    // The cards' events; the score labels are renamed by CmdCount (see scoring()).
    QCOMPARE(recorder.events.filter(QRegularExpression(QStringLiteral("^Image1_"))), events);
    QCOMPARE(runtime::AccessibleDrag::Chosen(), chosen < 0 ? nullptr : f.card(chosen));
    const QImage shot = f.shown();
    for (int s = 0; s < 20; ++s) {
        QAccessibleInterface *card = QAccessible::queryAccessibleInterface(f.card(s));
        QVERIFY(card->state().selectable);
        QCOMPARE(card->state().selected, s == chosen);
        QCOMPARE(f.card(s)->isChosen(), s == chosen);
        QCOMPARE(f.ringOf(shot, s), s == chosen ? "outline" : "picture");
    }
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
    QCOMPARE(recorder.announcements, said);
    // With no card chosen and nothing scored, the announcements left no trace on screen.
    if (chosen < 0 && scores.isEmpty()) {
        QImage expected = untouched;
        for (int s = 0; s < 20; ++s) {
            const QRect r = f.card(s)->geometry();
            QPainter(&expected).drawImage(r.topLeft(), shot.copy(r)); // cards may move
        }
        QCOMPARE(shot, expected);
    }
    QCOMPARE(runtime::PendingExitCode(), 0);
}

// The outline of a chosen card against the card's picture inside it and the column's
// background outside it, measured on the window as shown, at the middle of each side.
void tst_Form1::outlineContrast_data()
{
    QTest::addColumn<int>("slot");
    QTest::newRow("top of column 0, on orange") << 0;
    QTest::newRow("top of column 3, on orange") << 12;
    QTest::newRow("row 2 of column 1") << 6;
    QTest::newRow("bottom of column 4, on pink") << 19;
}

void tst_Form1::outlineContrast()
{
    QFETCH(int, slot);
    f.pressAction(slot);
    const QImage shot = f.shown();
    QCOMPARE(f.ringOf(shot, slot), QStringLiteral("outline"));
    const QRect r = f.card(slot)->geometry();
    const int w = Form1Fixture::kOutlineWidth;
    const QColor outline = shot.pixelColor(r.topLeft());
    struct Side
    {
        QPoint edge, inside, outside;
    };
    const QPoint mid = r.center();
    const Side sides[] = {
        {{mid.x(), r.top()}, {mid.x(), r.top() + w}, {mid.x(), r.top() - 1}},
        {{mid.x(), r.bottom()}, {mid.x(), r.bottom() - w}, {mid.x(), r.bottom() + 1}},
        {{r.left(), mid.y()}, {r.left() + w, mid.y()}, {r.left() - 1, mid.y()}},
        {{r.right(), mid.y()}, {r.right() - w, mid.y()}, {r.right() + 1, mid.y()}},
    };
    double lowest = 21;
    for (const Side &side : sides) {
        QCOMPARE(shot.pixelColor(side.edge), outline);
        lowest = std::min({lowest, Contrast(outline, shot.pixelColor(side.inside)),
                           Contrast(outline, shot.pixelColor(side.outside))});
    }
    qInfo("outline %s: lowest contrast %.2f:1", qPrintable(outline.name()), lowest);
    QVERIFY(lowest >= 3.0);
}

void tst_Form1::actionsOffered()
{
    // The window is announced as a window, by its title.
    QAccessibleInterface *window = QAccessible::queryAccessibleInterface(f.form);
    QCOMPARE(window->role(), QAccessible::Window);
    QCOMPARE(window->text(QAccessible::Name), QStringLiteral("Corvantis"));
    // The instruction line drawn in the background, for those who cannot see it.
    QCOMPARE(window->text(QAccessible::Description), QString::fromUtf8(BoardInstruction()));
    const QString press = QAccessibleActionInterface::pressAction();
    for (int s = 0; s < 20; ++s) {
        QAccessibleInterface *card = QAccessible::queryAccessibleInterface(f.card(s));
        QAccessibleActionInterface *action = card->actionInterface();
        QVERIFY(action);
        QCOMPARE(action->actionNames(), QStringList{press});
        QCOMPARE(action->localizedActionName(press), QStringLiteral("选择"));
        QCOMPARE(action->localizedActionDescription(press),
                 QStringLiteral("选择这张卡片，再选择另一张卡片与之交换"));
        QVERIFY(action->keyBindingsForAction(press).isEmpty());
        // No focus stop: the action is the cards' only new way in.
        QVERIFY(!card->state().focusable);
        QCOMPARE(f.card(s)->focusPolicy(), Qt::NoFocus);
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
