// Form1 driven through its window: start-up, layout, card drags, scoring and the advice
// box, keyboard focus and accessibility.
#include "form1fixture.h"

#include "catalogue.h"
#include "form1layout.h"
#include "testmain.h"

#include <QAccessible>
#include <QFontInfo>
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
        // What a screen reader reads: a picture, named by its statement.
        QAccessibleInterface *card = QAccessible::queryAccessibleInterface(f.card(s));
        QVERIFY(card);
        QCOMPARE(card->role(), QAccessible::Graphic);
        QCOMPARE(card->text(QAccessible::Name), QString::fromUtf8(ItemStatement(item)));
        QCOMPARE(card->text(QAccessible::Description), QString::fromUtf8(ColumnHeading(s / 4)));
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
    QTest::newRow("onto itself") << QStringList{"4>4"} << BoardAfter({}) << 4;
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
        << QStringList{"0>button", "8>8"} << BoardAfter({}) << 8;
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
        box->accept();
    });
    f.click("CmdCount");
    QCOMPARE(boxes, 1);
    QCOMPARE(slotItems(), BoardAfter({}));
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

CORVANTIS_WINDOW_TEST_MAIN(tst_Form1)

#include "tst_form1.moc"
