/*
 * Checks the meal clipboard, a global that keeps a snapshot of one meal, and the tab-separated
 * text a meal is turned into. Both the clipboard and the personal food database outlive a test, so
 * the test that fills one empties or closes it at its end.
 */
#include "view/MealClipboard.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
constexpr FoodId MILK = 0;
constexpr FoodId EGG = 45;
} // namespace

TEST(MealClipboard, HoldsCopiesOfTheMealCopiedLast)
{
    CMeal breakfast;
    breakfast.Append(MILK, 244);
    breakfast.Append(EGG, 50);
    CopyMealToClipboard(breakfast);
    CMeal lunch;
    lunch.Append(EGG, 100);
    CopyMealToClipboard(lunch);
    lunch.At(0).Set(EGG, 7);
    lunch.Append(MILK, 1);

    // One entry, not three: the second copy replaced breakfast instead of adding to it.
    ASSERT_EQ(g_mealClipboard.Count(), 1);
    EXPECT_EQ(g_mealClipboard.At(0), CFood(EGG, 100));
    g_mealClipboard.Clear();
}

TEST(MealClipboard, TextHasAHeadingAndALinePerEntry)
{
    // A hand-edited personal food file may put a tab into a name: it must not open a column. An
    // amount of 0 is one serving.
    TemporaryFolder folder;
    OpenPersonalFoodDatabase(
        folder.Write("userfood.txt", "\"Juice\tpressed [1 cup]\",240,50,2,11,0,0,0,650\n"));
    CMeal meal;
    EXPECT_EQ(FormatMealAsText(meal), "Food\tGrams\tkcal\n");
    meal.Append(MILK, 244);
    // 643 is the food just opened from the file. Its serving of 240 g has 50 kcal, so 480 g give
    // 100.
    meal.Append(643, 480);
    meal.Append(MILK, 0);
    EXPECT_EQ(FormatMealAsText(meal), "Food\tGrams\tkcal\n"
                                      "Milk [1 cup]\t244\t149\n"
                                      "Juice pressed [1 cup]\t480\t100\n"
                                      "Milk [1 cup]\t244\t149\n");
    GetPersonalFoodDatabase().Close();
}
