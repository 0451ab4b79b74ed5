#include "summary/NaturalOrder.h"

#include <gtest/gtest.h>

TEST(NaturalOrder, NumbersByValueLettersWithoutCase)
{
    const struct
    {
        const char* before;
        const char* after;
    } cases[] = {
        {"day2.dmy", "day10.dmy"},
        {"day9", "day10"},
        {"Day1", "day2"},
        {"day1", "Day2"},
        {"week 3 day 12", "week 10 day 1"},
        {"2024-05-09.dmy", "2024-05-10.dmy"},
        {"day7", "day07"}, // the same number: fewer leading zeros first
        {"day", "day1"},   // a prefix first
        {"day1.dmy", "day1a.dmy"},
        {"ABC", "abc"}, // equal but for case: bytes decide, so the order is total
        {"day99999999999999999999", "day100000000000000000000"}, // past any integer type
    };
    for (const auto& c : cases)
    {
        EXPECT_LT(CompareNaturally(c.before, c.after), 0) << c.before << " < " << c.after;
        EXPECT_GT(CompareNaturally(c.after, c.before), 0) << c.after << " > " << c.before;
    }
    EXPECT_EQ(CompareNaturally("day10.dmy", "day10.dmy"), 0);
}
