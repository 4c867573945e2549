/*
 * Checks the ranking board: reset to the identity, single swaps against an expected layout and the
 * resulting SwapItem, that repeating a swap undoes it, that thousands of random swaps keep a
 * permutation, the slot-to-column mapping with its points, and the refusal of indices out of
 * range.
 */
#include "board.h"

#include <QRandomGenerator>
#include <QTest>

using namespace corvantis;

namespace {

// Every comparison starts from its own freshly reset board, so no test depends on another's swaps.
RankingBoard initialBoard()
{
    RankingBoard board;
    board.ResetBoard();
    return board;
}

} // namespace

class TestBoard : public QObject
{
    Q_OBJECT

private slots:
    void resetGivesIdentity()
    {
        RankingBoard board;
        board.SwapItem = 7;
        board.ResetBoard();
        for (Int16 k = 0; k < kSlotCount; ++k)
            QCOMPARE(board.ItemAtSlot(k), k);
        QCOMPARE(board.SwapItem, Int16(7)); // reset leaves SwapItem alone
        // A default-constructed board starts SwapItem at 0 through its member initialiser.
        QCOMPARE(RankingBoard().SwapItem, Int16(0));
    }

    void swap_data()
    {
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("target");
        QTest::newRow("2 onto 9") << 2 << 9;
        QTest::newRow("9 onto 2") << 9 << 2;
        QTest::newRow("same slot") << 5 << 5;
        QTest::newRow("first and last") << 0 << 19;
    }

    void swap()
    {
        QFETCH(int, source);
        QFETCH(int, target);
        RankingBoard board = initialBoard();
        board.SwapSlots(Int16(source), Int16(target));
        for (Int16 s = 0; s < kSlotCount; ++s) {
            // For "2 onto 9", slot 2 must hold item 9 and slot 9 item 2; the "same slot" row
            // expects the identity everywhere.
            const int expected = s == source ? target : s == target ? source : s;
            QCOMPARE(int(board.ItemAtSlot(s)), expected);
        }
        // Starting from the identity, the item taken out of the target slot is the target's own
        // number, e.g. 9 for "2 onto 9".
        QCOMPARE(int(board.SwapItem), target);

        // A swap is its own inverse, in either direction.
        RankingBoard again = board;
        again.SwapSlots(Int16(source), Int16(target));
        QCOMPARE(again.SlotItem, initialBoard().SlotItem);
        board.SwapSlots(Int16(target), Int16(source));
        QCOMPARE(board.SlotItem, initialBoard().SlotItem);
    }

    void manySwapsKeepAPermutation()
    {
        // A fixed seed makes the swap sequence repeatable, so a failure reported after n swaps can
        // be replayed.
        QRandomGenerator random(20261213);
        RankingBoard board = initialBoard();
        for (int n = 0; n < 20000; ++n) {
            board.SwapSlots(Int16(random.bounded(20)), Int16(random.bounded(20)));
            std::array<int, kSlotCount> count{};
            for (Int16 item : board.SlotItem)
                ++count.at(std::size_t(item));
            QVERIFY2(std::all_of(count.begin(), count.end(), [](int c) { return c == 1; }),
                     qPrintable(QString("not a permutation after %1 swaps").arg(n + 1)));
        }
    }

    void columns_data()
    {
        // The columns as the window heads them, left to right, with their slots and points.
        QTest::addColumn<int>("column");
        QTest::addColumn<int>("firstSlot");
        QTest::addColumn<int>("lastSlot");
        QTest::addColumn<int>("points");
        QTest::newRow("最重要") << 0 << 0 << 3 << 5;
        QTest::newRow("重要") << 1 << 4 << 7 << 4;
        QTest::newRow("一般") << 2 << 8 << 11 << 3;
        QTest::newRow("不重要") << 3 << 12 << 15 << 2;
        QTest::newRow("最不重要") << 4 << 16 << 19 << 1;
    }

    void columns()
    {
        QFETCH(int, column);
        QFETCH(int, firstSlot);
        QFETCH(int, lastSlot);
        QFETCH(int, points);
        for (int s = firstSlot; s <= lastSlot; ++s)
            QCOMPARE(int(ColumnOfSlot(Int16(s))), column);
        QCOMPARE(int(ColumnPoints(Int16(column))), points);
    }

    void indicesOutOfRangeAreRefused()
    {
        RankingBoard board = initialBoard();
        QVERIFY_THROWS_EXCEPTION(IndexOutOfBounds, board.ItemAtSlot(20));
        QVERIFY_THROWS_EXCEPTION(IndexOutOfBounds, board.ItemAtSlot(-1));
        QVERIFY_THROWS_EXCEPTION(IndexOutOfBounds, board.SwapSlots(0, 20));
        // SwapSlots reads the target slot first, so target 20 throws before SlotItem is written.
        QCOMPARE(board.SlotItem, initialBoard().SlotItem); // refused before any write
        QVERIFY_THROWS_EXCEPTION(IndexOutOfBounds, ColumnOfSlot(20));
        QVERIFY_THROWS_EXCEPTION(IndexOutOfBounds, ColumnPoints(5));
    }
};

QTEST_GUILESS_MAIN(TestBoard)
#include "tst_board.moc"
