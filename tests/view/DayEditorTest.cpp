/*
 * These tests edit a day through CDayEditor and check the entries stored in the CTallyDoc together
 * with the totals the editor keeps for the entry, the meals and the day. The editor works on the
 * document it is given, so the tests read the result straight from the day. ExpectTotalsMatchDay
 * is called after edits to hold the running totals against the day's contents. The last test does
 * so after each of a long run of random edits.
 */
#include "document/CDayEditor.h"
#include "document/CTallyDoc.h"
#include "fooddb/NutrientMath.h"
#include "support/DayEditorTotals.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>

namespace
{
constexpr FoodId MILK = 0;
constexpr FoodId EGG = 45;
constexpr FoodId BUTTER = 578;

// Removes nCount entries of the meal from entry nPosition on, as undoing their insertion does, and
// returns them.
std::vector<CFood> RemoveEntries(CDayEditor& editor, int nMeal, int nPosition, int nCount)
{
    // The edit takes nCount entries out and puts none in. Apply returns the edit that would undo
    // it, so the removed entries stand there as the ones to insert.
    DayEdit inverse = editor.Apply({{{nMeal, nPosition, nCount, {}}}});
    // The inverse can be empty, as when nCount is 0, and then there is no first meal to read from.
    return inverse.IsEmpty() ? std::vector<CFood>() : std::move(inverse.meals.front().inserted);
}
} // namespace

TEST(DayEditor, AddStoresTheServingWeightAndMarksTheDay)
{
    CTallyDoc day;
    CDayEditor editor(day);
    editor.SetCurrentMeal(2);
    // An amount of 0 asks for one serving, which for this food is 244 g. AddFood takes no meal, so
    // the entry goes to the current one set above.
    editor.AddFood(MILK, 0);
    EXPECT_TRUE(day.IsModified());
    ASSERT_EQ(day.GetMeal(2).Count(), 1);
    EXPECT_EQ(day.GetMeal(2).At(0), CFood(MILK, 244));
    EXPECT_EQ(editor.GetEntryNutrients(), ComputeEntryNutrients(MILK, 244));
    EXPECT_EQ(editor.GetMealNutrients(2)[NUTRIENT_ENERGY], 149);
    EXPECT_EQ(editor.GetDayNutrients()[NUTRIENT_ENERGY], 149);
    EXPECT_EQ(editor.GetMealNutrients(0), NutrientVector{});
}

TEST(DayEditor, ChangeAndDeleteMoveTheTotals)
{
    CTallyDoc day;
    CDayEditor editor(day);
    // A new editor starts with meal 0 as the current meal.
    editor.AddFood(MILK, 0);
    editor.AddFood(EGG, 50);
    editor.SelectEntry(0);
    editor.ChangeAmount(0, 100);
    EXPECT_EQ(day.GetMeal(0).At(0).GetAmount(), 100);
    EXPECT_EQ(editor.GetEntryNutrients(), ComputeEntryNutrients(MILK, 100));
    ExpectTotalsMatchDay(editor);
    // The entry's nutrients afterwards are those of the deleted egg, not of the milk that remains.
    editor.DeleteEntry(1);
    EXPECT_EQ(editor.GetEntryNutrients(), ComputeEntryNutrients(EGG, 50));
    EXPECT_EQ(day.GetMeal(0).Count(), 1);
    ExpectTotalsMatchDay(editor);
}

TEST(DayEditor, RecomputeAndClearDay)
{
    CTallyDoc day;
    // These entries bypass the editor, so its totals know them only after RecomputeTotals.
    day.GetMeal(1).Append(MILK, 244);
    day.GetMeal(4).Append(BUTTER, 14);
    CDayEditor editor(day);
    editor.RecomputeTotals();
    // After a recompute the entry's nutrients are those of the last entry in the last meal that
    // has any, here the butter in meal 4.
    EXPECT_EQ(editor.GetEntryNutrients(), ComputeEntryNutrients(BUTTER, 14));
    ExpectTotalsMatchDay(editor);
    editor.ClearDay();
    EXPECT_EQ(day.CountEntries(), 0);
    EXPECT_TRUE(day.IsModified());
    ExpectTotalsMatchDay(editor);
}

TEST(DayEditor, BlocksGoInAndOutAtTheirPositions)
{
    CTallyDoc day;
    for (const FoodId id : std::initializer_list<FoodId>{10, 11, 12, 13, 14})
        day.GetMeal(3).Append(id, 100);
    CDayEditor editor(day);
    editor.RecomputeTotals();
    editor.SetCurrentMeal(3);
    editor.SelectEntry(1);
    const NutrientVector entryBefore = editor.GetEntryNutrients();
    const std::vector<CFood> block = {CFood(MILK, 244), CFood(EGG, 50)};
    const auto ids = [&day]
    {
        std::vector<FoodId> found;
        for (int i = 0; i < day.GetMeal(3).Count(); ++i)
            found.push_back(day.GetMeal(3).At(i).GetId());
        return found;
    };

    // Between the third and the fourth entry, at the top and at the end.
    editor.InsertEntries(3, 3, block);
    EXPECT_EQ(ids(), (std::vector<FoodId>{10, 11, 12, MILK, EGG, 13, 14}));
    ExpectTotalsMatchDay(editor);
    editor.InsertEntries(3, 0, {&block[1], 1});
    // The meal has 5 + 2 + 1 = 8 entries by now, so position 8 is just past the last one.
    editor.InsertEntries(3, 8, {&block[0], 1});
    EXPECT_EQ(ids(), (std::vector<FoodId>{EGG, 10, 11, 12, MILK, EGG, 13, 14, MILK}));
    ExpectTotalsMatchDay(editor);
    EXPECT_TRUE(day.IsModified());

    // Removing gives the entries back with their amounts and leaves the rest in order.
    EXPECT_EQ(RemoveEntries(editor, 3, 4, 2), block);
    EXPECT_EQ(RemoveEntries(editor, 3, 0, 1), std::vector<CFood>{block[1]});
    EXPECT_EQ(RemoveEntries(editor, 3, 5, 1), std::vector<CFood>{block[0]});
    EXPECT_EQ(ids(), (std::vector<FoodId>{10, 11, 12, 13, 14}));
    ExpectTotalsMatchDay(editor);
    EXPECT_EQ(editor.GetEntryNutrients(), entryBefore);
    EXPECT_EQ(RemoveEntries(editor, 3, 0, 5).size(), 5U);
    EXPECT_EQ(editor.GetMealNutrients(3), NutrientVector{});
    ExpectTotalsMatchDay(editor);
}

TEST(DayEditor, MarksTheFirstEditOfADayAsOpenedOrSaved)
{
    CTallyDoc day;
    CDayEditor editor(day);
    EXPECT_FALSE(editor.TakeEditedUnmodifiedDay());
    editor.AddFood(MILK, 0);
    editor.AddFood(EGG, 50);
    // The first AddFood met an unmodified day and raised the mark; the second met a modified one.
    // Taking the mark also clears it, so the next call returns false.
    EXPECT_TRUE(editor.TakeEditedUnmodifiedDay());
    EXPECT_FALSE(editor.TakeEditedUnmodifiedDay());
    RemoveEntries(editor, 0, 0, 1);
    EXPECT_FALSE(editor.TakeEditedUnmodifiedDay());

    // Each kind of edit marks a day just saved.
    const std::vector<CFood> block = {CFood(BUTTER, 14)};
    // The edits run in this order on one day and rely on what the earlier ones leave. Meal 0
    // starts with the egg alone; before ClearDay it still holds the milk added first, so there is
    // something to clear.
    const std::function<void()> edits[] = {
        [&] { editor.AddFood(MILK, 10); },
        [&] { editor.InsertEntries(0, 0, block); },
        [&] { RemoveEntries(editor, 0, 0, 1); },
        [&]
        {
            editor.SelectEntry(0);
            editor.ChangeAmount(0, 20);
        },
        [&] { editor.DeleteEntry(0); },
        [&] { editor.ClearDay(); },
    };
    for (const auto& edit : edits)
    {
        // Clearing the flag stands for a save, so each edit is again the first one of an
        // unmodified day.
        day.SetModified(false);
        edit();
        EXPECT_TRUE(day.IsModified());
        EXPECT_TRUE(editor.TakeEditedUnmodifiedDay());
    }
}

TEST(DayEditor, RandomEditsKeepTheTotalsOfTheDay)
{
    CTallyDoc day;
    CDayEditor editor(day);
    // The fixed seed makes a failing sequence repeat on the next run.
    std::mt19937 random(20240611);
    // Gives a number from 0 to n - 1, so n must be at least 1. Callers add 1 to a count that may
    // be 0.
    const auto pick = [&random](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    int nSelected = -1; // the entry selected in the current meal, as the view tracks it
    for (int step = 0; step < 2000; ++step)
    {
        CMeal& meal = day.GetMeal(editor.GetCurrentMeal());
        switch (pick(9))
        {
        case 0:
            editor.SetCurrentMeal(pick(MEAL_COUNT));
            nSelected = -1;
            break;
        case 1:
            // Ids of any kind, also unknown ones; amounts from one serving to the largest.
            editor.AddFood(static_cast<FoodId>(pick(700)),
                           static_cast<std::uint16_t>(pick(3) == 0 ? 0 : pick(65536)));
            // AddFood appends to the current meal, so the new entry is the last one and becomes
            // the selected one.
            nSelected = meal.Count() - 1;
            break;
        case 2:
        case 3:
            if (meal.Count() > 0)
                editor.SelectEntry(nSelected = pick(meal.Count()));
            break;
        case 4:
            // Without a selection the index is -1, which must not reach the editor. Deleting below
            // is guarded in the same way.
            if (nSelected >= 0)
                editor.ChangeAmount(nSelected, static_cast<std::uint16_t>(1 + pick(10000)));
            break;
        case 5:
            if (nSelected >= 0)
                editor.DeleteEntry(nSelected);
            nSelected = -1;
            break;
        case 6:
        {
            // A block of any size into any meal, at any position.
            const int nMeal = pick(MEAL_COUNT);
            std::vector<CFood> block(static_cast<std::size_t>(pick(4)));
            for (CFood& entry : block)
                entry.Set(static_cast<FoodId>(pick(700)), static_cast<std::uint16_t>(pick(65536)));
            // The position may equal the count, which appends; an empty block is possible too.
            editor.InsertEntries(nMeal, pick(day.GetMeal(nMeal).Count() + 1), block);
            // The block may have shifted the selected entry, so its old index no longer counts.
            nSelected = -1;
            break;
        }
        case 7:
        {
            const int nMeal = pick(MEAL_COUNT);
            const int nCount = day.GetMeal(nMeal).Count();
            const int nPosition = pick(nCount + 1);
            // The count stays within the meal: with 5 entries and position 3 it is 0, 1 or 2, and
            // at position 5 only 0.
            RemoveEntries(editor, nMeal, nPosition, pick(nCount - nPosition + 1));
            nSelected = -1;
            break;
        }
        default:
            // One step in nine comes here and one in fifty of those clears the day, about four
            // times in 2000 steps, so that the meals have time to grow.
            if (pick(50) == 0)
            {
                editor.ClearDay();
                nSelected = -1;
            }
            break;
        }
        ExpectTotalsMatchDay(editor);
    }
}
