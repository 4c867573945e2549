#pragma once
// The ranking board: twenty fixed slots, four to a column, each holding one item.
// Slot s lies in column s / 4 (0 = most important, worth 5 points) and row s % 4.

#include "checked.h"

namespace corvantis {

inline constexpr Int16 kSlotCount = 20;
inline constexpr Int16 kColumnCount = 5;
inline constexpr Int16 kSlotsPerColumn = 4;

using SlotItemArray = CheckedArray<Int16, kSlotCount>;

struct RankingBoard
{
    // SlotItem[s] is the item whose card slot s shows.
    SlotItemArray SlotItem;
    // The item last taken out of a swap's target slot; read by nothing outside a swap.
    Int16 SwapItem = 0;

    // Slot k holds item k, for k = 0 .. 19. Leaves SwapItem alone.
    void ResetBoard();
    // SlotItem[slot]; throws IndexOutOfBounds outside 0 .. 19.
    Int16 ItemAtSlot(Int16 slot) const;
    // Exchanges the items of two slots through SwapItem; s == t leaves the board as it is
    // and sets SwapItem to that slot's item. Throws IndexOutOfBounds outside 0 .. 19.
    void SwapSlots(Int16 source, Int16 target);
};

// The column 0 .. 4 of a slot 0 .. 19; throws IndexOutOfBounds otherwise.
Int16 ColumnOfSlot(Int16 slot);
// 5 - column for a column 0 .. 4; throws IndexOutOfBounds otherwise.
Int16 ColumnPoints(Int16 column);

} // namespace corvantis
