/*
 * Checks which typed texts count as a whole number in the signed 16-bit range.
 */
#include "calculators/DialogInteger.h"

#include <gtest/gtest.h>

TEST(DialogInteger, WholeNumbersWithSignAndBlanks)
{
    // Blanks before and after, a plus sign and leading zeros are accepted.
    const std::pair<const char*, int> accepted[] = {
        {"0", 0},         {"  42 ", 42},      {"\t-7", -7},      {"+15", 15},
        {"32767", 32767}, {"-32768", -32768}, {"0009999", 9999},
    };
    for (const auto& [text, value] : accepted)
        EXPECT_EQ(ParseDialogInteger(text), value) << text;
}

TEST(DialogInteger, EverythingElseIsNoNumber)
{
    // 32768 and -32769 lie just outside the range and are refused, not clamped.
    for (const char* text : {"", "   ", "-", "12x", "x12", "1 2", "3.5", "32768", "-32769", "99999999999"})
        EXPECT_FALSE(ParseDialogInteger(text).has_value()) << '"' << text << '"';
}
