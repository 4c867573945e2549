/*
 * Holds the catalogue as fixed tables, each built once on first use inside a function-local static
 * and handed out by const reference. Every lookup indexes a CheckedArray, so an index or a
 * WorkValue outside its table throws IndexOutOfBounds instead of reading past the end. The
 * per-value item lists are not written out by hand but derived from the item table, so an item's
 * value is stated in one place only. The returned views and vectors refer to static storage and
 * stay valid for the life of the program.
 */
#include "catalogue.h"

namespace corvantis {

namespace {

struct ValueRow
{
    std::string_view name;
    Int16 weight;
    std::string_view advice;
};

// Rows follow WorkValue order, because valueRow indexes this table with the value's underlying
// number; weight times item count comes to 6 for every value, e.g. 3 × 2 for Achievement and 1 × 6
// for WorkingConditions.
const CheckedArray<ValueRow, kValueCount> &valueTable()
{
    static const CheckedArray<ValueRow, kValueCount> table = [] {
        CheckedArray<ValueRow, kValueCount> rows;
        rows[0] = {"成就感", 3,
                   "成就感是您得分最高的一项工作价值观，建议您从事最能让您施展才能的工作，"
                   "那些能让您切实看到您努力的结果的工作。"};
        rows[1] = {"独立性", 2,
                   "独立性是您得分最高的一项工作价值观，建议您从事能让你具有主动性的工作，"
                   "那些您能自己做决定的工作。"};
        rows[2] = {"他人认同", 2,
                   "他人认同是您得分最高的一项工作价值观，建议您从事具有较好的晋升可能的工作，"
                   "那些有声望的工作或者有望领导他人的工作。"};
        rows[3] = {"人际关系", 2,
                   "人际关系是您得分最高的一项工作价值观，建议您从事那些同事工友比较友善的工作，"
                   "那些能让你为他人服务的工作，那些不会与您是非观相冲突的工作。"};
        rows[4] = {"帮助支持", 2,
                   "帮助支持是您得分最高的一项工作价值观，建议您寻找那些以员工为本的公司和"
                   "管理监督方式温和得法的公司来工作，寻找那些以实干、关心员工和公平管理而闻名"
                   "的公司。"};
        rows[5] = {"工作环境", 1,
                   "工作环境是您得分最高的一项工作价值观，求职时请考虑薪酬、工作安全性以及好的"
                   "工作环境。请寻找那些符合您的工作风格的工作：有人喜欢终日忙碌充实，有人喜欢"
                   "独自工作，也有人喜欢每天有不同事可做。寻找那些您能因您的独特工作风格而取得"
                   "优势的工作。"};
        return rows;
    }();
    return table;
}

struct ItemRow
{
    std::string_view statement;
    WorkValue value;
};

using WV = WorkValue;

const CheckedArray<ItemRow, kItemCount> &itemTable()
{
    static const CheckedArray<ItemRow, kItemCount> table = [] {
        CheckedArray<ItemRow, kItemCount> rows;
        rows[0] = {"我在工作中能够施展自己的才能", WV::Achievement};
        rows[1] = {"公司公平对待员工", WV::Support};
        rows[2] = {"我能时刻忙碌充实", WV::WorkingConditions};
        rows[3] = {"工作能够提供晋升的机会", WV::Recognition};
        rows[4] = {"我能对他人提供指导或发号施令", WV::Recognition};
        rows[5] = {"我能从工作中获得成就感", WV::Achievement};
        rows[6] = {"我的薪酬与其他同事的不相上下", WV::WorkingConditions};
        rows[7] = {"同事易于相处", WV::Relationships};
        rows[8] = {"在工作中我能实践自己的想法", WV::Independence};
        rows[9] = {"能够单独工作", WV::WorkingConditions};
        rows[10] = {"不会被迫做与自己的是非观相违背的事情", WV::Relationships};
        rows[11] = {"我的工作能使我获得认可", WV::Recognition};
        rows[12] = {"我能自行作决定", WV::Independence};
        rows[13] = {"工作稳定", WV::WorkingConditions};
        rows[14] = {"我能为他人提供帮助", WV::Relationships};
        rows[15] = {"上司能运用经营管理的方法支持下属员工", WV::Support};
        rows[16] = {"我的上司对下属培训有方", WV::Support};
        rows[17] = {"每天做不同的事", WV::WorkingConditions};
        rows[18] = {"有良好的工作环境", WV::WorkingConditions};
        rows[19] = {"我能不受干涉自行安排工作", WV::Independence};
        return rows;
    }();
    return table;
}

const CheckedArray<std::string_view, 5> &columnHeadings()
{
    static const CheckedArray<std::string_view, 5> headings = [] {
        CheckedArray<std::string_view, 5> rows;
        rows[0] = "最重要";
        rows[1] = "重要";
        rows[2] = "一般";
        rows[3] = "不重要";
        rows[4] = "最不重要";
        return rows;
    }();
    return headings;
}

// The enum is cast straight to its number, so a WorkValue made from an int outside 0 .. 5 reaches
// the CheckedArray and throws there.
const ValueRow &valueRow(WorkValue value)
{
    return valueTable()[static_cast<Int16>(value)];
}

// Each value's items, gathered from the item table so that the mapping is stated once.
const CheckedArray<std::vector<Int16>, kValueCount> &valueItemsTable()
{
    static const CheckedArray<std::vector<Int16>, kValueCount> table = [] {
        CheckedArray<std::vector<Int16>, kValueCount> items;
        // Walking the items from 0 upwards and appending keeps each list ascending, e.g.
        // Achievement gets {0, 5} and Independence {8, 12, 19}.
        for (Int16 item = 0; item < kItemCount; ++item)
            items[static_cast<Int16>(itemTable()[item].value)].push_back(item);
        return items;
    }();
    return table;
}

} // namespace

// The range check is explicit here because static_cast would accept any Int16 without complaint.
WorkValue ValueAt(Int16 index)
{
    if (index < 0 || index >= kValueCount)
        throw IndexOutOfBounds();
    return static_cast<WorkValue>(index);
}

std::string_view ValueName(WorkValue value)
{
    return valueRow(value).name;
}

Int16 ValueWeight(WorkValue value)
{
    return valueRow(value).weight;
}

// Returns a reference into the static table, so callers must not expect a copy of their own.
const std::vector<Int16> &ValueItems(WorkValue value)
{
    return valueItemsTable()[static_cast<Int16>(value)];
}

std::string_view AdviceText(WorkValue value)
{
    return valueRow(value).advice;
}

WorkValue ItemValue(Int16 item)
{
    return itemTable()[item].value;
}

std::string_view ItemStatement(Int16 item)
{
    return itemTable()[item].statement;
}

// The headings table has five entries, so column 5 or above throws just like a negative column.
std::string_view ColumnHeading(Int16 column)
{
    return columnHeadings()[column];
}

// A string literal has static storage, so the returned view never dangles.
std::string_view BoardInstruction()
{
    return "将以下工作因素按照您心目中的重要程度移动到相应的列，即可测算出您的职业倾向";
}

} // namespace corvantis
