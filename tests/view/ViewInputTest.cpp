/*
 * Runs the plain conversions behind the amount field, the quick amounts and the food lists through
 * inputs with known results. The functions take values and return values, so the tests create no
 * window and share no state. The cases concentrate on the edges: dropped fractions, zero,
 * unreadable text and amounts beyond 16 bits.
 */
#include "calculators/IntakeState.h"
#include "view/AmountInput.h"
#include "view/FoodListText.h"
#include "view/QuickAmounts.h"

#include <gtest/gtest.h>

TEST(AmountInput, ReadsFourCharactersAndFallsBackTo100)
{
    // Only the first four characters count: "12345" is read as 1234, and "1 0000" is cut to "1
    // 00", which ends at the space and gives 1.
    const struct
    {
        const char* text;
        std::uint16_t amount;
    } cases[] = {
        {"244g", 244}, {"12345", 1234}, {"0", 100},      {"-5", 100},    {"abc", 100},  {"", 100},
        {" 75", 75},   {"+8g", 8},      {"10000", 1000}, {"9999", 9999}, {"1 0000", 1}, {"-1", 100},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ParseAmountText(c.text), c.amount) << c.text;
    EXPECT_EQ(FormatAmountText(244), "244g");
}

TEST(QuickAmounts, GramsOfEachCommand)
{
    // Fractions of a gram are dropped: .33 of 240 is 79.2, taken as 79, and 8 oz., about 226.8 g,
    // gives 226.
    const struct
    {
        int command;
        std::int32_t servingWeight;
        std::int32_t grams;
    } cases[] = {
        {ID_QUICK_SERVING_FIRST + 3, 240, 79}, // .33
        {ID_QUICK_SERVING_FIRST, 3, 1},        // .1 of 3 g is 0, taken as 1
        {ID_QUICK_SERVING_FIRST + 6, 244, 244}, {ID_QUICK_SERVING_LAST, 244, 1220},
        {ID_QUICK_SERVING_LAST, 3000, 15000},   {ID_QUICK_SERVING_LAST, 20000, 100000}, // chosen whole
        {ID_QUICK_OUNCE_FIRST, 0, 28},          {ID_QUICK_OUNCE_FIRST + 2, 0, 85},
        {ID_QUICK_OUNCE_FIRST + 4, 0, 141},     {ID_QUICK_OUNCE_FIRST + 6, 0, 198},
        {ID_QUICK_OUNCE_LAST, 0, 226},          {ID_QUICK_GRAM_FIRST, 0, 10},
        {ID_QUICK_GRAM_LAST, 0, 500},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetQuickAmountGrams(c.command, c.servingWeight), c.grams) << c.command;
    EXPECT_EQ(GetQuickAmountGrams(ID_QUICK_SERVING_LAST + 1, 100), std::nullopt);
    EXPECT_FALSE(IsQuickAmountCommand(ID_QUICK_OUNCE_FIRST - 1));
    EXPECT_TRUE(IsQuickAmountCommand(ID_QUICK_GRAM_LAST));
}

TEST(QuickAmounts, ItemsOfEachMode)
{
    EXPECT_TRUE(GetQuickAmountItems(MOUSE_OPTION_OFF).empty());
    const auto servings = GetQuickAmountItems(MOUSE_OPTION_SERVING);
    ASSERT_EQ(servings.size(), 13u);
    EXPECT_EQ(servings[3].text, ".33");
    EXPECT_EQ(servings[3].nCommand, 32798);
    EXPECT_EQ(servings[12].text, " units");
    // The last item carries command 0, so choosing by command must not treat it as an amount.
    EXPECT_EQ(servings[12].nCommand, 0);
    const auto ounces = GetQuickAmountItems(MOUSE_OPTION_OUNCE);
    ASSERT_EQ(ounces.size(), 8u);
    EXPECT_EQ(ounces[7].text, "8 oz.");
    EXPECT_EQ(ounces[7].nCommand, 32822);
    const auto grams = GetQuickAmountItems(MOUSE_OPTION_GRAM);
    ASSERT_EQ(grams.size(), 10u);
    EXPECT_EQ(grams[9].text, "500 g");
    EXPECT_EQ(grams[9].nCommand, 32834);
}

TEST(FoodListText, HidesTheId)
{
    EXPECT_EQ(GetFoodDisplayText("0;Milk [1 cup]"), "- Milk [1 cup]");
    EXPECT_EQ(GetFoodDisplayText("643;Oatmeal; homemade"), "- Oatmeal; homemade");
    EXPECT_EQ(FormatEntryGrams(244), "244 g");
    EXPECT_EQ(FormatEntryGrams(65535), "65535 g");
    // With no id before the semicolon there is no dash, just a space in the semicolon's place.
    EXPECT_EQ(GetFoodDisplayText(";odd"), " odd");
}
