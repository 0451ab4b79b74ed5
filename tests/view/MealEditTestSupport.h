#pragma once

#include "ViewTestSupport.h"

#include "document/CDayEditor.h"
#include "document/CTallyDoc.h"
#include "view/MealClipboard.h"
#include "view/qt/CFoodListBox.h"
#include "view/qt/CTallyView.h"

#include <gtest/gtest.h>

// A day view whose tests start and end with an empty meal clipboard, which every view shares.
class MealEditViewTest : public TallyViewTest
{
protected:
    void SetUp() override
    {
        TallyViewTest::SetUp();
        g_mealClipboard.Clear();
    }

    void TearDown() override
    {
        g_mealClipboard.Clear();
        TallyViewTest::TearDown();
    }
};

// The view lists the current meal line for line, and its totals equal those computed afresh from
// the day, as when the day is opened.
inline void ExpectViewFollowsDay(const CTallyView& view, CTallyDoc& day)
{
    const CDayEditor& editor = view.GetEditor();
    const CMeal& meal = day.GetMeal(editor.GetCurrentMeal());
    const auto* pList = view.findChild<const CFoodListBox*>("mealEntryList");
    ASSERT_EQ(pList->count(), meal.Count());
    for (int i = 0; i < meal.Count(); ++i)
        ASSERT_EQ(pList->GetLine(i), (FoodListLine{meal.At(i).GetId(), meal.At(i).GetAmount()})) << i;
    CDayEditor recomputed(day);
    recomputed.RecomputeTotals();
    for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
        ASSERT_EQ(editor.GetMealNutrients(nMeal), recomputed.GetMealNutrients(nMeal)) << nMeal;
    ASSERT_EQ(editor.GetDayNutrients(), recomputed.GetDayNutrients());
}
