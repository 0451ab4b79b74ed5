/*
 * Checks the entries of meals and days, and the nutrient and serving sums computed over them.
 */
#include "document/CTallyDoc.h"
#include "fooddb/NutrientMath.h"

#include <gtest/gtest.h>

TEST(Meal, NewEntryIsHundredGramsOfMilk)
{
    const CFood entry;
    EXPECT_EQ(entry.GetId(), 0);
    EXPECT_EQ(entry.GetAmount(), 100);
}

TEST(Meal, AppendMealCopyOntoItselfDoublesOnce)
{
    CMeal meal;
    meal.Append(0, 244);
    meal.Append(643, 250);
    meal.Append(173, 0);
    const CFood* pFirst = &meal.At(0);
    // Source and target are the same meal, so a copy loop that followed the growing count would
    // never end.
    AppendMealCopy(meal, meal);
    ASSERT_EQ(meal.Count(), 6);
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(meal.At(i + 3), meal.At(i));
        EXPECT_NE(&meal.At(i + 3), &meal.At(i));
    }
    // Appending must leave existing entries where they are in memory.
    EXPECT_EQ(&meal.At(0), pFirst);
}

TEST(Meal, SumsOverEntriesAndDays)
{
    CTallyDoc day;
    day.GetMeal(0).Append(0, 244);
    day.GetMeal(0).Append(0, 0);
    day.GetMeal(4).Append(173, 184);
    EXPECT_EQ(ComputeMealNutrients(day.GetMeal(1)), NutrientVector{});
    NutrientVector expected = ComputeEntryNutrients(0, 244);
    // The entry with amount 0 counts as the food's 244 g serving in the nutrients.
    expected.Add(ComputeEntryNutrients(0, 244));
    EXPECT_EQ(ComputeMealNutrients(day.GetMeal(0)), expected);
    expected.Add(ComputeEntryNutrients(173, 184));
    EXPECT_EQ(ComputeDayNutrients(day), expected);
    // Here the entry with amount 0 adds nothing: 244 g of milk is one serving and 184 g of food
    // 173 is 184 / 261, together about 1.7.
    EXPECT_FLOAT_EQ(ComputeDayPyramidServings(day)[PYRAMID_MILK], 1.0f + 184.0f / 261);

    day.GetMeal(0).RemoveAt(0);
    EXPECT_EQ(day.GetMeal(0).Count(), 1);
    day.GetMeal(0).Clear();
    EXPECT_EQ(day.CountEntries(), 1);
}
