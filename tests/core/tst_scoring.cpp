/*
 * Tests the scoring core: EvaluateBoard turns a board's SlotItem layout into per-item points, six
 * value scores and a top value. Boards are built from ResetBoard plus swap strings applied in
 * order, or by 200000 random swaps. ChooseTopValue is also tested alone for ties. The checked
 * Int16 arithmetic and ComputeValueScores are tested for overflow, and a board holding an
 * out-of-range item must throw.
 */
#include "scoring.h"

#include <QRandomGenerator>
#include <QStringList>
#include <QTest>

using namespace corvantis;

namespace {

// "0-14 1-9": drag the card in slot 0 onto slot 14, then slot 1 onto slot 9.
RankingBoard boardAfter(const QString &swaps)
{
    // Every board starts from ResetBoard, so a row's expected scores depend only on its swap
    // string, applied left to right.
    RankingBoard board;
    board.ResetBoard();
    for (const QString &swap : swaps.split(' ', Qt::SkipEmptyParts)) {
        const QStringList ends = swap.split('-');
        board.SwapSlots(Int16(ends.at(0).toInt()), Int16(ends.at(1).toInt()));
    }
    return board;
}

QList<int> toList(const ValueScoreArray &scores)
{
    return QList<int>(scores.begin(), scores.end());
}

// Reads exactly kValueCount entries, so the list must hold at least that many or at() fails.
ValueScoreArray scoresOf(const QList<int> &list)
{
    ValueScoreArray scores;
    for (Int16 v = 0; v < kValueCount; ++v)
        scores[v] = Int16(list.at(v));
    return scores;
}

} // namespace

class TestScoring : public QObject
{
    Q_OBJECT

private slots:
    void evaluate_data()
    {
        QTest::addColumn<QString>("swaps");
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<int>("top");
        QTest::newRow("initial board") << "" << QList<int>{27, 12, 24, 18, 16, 16} << 0;
        // Values 2 and 3 both score 24 here; the expected top is 2, the earlier one.
        QTest::newRow("tie goes to the earlier value")
            << "0-14" << QList<int>{18, 12, 24, 24, 16, 16} << 2;
        QTest::newRow("independence at its maximum")
            << "0-8 1-12 2-19" << QList<int>{21, 30, 24, 18, 10, 12} << 1;
        QTest::newRow("working conditions at its maximum")
            << "0-13 1-9 3-6 4-17 5-18" << QList<int>{9, 12, 16, 18, 12, 28} << 5;
        // Swapping the same pair twice restores the layout, so the scores must match the initial
        // board exactly.
        QTest::newRow("swap undone") << "0-14 14-0" << QList<int>{27, 12, 24, 18, 16, 16} << 0;
    }

    void evaluate()
    {
        QFETCH(QString, swaps);
        QFETCH(QList<int>, scores);
        QFETCH(int, top);
        const RankingBoard board = boardAfter(swaps);
        ItemPointArray points;
        // points is an output array that EvaluateBoard fills per item; the second call below
        // reuses it already filled, so the result must not depend on what it held before.
        const ScoreResult result = EvaluateBoard(board.SlotItem, points);
        QCOMPARE(toList(result.ValueScores), scores);
        QCOMPARE(int(result.TopValue), top);

        // A second evaluation of the same board gives the same result.
        const ScoreResult again = EvaluateBoard(board.SlotItem, points);
        QCOMPARE(toList(again.ValueScores), scores);
        QCOMPARE(again.TopValue, result.TopValue);
    }

    void chooseTopValue_data()
    {
        QTest::addColumn<QList<int>>("scores");
        QTest::addColumn<int>("top");
        QTest::newRow("six equal") << QList<int>{18, 18, 18, 18, 18, 18} << 0;
        QTest::newRow("six zeros") << QList<int>{0, 0, 0, 0, 0, 0} << 0;
        // The maximum here is -1 at index 1, yet the expected top is 0.
        QTest::newRow("all negative") << QList<int>{-3, -1, -2, -5, -4, -6} << 0;
        QTest::newRow("last strictly highest") << QList<int>{6, 6, 6, 6, 6, 7} << 5;
        QTest::newRow("tie after a lower one") << QList<int>{6, 20, 9, 20, 20, 8} << 1;
    }

    void chooseTopValue()
    {
        QFETCH(QList<int>, scores);
        QFETCH(int, top);
        QCOMPARE(int(ChooseTopValue(scoresOf(scores))), top);
    }

    void everyBoardStaysInRange()
    {
        // Random boards: scores within 6..30 (8..28 for working conditions), points sum to
        // 60, and every value averages 18 over many boards.
        QRandomGenerator random(1213);
        RankingBoard board;
        board.ResetBoard();
        ItemPointArray points;
        // Each board is one more random swap of the previous one, a walk over layouts; equal
        // random slots swap a slot with itself.
        std::array<long, kValueCount> totals{};
        std::array<int, kValueCount> lowest, highest;
        lowest.fill(1000);
        highest.fill(-1000);
        const int boards = 200000;
        for (int n = 0; n < boards; ++n) {
            board.SwapSlots(Int16(random.bounded(20)), Int16(random.bounded(20)));
            const ScoreResult result = EvaluateBoard(board.SlotItem, points);
            int pointSum = 0;
            for (Int16 p : points) {
                QVERIFY(p >= 1 && p <= 5);
                pointSum += p;
            }
            QCOMPARE(pointSum, 60);
            for (Int16 v = 0; v < kValueCount; ++v) {
                const int score = result.ValueScores[v];
                totals[v] += score;
                lowest[v] = std::min(lowest[v], score);
                highest[v] = std::max(highest[v], score);
                const int topScore = result.ValueScores[Int16(result.TopValue)];
                // No value may beat the top one, and a value that ties it must come at or after
                // it, so the top is the earliest maximum.
                QVERIFY(score < topScore || (score == topScore && v >= Int16(result.TopValue)));
            }
        }
        for (Int16 v = 0; v < kValueCount; ++v) {
            // Value 5 has a narrower allowed range, 8..28, than the others' 6..30.
            const int floor = v == 5 ? 8 : 6;
            const int ceiling = v == 5 ? 28 : 30;
            QVERIFY2(lowest[v] >= floor && highest[v] <= ceiling,
                     qPrintable(QString("value %1: %2..%3").arg(v).arg(lowest[v]).arg(highest[v])));
            // With the fixed seed 1213 the run is repeatable; each mean must be within 0.2 of 18.
            QVERIFY(qAbs(double(totals[v]) / boards - 18.0) < 0.2);
        }
    }

    void brokenBoardIsRefused()
    {
        RankingBoard board;
        board.ResetBoard();
        // Slot 3 gets an item number out of range, so EvaluateBoard must throw IndexOutOfBounds
        // rather than read past the item arrays.
        board.SlotItem[3] = 25;
        ItemPointArray points;
        QVERIFY_THROWS_EXCEPTION(IndexOutOfBounds, EvaluateBoard(board.SlotItem, points));
        QCOMPARE(points[3], Int16(0)); // the evaluation stopped at slot 3
        QCOMPARE(points[19], Int16(0));
    }

    void overflowIsRefused()
    {
        // These are the Int16 limits: 32766 + 1 fits, but 32767 + 1, -32768 - 1, -32768 - 1 via
        // CheckedSub and 200 * 200 = 40000 all leave -32768..32767.
        QCOMPARE(CheckedAdd(32766, 1), Int16(32767));
        QVERIFY_THROWS_EXCEPTION(Overflow, CheckedAdd(32767, 1));
        QVERIFY_THROWS_EXCEPTION(Overflow, CheckedAdd(-32768, -1));
        QVERIFY_THROWS_EXCEPTION(Overflow, CheckedMul(200, 200));
        QVERIFY_THROWS_EXCEPTION(Overflow, CheckedSub(-32768, 1));

        ItemPointArray points;
        // At 20000 points per item, adding any two already passes 32767, so ComputeValueScores
        // must throw Overflow.
        for (Int16 item = 0; item < kItemCount; ++item)
            points[item] = 20000;
        QVERIFY_THROWS_EXCEPTION(Overflow, ComputeValueScores(points));
    }
};

QTEST_GUILESS_MAIN(TestScoring)
#include "tst_scoring.moc"
