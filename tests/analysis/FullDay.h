#pragma once

#include "document/CTallyDoc.h"
#include "fooddb/FoodTable.h"

#include <array>

// A personal food whose name wraps in the printed analysis, as the first line of userfood.txt.
inline constexpr char kLongNamedPersonalFood[] =
    "\"Grandmother's vegetable & barley soup with dumplings, carrots, celery, parsnips, leeks and thyme "
    "[1 large bowl]\",400,320,12,40,11,4,30,600,4\n";

// A full day: all six meals, 40 entries from all over the food table, one of them the personal food.
inline void FillFullDay(CTallyDoc& day)
{
    constexpr std::array<int, MEAL_COUNT> kEntries = {9, 4, 10, 4, 9, 3};
    int nFood = 0;
    for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
        for (int nEntry = 0; nEntry < kEntries[static_cast<std::size_t>(nMeal)]; ++nEntry, ++nFood)
        {
            const auto id = static_cast<FoodId>(nFood * 16 % BUILTIN_FOOD_COUNT);
            const std::uint16_t nServing = GetFoodNutrientRecord(id)[NUTRIENT_WEIGHT];
            day.GetMeal(nMeal).Append(id, static_cast<std::uint16_t>(nServing * (1 + nEntry % 2)));
        }
    day.GetMeal(4).Append(BUILTIN_FOOD_COUNT, 400);
}
