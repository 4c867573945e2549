/*
 * Scores a board in three passes that EvaluateBoard runs in order: slots become per-item points,
 * points become weighted per-value sums, and the sums choose the top value.
 */
#include "scoring.h"

namespace corvantis {

void AssignItemPoints(const SlotItemArray &SlotItem, ItemPointArray &ItemPoints)
{
    for (Int16 slot = 0; slot < kSlotCount; slot = CheckedAdd(slot, 1))
        ItemPoints[SlotItem[slot]] = ColumnPoints(ColumnOfSlot(slot));
}

ValueScoreArray ComputeValueScores(const ItemPointArray &ItemPoints)
{
    ValueScoreArray scores;
    for (Int16 v = 0; v < kValueCount; v = CheckedAdd(v, 1)) {
        const WorkValue value = ValueAt(v);
        Int16 sum = 0;
        for (Int16 item : ValueItems(value))
            sum = CheckedAdd(sum, ItemPoints[item]);
        // On a reset board Achievement's items 0 and 5 sit in slots 0 and 5, earning 5 + 4 = 9,
        // times weight 3 = 27.
        scores[v] = CheckedMul(sum, ValueWeight(value));
    }
    return scores;
}

WorkValue ChooseTopValue(const ValueScoreArray &ValueScores)
{
    Int16 best = 0;
    Int16 top = 0;
    for (Int16 v = 0; v < kValueCount; v = CheckedAdd(v, 1)) {
        // Strict comparison keeps the earlier value on a tie; on a reset board the scores are 27,
        // 12, 24, 18, 16, 16, so Achievement wins.
        if (ValueScores[v] > best) {
            top = v;
            best = ValueScores[v];
        }
    }
    return ValueAt(top);
}

ScoreResult EvaluateBoard(const SlotItemArray &SlotItem, ItemPointArray &ItemPoints)
{
    AssignItemPoints(SlotItem, ItemPoints);
    ScoreResult result;
    result.ValueScores = ComputeValueScores(ItemPoints);
    result.TopValue = ChooseTopValue(result.ValueScores);
    return result;
}

} // namespace corvantis
