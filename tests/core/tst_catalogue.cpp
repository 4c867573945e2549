/*
 * Checks the catalogue: that the per-value item lists split the twenty items without overlap and
 * agree with ItemValue, each value's name, weight, item count and exact advice text, that
 * statement lengths give the expected number of card lines, the column headings in order, and that
 * every lookup refuses indices outside its range. Texts are compared as QString after UTF-8
 * decoding.
 */
#include "catalogue.h"

#include <QSet>
#include <QString>
#include <QTest>

using namespace corvantis;

namespace {

// The size is passed explicitly because a string_view need not end in a null character.
QString text(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

} // namespace

class TestCatalogue : public QObject
{
    Q_OBJECT

private slots:
    void itemSetsPartitionTheItems()
    {
        QSet<int> seen;
        for (Int16 v = 0; v < kValueCount; ++v) {
            const auto &items = ValueItems(ValueAt(v));
            // ValueItems promises ascending order, which the gathering loop in the catalogue
            // keeps.
            QVERIFY(std::is_sorted(items.begin(), items.end()));
            for (Int16 item : items) {
                QVERIFY2(!seen.contains(item), qPrintable(QString("item %1 twice").arg(item)));
                seen.insert(item);
                // Cross-checks the two directions of the mapping: each listed item must name this
                // value as its own.
                QCOMPARE(ItemValue(item), ValueAt(v));
            }
        }
        // Twenty distinct items whose smallest is 0 and largest is 19 can only be 0 .. 19, each
        // exactly once.
        QCOMPARE(seen.size(), int(kItemCount));
        QCOMPARE(*std::min_element(seen.begin(), seen.end()), 0);
        QCOMPARE(*std::max_element(seen.begin(), seen.end()), 19);
    }

    void values_data()
    {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("weight");
        QTest::addColumn<int>("itemCount");
        QTest::addColumn<QString>("advice");
        // The advice texts word for word: the message box shows whatever AdviceText holds,
        // so a changed character anywhere in a text shows only here.
        QTest::newRow("Achievement")
            << 0 << "成就感" << 3 << 2
            << "成就感是您得分最高的一项工作价值观，建议您从事最能让您施展才能的工作，"
               "那些能让您切实看到您努力的结果的工作。";
        QTest::newRow("Independence")
            << 1 << "独立性" << 2 << 3
            << "独立性是您得分最高的一项工作价值观，建议您从事能让你具有主动性的工作，"
               "那些您能自己做决定的工作。";
        QTest::newRow("Recognition")
            << 2 << "他人认同" << 2 << 3
            << "他人认同是您得分最高的一项工作价值观，建议您从事具有较好的晋升可能的工作，"
               "那些有声望的工作或者有望领导他人的工作。";
        QTest::newRow("Relationships")
            << 3 << "人际关系" << 2 << 3
            << "人际关系是您得分最高的一项工作价值观，建议您从事那些同事工友比较友善的工作，"
               "那些能让你为他人服务的工作，那些不会与您是非观相冲突的工作。";
        QTest::newRow("Support")
            << 4 << "帮助支持" << 2 << 3
            << "帮助支持是您得分最高的一项工作价值观，"
               "建议您寻找那些以员工为本的公司和管理监督方式温和得法的公司来工作，"
               "寻找那些以实干、关心员工和公平管理而闻名的公司。";
        QTest::newRow("WorkingConditions")
            << 5 << "工作环境" << 1 << 6
            << "工作环境是您得分最高的一项工作价值观，"
               "求职时请考虑薪酬、工作安全性以及好的工作环境。"
               "请寻找那些符合您的工作风格的工作：有人喜欢终日忙碌充实，有人喜欢独自工作，"
               "也有人喜欢每天有不同事可做。寻找那些您能因您的独特工作风格而取得优势的工作。";
    }

    void values()
    {
        QFETCH(int, value);
        QFETCH(QString, name);
        QFETCH(int, weight);
        QFETCH(int, itemCount);
        QFETCH(QString, advice);
        const WorkValue v = ValueAt(Int16(value));
        QCOMPARE(text(ValueName(v)), name);
        QCOMPARE(int(ValueWeight(v)), weight);
        QCOMPARE(int(ValueItems(v).size()), itemCount);
        // The product of weight and item count is 6 for every value, e.g. 3 × 2, 2 × 3 and 1 × 6.
        QCOMPARE(weight * itemCount, 6);
        QCOMPARE(text(AdviceText(v)), advice);
    }

    void statementLengthsGiveCardLines()
    {
        // Cards break after every sixth character: these items take three and one lines.
        const QSet<int> threeLines{0, 4, 6, 8, 10, 15};
        const QSet<int> oneLine{7, 9, 13};
        for (Int16 item = 0; item < kItemCount; ++item) {
            const qsizetype length = text(ItemStatement(item)).size();
            // Rounds up the division by six: item 0 has 14 characters, so (14 + 5) / 6 = 3 lines;
            // item 13 has 4, giving 1.
            const int lines = int((length + 5) / 6);
            const int expected = threeLines.contains(item) ? 3 : oneLine.contains(item) ? 1 : 2;
            QVERIFY2(lines == expected,
                     qPrintable(QString("item %1: %2 chars").arg(item).arg(length)));
        }
        // These two pin the extremes of length, so a changed statement in either shows up by text
        // as well as by line count.
        QCOMPARE(text(ItemStatement(13)), QString("工作稳定"));
        QCOMPARE(text(ItemStatement(0)), QString("我在工作中能够施展自己的才能"));
    }

    void columnHeadingsFromMostToLeastImportant()
    {
        const QStringList headings = {"最重要", "重要", "一般", "不重要", "最不重要"};
        for (Int16 column = 0; column < 5; ++column)
            QCOMPARE(text(ColumnHeading(column)), headings[column]);
        QVERIFY_THROWS_EXCEPTION(IndexOutOfBounds, ColumnHeading(5));
    }

    void lookupsRefuseIndicesOutOfRange_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("below") << -1;
        QTest::newRow("past items") << 20;
        // 32767 is the largest Int16, far past every table, checking that no lookup wraps or
        // clamps.
        QTest::newRow("far") << 32767;
    }

    void lookupsRefuseIndicesOutOfRange()
    {
        QFETCH(int, index);
        QVERIFY_THROWS_EXCEPTION(IndexOutOfBounds, ItemStatement(Int16(index)));
        QVERIFY_THROWS_EXCEPTION(IndexOutOfBounds, ItemValue(Int16(index)));
        QVERIFY_THROWS_EXCEPTION(IndexOutOfBounds, ValueAt(Int16(index)));
        // Casting an int outside the enumerators to WorkValue still reaches the value table's
        // CheckedArray, which throws; ValueAt refuses 20 as well although only six values exist.
        QVERIFY_THROWS_EXCEPTION(IndexOutOfBounds, ValueName(static_cast<WorkValue>(index)));
        // The headings table has five entries, so 20 and 32767 throw as -1 does.
        QVERIFY_THROWS_EXCEPTION(IndexOutOfBounds, ColumnHeading(Int16(index)));
    }
};

// The catalogue needs no windows, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestCatalogue)
#include "tst_catalogue.moc"
