/*
 * Implements the twenty-slot board: resetting it to item k in slot k, exchanging two slots' items
 * through SwapItem, and turning a slot into its column and that column's points.
 */
#include "board.h"

namespace corvantis {

void RankingBoard::ResetBoard()
{
    for (Int16 k = 0; k < kSlotCount; k = CheckedAdd(k, 1))
        SlotItem[k] = k;
}

Int16 RankingBoard::ItemAtSlot(Int16 slot) const
{
    return SlotItem[slot];
}

void RankingBoard::SwapSlots(Int16 source, Int16 target)
{
    SwapItem = SlotItem[target];
    SlotItem[target] = SlotItem[source];
    if (source != target)
        SlotItem[source] = SwapItem;
}

Int16 ColumnOfSlot(Int16 slot)
{
    if (slot < 0 || slot >= kSlotCount)
        throw IndexOutOfBounds();
    // Integer division by four: slot 13 gives column 3, which ColumnPoints turns into 5 - 3 = 2
    // points.
    return static_cast<Int16>(slot / kSlotsPerColumn);
}

Int16 ColumnPoints(Int16 column)
{
    if (column < 0 || column >= kColumnCount)
        throw IndexOutOfBounds();
    return CheckedSub(5, column);
}

} // namespace corvantis
