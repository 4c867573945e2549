#include "board.h"

#include <QRandomGenerator>
#include <QTest>

using namespace corvantis;

namespace {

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
            const int expected = s == source ? target : s == target ? source : s;
            QCOMPARE(int(board.ItemAtSlot(s)), expected);
        }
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

    void columns()
    {
        QCOMPARE(ColumnOfSlot(3), Int16(0));
        QCOMPARE(ColumnOfSlot(4), Int16(1));
        QCOMPARE(ColumnOfSlot(19), Int16(4));
        QCOMPARE(ColumnPoints(0), Int16(5));
        QCOMPARE(ColumnPoints(4), Int16(1));
        for (Int16 c = 0; c < kColumnCount; ++c)
            QCOMPARE(ColumnPoints(c), Int16(5 - c));
    }

    void indicesOutOfRangeAreRefused()
    {
        RankingBoard board = initialBoard();
        QVERIFY_THROWS_EXCEPTION(IndexOutOfBounds, board.ItemAtSlot(20));
        QVERIFY_THROWS_EXCEPTION(IndexOutOfBounds, board.ItemAtSlot(-1));
        QVERIFY_THROWS_EXCEPTION(IndexOutOfBounds, board.SwapSlots(0, 20));
        QCOMPARE(board.SlotItem, initialBoard().SlotItem); // refused before any write
        QVERIFY_THROWS_EXCEPTION(IndexOutOfBounds, ColumnOfSlot(20));
        QVERIFY_THROWS_EXCEPTION(IndexOutOfBounds, ColumnPoints(5));
    }
};

QTEST_GUILESS_MAIN(TestBoard)
#include "tst_board.moc"
