#pragma once
// Turns a board into item points, six work-value scores and the top value.

#include "board.h"
#include "catalogue.h"

namespace corvantis {

// Points per item (1 .. 5 after an evaluation), indexed by item.
using ItemPointArray = CheckedArray<Int16, kItemCount>;
// One score per work value, indexed by the value's index.
using ValueScoreArray = CheckedArray<Int16, kValueCount>;

struct ScoreResult
{
    ValueScoreArray ValueScores;
    WorkValue TopValue = WorkValue::Achievement;
};

// Writes every entry of ItemPoints: the item in slot s earns ColumnPoints(ColumnOfSlot(s)).
// Throws IndexOutOfBounds when SlotItem holds an entry outside 0 .. 19.
void AssignItemPoints(const SlotItemArray &SlotItem, ItemPointArray &ItemPoints);
// ValueWeight(v) times the sum of ItemPoints over ValueItems(v), for each value in order.
ValueScoreArray ComputeValueScores(const ItemPointArray &ItemPoints);
// The first value with the strictly highest positive score; Achievement when none is
// above 0.
WorkValue ChooseTopValue(const ValueScoreArray &ValueScores);
// AssignItemPoints, ComputeValueScores and ChooseTopValue in this order; ItemPoints keeps
// the points of this evaluation.
ScoreResult EvaluateBoard(const SlotItemArray &SlotItem, ItemPointArray &ItemPoints);

} // namespace corvantis
