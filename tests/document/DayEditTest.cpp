/*
 * Drives CDayEditor on a CTallyDoc and checks that edits can be undone exactly. An edit returns a
 * DayEdit; passing that to Apply takes the edit back and returns the DayEdit that makes it again.
 * The tests fill the day directly, so they call RecomputeTotals before the first edit, and from
 * then on the editor's running totals have to follow the day. The bytes from StoreDay serve as a
 * snapshot for comparing whole days.
 */
#include "document/CDayEditor.h"
#include "document/DayFile.h"
#include "fooddb/NutrientMath.h"
#include "support/DayEditorTotals.h"
#include "support/RandomPick.h"
#include "support/RecordingDayObserver.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// Food ids; 0 is an ordinary food here, not a mark for none.
constexpr FoodId MILK = 0;
constexpr FoodId EGG = 45;
constexpr FoodId BUTTER = 578;
constexpr int BREAKFAST = 0;
constexpr int LUNCH = 2;
constexpr int DINNER = 4;

// Three entries at breakfast, one at lunch, two at dinner.
void FillDay(CTallyDoc& day)
{
    for (const FoodId id : {MILK, EGG, BUTTER})
        day.GetMeal(BREAKFAST).Append(id, 100);
    day.GetMeal(LUNCH).Append(EGG, 50);
    day.GetMeal(DINNER).Append(BUTTER, 14);
    day.GetMeal(DINNER).Append(MILK, 244);
}
} // namespace

TEST(DayEdit, EachEditsInverseGivesTheDayBackAndItsOwnInverseTheEditedDay)
{
    CTallyDoc replacement;
    // Against FillDay's day this empties breakfast, changes lunch and leaves dinner as it was, so
    // the replacement meets a meal of each sort.
    replacement.GetMeal(LUNCH).Append(BUTTER, 5);
    replacement.GetMeal(DINNER).Append(BUTTER, 14);
    replacement.GetMeal(DINNER).Append(MILK, 244);
    const std::vector<CFood> block = {CFood(MILK, 10), CFood(EGG, 20)};
    // No case sets the current meal, so those without a meal argument work on the one a new editor
    // starts with. It has to be breakfast: index 2 exists in no other meal.
    const struct
    {
        const char* name;
        std::function<DayEdit(CDayEditor&)> edit;
    } cases[] = {
        {"add", [](CDayEditor& editor) { return editor.AddFood(EGG, 60); }},
        {"add a serving", [](CDayEditor& editor) { return editor.AddFood(MILK, 0); }},
        {"delete", [](CDayEditor& editor) { return editor.DeleteEntry(1); }},
        {"amount", [](CDayEditor& editor) { return editor.ChangeAmount(2, 333); }},
        {"duplicate", [](CDayEditor& editor) { return editor.DuplicateEntry(1); }},
        {"insert", [&block](CDayEditor& editor) { return editor.InsertEntries(BREAKFAST, 1, block); }},
        {"clear meal", [](CDayEditor& editor) { return editor.ClearMeal(BREAKFAST); }},
        {"clear day", [](CDayEditor& editor) { return editor.ClearDay(); }},
        {"replace day", [&replacement](CDayEditor& editor) { return editor.ReplaceDay(replacement); }},
        // An entry put in and then removed with the one after it: undone in the other order.
        {"two edits of one meal",
         [](CDayEditor& editor) {
             // A step gives the meal, the position, how many entries to remove there and which to
             // put in. Milk, egg, butter becomes egg 1 g, milk, egg, butter, and then egg, butter.
             // The inverse must first put the two removed entries back and then take out the 1 g
             // egg; in the other order it would remove the wrong entry.
             return editor.Apply({{{BREAKFAST, 0, 0, {CFood(EGG, 1)}}, {BREAKFAST, 0, 2, {}}}});
         }},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        CTallyDoc day;
        FillDay(day);
        CDayEditor editor(day);
        editor.RecomputeTotals();
        const std::string before = StoreDay(day);
        const NutrientVector dayBefore = editor.GetDayNutrients();

        const DayEdit inverse = c.edit(editor);
        const std::string edited = StoreDay(day);
        // A case that changed nothing would pass the undo checks below without testing anything.
        ASSERT_NE(edited, before);
        ASSERT_FALSE(inverse.IsEmpty());
        // A fatal failure inside the helper ends just the helper; the macro makes it end this test
        // too.
        ASSERT_NO_FATAL_FAILURE(ExpectTotalsMatchDay(editor));

        const DayEdit redo = editor.Apply(inverse);
        EXPECT_EQ(StoreDay(day), before);
        // Compared without a tolerance: undoing must not leave a rounding remainder in the totals.
        EXPECT_EQ(editor.GetDayNutrients(), dayBefore);
        ASSERT_NO_FATAL_FAILURE(ExpectTotalsMatchDay(editor));
        EXPECT_EQ(editor.Apply(redo), inverse);
        EXPECT_EQ(StoreDay(day), edited);
    }
}

TEST(DayEdit, ObserversAreToldEachMealChangedWithTheTotalsAfterIt)
{
    CTallyDoc day;
    FillDay(day);
    CDayEditor editor(day);
    editor.RecomputeTotals();
    CRecordingDayObserver observer;
    editor.AddObserver(observer);

    // One notice per edit, one change per meal it changed: the empty meals are left out.
    editor.ClearDay();
    ASSERT_EQ(observer.changes.size(), 1U);
    const DayChange& cleared = observer.changes.back();
    // Changes are listed in meal order, so index 2 is dinner, meal 4.
    ASSERT_EQ(cleared.meals.size(), 3U);
    EXPECT_EQ(cleared.meals[0].nMeal, BREAKFAST);
    EXPECT_EQ(cleared.meals[0].nRemoved, 3);
    EXPECT_EQ(cleared.meals[2].nMeal, DINNER);
    EXPECT_EQ(cleared.meals[2].nRemoved, 2);
    EXPECT_EQ(cleared.meals[2].nInserted, 0);
    EXPECT_EQ(cleared.meals[2].mealNutrients, NutrientVector{});
    EXPECT_EQ(cleared.dayNutrients, NutrientVector{});

    // The entries that came in, where, and the totals with them.
    const std::vector<CFood> block = {CFood(MILK, 244), CFood(EGG, 50)};
    editor.InsertEntries(LUNCH, 0, block);
    // Lunch holds milk and egg by now; this puts a second milk between them, at index 1.
    editor.InsertEntries(LUNCH, 1, {&block[0], 1});
    ASSERT_EQ(observer.changes.size(), 3U);
    const MealChange& inserted = observer.changes.back().meals.at(0);
    EXPECT_EQ(inserted.nMeal, LUNCH);
    EXPECT_EQ(inserted.nPosition, 1);
    EXPECT_EQ(inserted.nRemoved, 0);
    EXPECT_EQ(inserted.nInserted, 1);
    // The expected totals are computed afresh from the day, independently of the editor's running
    // ones.
    EXPECT_EQ(inserted.mealNutrients, ComputeMealNutrients(day.GetMeal(LUNCH)));
    EXPECT_EQ(observer.changes.back().dayNutrients, ComputeDayNutrients(day));

    // An edit that changes nothing has no inverse and tells nobody, but marks the day as edited.
    day.SetModified(false);
    editor.SetCurrentMeal(LUNCH);
    // Entry 1 is the milk inserted above, which already weighs 244 g, and breakfast has been empty
    // since ClearDay.
    EXPECT_TRUE(editor.ChangeAmount(1, 244).IsEmpty());
    EXPECT_TRUE(editor.ClearMeal(BREAKFAST).IsEmpty());
    EXPECT_EQ(observer.changes.size(), 3U);
    EXPECT_TRUE(day.IsModified());

    editor.RemoveObserver(observer);
    editor.DeleteEntry(0);
    EXPECT_EQ(observer.changes.size(), 3U);
}

TEST(DayEdit, InversesOfRandomEditsWalkBackToTheFirstDay)
{
    CTallyDoc day;
    FillDay(day);
    CDayEditor editor(day);
    editor.RecomputeTotals();
    const std::string first = StoreDay(day);
    // The fixed seed repeats the same edits in each run, so a failing step number can be
    // reproduced.
    RandomPick pick(2025);
    std::vector<DayEdit> inverses;
    for (int step = 0; step < 1000; ++step)
    {
        SCOPED_TRACE(step);
        editor.SetCurrentMeal(pick(MEAL_COUNT));
        const int nCount = day.GetMeal(editor.GetCurrentMeal()).Count();
        DayEdit inverse;
        switch (pick(6))
        {
        case 0:
            // Ids of any kind, also unknown ones; amounts from one serving to the largest.
            inverse = editor.AddFood(static_cast<FoodId>(pick(700)),
                                     static_cast<std::uint16_t>(pick(3) == 0 ? 0 : pick(65536)));
            break;
        case 1:
            // An empty meal has no entry to pick, so the step passes without an edit.
            if (nCount > 0)
                inverse = editor.DeleteEntry(pick(nCount));
            break;
        case 2:
            if (nCount > 0)
                inverse = editor.ChangeAmount(pick(nCount), static_cast<std::uint16_t>(1 + pick(10000)));
            break;
        case 3:
        {
            std::vector<CFood> block(static_cast<std::size_t>(pick(4)));
            for (CFood& entry : block)
                entry.Set(static_cast<FoodId>(pick(700)), static_cast<std::uint16_t>(pick(65536)));
            // The block has 0 to 3 entries, and the position may equal nCount, which appends.
            inverse = editor.InsertEntries(editor.GetCurrentMeal(), pick(nCount + 1), block);
            break;
        }
        case 4:
            inverse = pick(10) == 0 ? editor.ClearDay() : editor.ClearMeal(editor.GetCurrentMeal());
            break;
        default:
            // Back one edit.
            if (!inverses.empty())
            {
                // The redo that Apply returns is dropped and inverse stays empty, so the step back
                // is not itself put on the stack.
                editor.Apply(inverses.back());
                inverses.pop_back();
            }
            break;
        }
        // Edits without effect, such as clearing an empty meal, leave nothing to undo.
        if (!inverse.IsEmpty())
            inverses.push_back(std::move(inverse));
        ASSERT_NO_FATAL_FAILURE(ExpectTotalsMatchDay(editor));
    }
    // Last edit first: the positions in an inverse hold only for the day as it was right after its
    // own edit.
    while (!inverses.empty())
    {
        editor.Apply(inverses.back());
        inverses.pop_back();
    }
    EXPECT_EQ(StoreDay(day), first);
    ExpectTotalsMatchDay(editor);
}
