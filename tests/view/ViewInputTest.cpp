/*
 * Pins down how typed amounts, quick-amount commands and food list lines turn into grams and
 * display text. A typed amount goes first to the unit parser, and a text it declines with nullopt
 * falls back to the four-character reader, so the tests check both parsers alone and through
 * ParseAmountInput. Quick amounts are checked as command-to-gram arithmetic and as the menu items
 * that carry those commands. The cases share no state and need no window.
 */
#include "calculators/IntakeState.h"
#include "view/AmountInput.h"
#include "view/FoodListText.h"
#include "view/QuickAmounts.h"

#include <gtest/gtest.h>

// The limit counts characters, leading blanks included, and is applied before the number is read:
// "12345" becomes 1234. A result that is not positive, or no number at all, gives 100.
TEST(AmountInput, ReadsFourCharactersAndFallsBackTo100)
{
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
    // There is no blank before the "g", unlike in FormatEntryGrams. The text reads back to the
    // same amount, as the first case above shows.
    EXPECT_EQ(FormatAmountText(244), "244g");
}

TEST(AmountInput, UnitsOfWeightAndServings)
{
    // Grams are the count times this weight, truncated: 0.33 * 244 = 80.52 gives 80, and 0.001 *
    // 244 = 0.244 gives 0, which is raised to 1.
    constexpr std::int32_t MILK_SERVING = 244;
    const struct
    {
        const char* text;
        std::int32_t grams;
    } cases[] = {
        // Servings of the food, truncated, at least 1 g.
        {"2x", 488},
        {"2 x", 488},
        {" 2 X ", 488},
        {"2 servings", 488},
        {"1 serving", 244},
        {".5 units", 122},
        {"0.33x", 80},
        {"0.001x", 1},
        {"1.5\tServings", 366},
        // Weights; an ounce is 28.35 g as in the quick amounts, a pound 453.592 g.
        {"3 oz", 85},
        {"3oz.", 85},
        {"8 ounces", 226},
        {"1 ounce", 28},
        {"0.5 lb", 226},
        {"2 lbs", 907},
        {"1 pound", 453},
        {"1.5 kg", 1500},
        {"1.5KG", 1500},
        {"0.25 kilograms", 250},
        {"2. kg", 2000},
        // Decimals count exactly, six of them.
        {"0.3 kg", 300},
        {"1.1 kg", 1100},
        {"0.29 kg", 290},

        {"0.0000001 kg", 1},
        // Stored whole: more than a typed plain number may be, even more than an entry holds.
        {"15 kg", 15000},
        {"100 kg", 100000},
        {"99999999999999999999999 kg", 2147483647},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(ParseAmountWithUnit(c.text, MILK_SERVING), c.grams) << c.text;
        // Once a unit is recognised, its result must pass through unchanged, without the
        // four-character limit or the fallback to 100.
        EXPECT_EQ(ParseAmountInput(c.text, MILK_SERVING), c.grams) << c.text;
    }
    // A food without weight per serving still gets a gram.
    EXPECT_EQ(ParseAmountWithUnit("3x", 0), 1);
}

TEST(AmountInput, GramsAndOtherTextsAreReadAsBefore)
{
    // Grams with or without "g", and whatever names no unit, are read from the first four
    // characters.
    for (const char* text :
         {"250 g",  "250g", "12345", "12345 g", "244g", "0",      "0x",    "0 kg", "-2x", "+2x",
          "2 cups", "2xx",  "x2",    "kg",      "1.5",  "1,5 kg", "2 x 3", "",     "abc", "3 oz 2"})
    {
        // A zero count such as "0x" is declined here, whereas a tiny positive one such as "0.001x"
        // is raised to 1 g.
        EXPECT_EQ(ParseAmountWithUnit(text, 244), std::nullopt) << text;
        EXPECT_EQ(ParseAmountInput(text, 244), ParseAmountText(text)) << text;
    }
    EXPECT_EQ(ParseAmountInput("250 g", 244), 250);
    EXPECT_EQ(ParseAmountInput("12345 g", 244), 1234);
}

// Only the serving commands scale with the serving weight: .33 * 240 = 79.2 gives 79. Ounces and
// grams are fixed, so their rows pass a weight of 0; 5 oz is 141.75 and gives 141.
TEST(QuickAmounts, GramsOfEachCommand)
{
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
    // Ids between the runs belong to no amount and must give nullopt, not a minimum of 1 g.
    EXPECT_EQ(GetQuickAmountGrams(ID_QUICK_SERVING_LAST + 1, 100), std::nullopt);
    EXPECT_FALSE(IsQuickAmountCommand(ID_QUICK_OUNCE_FIRST - 1));
    EXPECT_TRUE(IsQuickAmountCommand(ID_QUICK_GRAM_LAST));
}

TEST(QuickAmounts, ItemsOfEachMode)
{
    EXPECT_TRUE(GetQuickAmountItems(MOUSE_OPTION_OFF).empty());
    const auto servings = GetQuickAmountItems(MOUSE_OPTION_SERVING);
    // An ASSERT, because the indexing below would run past the end of a shorter list.
    ASSERT_EQ(servings.size(), 13u);
    EXPECT_EQ(servings[3].text, ".33");
    EXPECT_EQ(servings[3].nCommand, 32798);
    EXPECT_EQ(servings[12].text, " units");
    // The closing label carries command 0, so 12 of the 13 items stand for an amount.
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
    // Only the first semicolon ends the id; later ones belong to the food's name.
    EXPECT_EQ(GetFoodDisplayText("643;Oatmeal; homemade"), "- Oatmeal; homemade");
    EXPECT_EQ(FormatEntryGrams(244), "244 g");
    EXPECT_EQ(FormatEntryGrams(65535), "65535 g");
    // With no id before it, the semicolon still becomes a blank, but no dash appears.
    EXPECT_EQ(GetFoodDisplayText(";odd"), " odd");
}
