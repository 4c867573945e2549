#pragma once
// The fixed catalogue of the assessment: six work values in scoring order and twenty
// work statements (items). All lookups are pure; an index outside its range throws
// IndexOutOfBounds. Texts are UTF-8.

#include "checked.h"

#include <string_view>
#include <vector>

namespace corvantis {

// The six work values; the order is the order of computation, of the score panel and
// of the tie-break.
enum class WorkValue : Int16 {
    Achievement = 0,
    Independence = 1,
    Recognition = 2,
    Relationships = 3,
    Support = 4,
    WorkingConditions = 5,
};

inline constexpr Int16 kValueCount = 6;
inline constexpr Int16 kItemCount = 20;

// 0 <= index < kValueCount; throws IndexOutOfBounds otherwise.
WorkValue ValueAt(Int16 index);

// The name shown for the value, e.g. "成就感".
std::string_view ValueName(WorkValue value);
// 3 for Achievement, 2 for the four middle values, 1 for WorkingConditions.
Int16 ValueWeight(WorkValue value);
// The value's items in ascending order (two, three or six of them).
const std::vector<Int16> &ValueItems(WorkValue value);
// The message shown when the value scores highest; it opens with ValueName(value).
std::string_view AdviceText(WorkValue value);

// 0 <= item < kItemCount for the item lookups below; throws IndexOutOfBounds otherwise.
// The work value that the item counts for.
WorkValue ItemValue(Int16 item);
// The statement printed on the item's card.
std::string_view ItemStatement(Int16 item);

// The heading painted over board column 0 .. 4 (ColumnOfSlot, board.h), from "最重要"
// (5 points) to "最不重要" (1 point); throws IndexOutOfBounds otherwise.
std::string_view ColumnHeading(Int16 column);
// The instruction painted in one line above the board.
std::string_view BoardInstruction();

} // namespace corvantis
