#pragma once

#include "document/CDayEditor.h"
#include "fooddb/NutrientMath.h"

#include <gtest/gtest.h>

// The editor's running totals must equal a recomputation from its day's entries.
inline void ExpectTotalsMatchDay(const CDayEditor& editor)
{
    for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
        ASSERT_EQ(editor.GetMealNutrients(nMeal), ComputeMealNutrients(editor.GetDay().GetMeal(nMeal)))
            << "meal " << nMeal;
    ASSERT_EQ(editor.GetDayNutrients(), ComputeDayNutrients(editor.GetDay()));
}
