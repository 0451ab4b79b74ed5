/*
 * Pins the arithmetic that turns a food id and an amount in grams into nutrients, serving counts
 * and pyramid servings, then the sums of nutrient vectors and the text of a serving count.
 * Built-in and personal foods go through the same functions, and the id decides which data is
 * used. Personal foods come from the process-wide database, so tests open it on a temporary file
 * or close it to get a known state.
 */
#include "fooddb/NutrientMath.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
NutrientVector Vector(std::array<std::int32_t, NUTRIENT_COUNT> values)
{
    return NutrientVector{values};
}
} // namespace

TEST(NutrientMath, BuiltinFoodsTruncateEveryNutrient)
{
    GetPersonalFoodDatabase().Close();
    const struct
    {
        FoodId id;
        std::uint16_t amount;
        NutrientVector expected;
    } cases[] = {
        {0, 244, Vector({244, 149, 8, 11, 8, 5, 33, 119})},
        {0, 0, Vector({244, 149, 8, 11, 8, 5, 33, 119})}, // amount 0 is one serving
        {0, 1, Vector({1, 0, 0, 0, 0, 0, 0, 0})},         // 0.614 kcal truncates to 0
        {0, 100, Vector({100, 61, 3, 4, 3, 2, 13, 49})},
        {578, 14, Vector({14, 100, 0, 0, 11, 7, 30, 115})},
        // 9950 x 65535 = 652,073,250 stays inside 32 bits before the division.
        {593, 65535, Vector({65535, 252309, 0, 65207, 0, 0, 0, 655})},
        {700, 50, Vector({1, 0, 0, 0, 0, 0, 0, 0})}, // names no food
    };
    // Milk has 0.614 kcal per gram, so 244 g give 149.816, which is cut to 149 and not rounded to
    // 150.
    for (const auto& c : cases)
        EXPECT_EQ(ComputeEntryNutrients(c.id, c.amount), c.expected) << c.id << " " << c.amount;
    EXPECT_EQ(ComputeEntryEnergy(0, 244), 149);
}

TEST(NutrientMath, ServingCounts)
{
    EXPECT_DOUBLE_EQ(ComputeServingCount(0, 122), 0.5);
    // Amount 0 is zero servings here, although ComputeEntryNutrients reads it as one whole
    // serving. An id that names no food counts as 1.0 whatever the amount.
    EXPECT_DOUBLE_EQ(ComputeServingCount(0, 0), 0.0);
    EXPECT_DOUBLE_EQ(ComputeServingCount(700, 10), 1.0);
}

TEST(NutrientMath, PyramidServingsCountInEveryGroupOfTheFood)
{
    // One entry counts in several groups at once, its grams divided by the food's own portion for
    // each: 184 g are about 0.70 of a 261 g milk portion and 1.42 of a 130 g meat portion.
    const PyramidServings burger = ComputeEntryPyramidServings(173, 184);
    EXPECT_FLOAT_EQ(burger[PYRAMID_MILK], 184.0f / 261);
    EXPECT_FLOAT_EQ(burger[PYRAMID_MEAT], 184.0f / 130);
    EXPECT_FLOAT_EQ(burger[PYRAMID_BREAD], 1.0f);
    EXPECT_FLOAT_EQ(burger[PYRAMID_FRUIT], 0.0f);
    EXPECT_EQ(ComputeEntryPyramidServings(0, 0), PyramidServings{});
    EXPECT_EQ(ComputeEntryPyramidServings(700, 100), PyramidServings{});
}

TEST(NutrientMath, PersonalFoodsScaleTheirServing)
{
    TemporaryFolder folder;
    OpenPersonalFoodDatabase(folder.Write(
        "userfood.txt", "\"Oatmeal cookie, homemade [1 cookie]\",18,80,1,12,3,1,5,60,6\n\"Plain\"\n"));
    // The first line of the file is food 643, with a serving of 18 g. For 10 g the carbohydrate is
    // 12 x 10 / 18 = 6.67, truncated to 6 as for built-in foods.
    EXPECT_EQ(ComputeEntryNutrients(643, 0), Vector({18, 80, 1, 12, 3, 1, 5, 60}));
    EXPECT_EQ(ComputeEntryNutrients(643, 36), Vector({36, 160, 2, 24, 6, 2, 10, 120}));
    EXPECT_EQ(ComputeEntryNutrients(643, 10), Vector({10, 44, 0, 6, 1, 0, 2, 33}));
    EXPECT_FLOAT_EQ(ComputeEntryPyramidServings(643, 36)[PYRAMID_BREAD], 2.0f);
    EXPECT_DOUBLE_EQ(ComputeServingCount(643, 9), 0.5);
    // A line with a name and no values stands for a 100 g serving with zeros, and counts in no
    // pyramid group.
    EXPECT_EQ(ComputeEntryNutrients(644, 0), Vector({100, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(ComputeEntryPyramidServings(644, 100), PyramidServings{});
    // Beyond the file's last line the id names no food.
    EXPECT_EQ(ComputeEntryNutrients(645, 30), Vector({1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_DOUBLE_EQ(ComputeServingCount(645, 30), 1.0);
    GetPersonalFoodDatabase().Close();
}

TEST(NutrientVector, AddAndSubtractSkipNonPositiveComponents)
{
    // Components of 0 or less are left out in both directions, so a -1 in an entry, which marks an
    // amount that is not available, cannot lower a total or raise it when the entry is taken out.
    NutrientVector total = Vector({10, 10, 10, 10, 10, 10, 10, 10});
    total.Add(Vector({1, -1, 0, 2, -5, 3, 0, 4}));
    EXPECT_EQ(total, Vector({11, 10, 10, 12, 10, 13, 10, 14}));
    total.Subtract(Vector({1, -1, 0, 2, -5, 3, 0, 4}));
    EXPECT_EQ(total, Vector({10, 10, 10, 10, 10, 10, 10, 10}));
    total.Fill(-1);
    EXPECT_EQ(total, Vector({-1, -1, -1, -1, -1, -1, -1, -1}));
}

TEST(NutrientVector, SumsWrapAroundAsThirtyTwoBitCounters)
{
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    NutrientVector total = Vector({kMax, kMax - 1, 0, 0, 0, 0, 0, 0});
    const NutrientVector entry = Vector({1, kMax, 0, 0, 0, 0, 0, 0});
    // The energy sum is (2^31 - 2) + (2^31 - 1) = 2^32 - 3, which reads as -3. Plain signed
    // additions would be undefined behaviour here, so any change to Add or Subtract has to keep
    // the wrap-around well defined.
    total.Add(entry);
    EXPECT_EQ(total[NUTRIENT_WEIGHT], std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(total[NUTRIENT_ENERGY], -3);
    total.Subtract(entry); // taking the entry out again restores the total exactly
    EXPECT_EQ(total, Vector({kMax, kMax - 1, 0, 0, 0, 0, 0, 0}));
}

TEST(NutrientMath, FormatServingCount)
{
    const struct
    {
        double value;
        const char* text;
    } cases[] = {
        {0, "0.0"},    {0.04, ".0"}, {0.5, "0.5"}, {1.0, "1.0"}, {2.25, "2.3"},
        {9.94, "9.9"}, {9.96, "9"},  {12.7, "12"}, {15.8, "15"}, {0.05, "0.1"},
    };
    // The texts have at most three characters. 9.94 still rounds to "9.9", but 9.96 and larger
    // values lose their decimals without rounding up. An exact 0 is "0.0" while a tiny 0.04 is
    // ".0", so the two can be told apart.
    for (const auto& c : cases)
        EXPECT_EQ(FormatServingCount(c.value), c.text) << c.value;
}
