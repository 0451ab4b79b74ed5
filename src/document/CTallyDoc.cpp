/*
 * Handles a day as a fixed row of meals, walking them in array order and leaving the entries to
 * CMeal.
 */
#include "document/CTallyDoc.h"

void CTallyDoc::Transfer(CArchive& archive)
{
    // Called directly rather than through WriteObject, so a meal adds just its count and its
    // entries to the stream.
    for (CMeal& meal : m_meals)
        meal.Transfer(archive);
}

int CTallyDoc::CountEntries() const
{
    int count = 0;
    for (const CMeal& meal : m_meals)
        count += meal.Count();
    return count;
}

NutrientVector ComputeDayNutrients(const CTallyDoc& day)
{
    NutrientVector total;
    for (int m = 0; m < MEAL_COUNT; ++m)
        total.Add(ComputeMealNutrients(day.GetMeal(m)));
    return total;
}

PyramidServings ComputeDayPyramidServings(const CTallyDoc& day)
{
    PyramidServings total;
    for (int m = 0; m < MEAL_COUNT; ++m)
        total.Add(ComputeMealPyramidServings(day.GetMeal(m)));
    return total;
}
