#pragma once

#include "document/CTallyDoc.h"
#include "fooddb/FoodTable.h"

// A day of nEntries entries spread over the six meals, each seed another: foods across the table,
// a serving for every third entry and 30 to 229 g for the others.
inline CTallyDoc MakeSpreadDay(int nEntries, int nSeed)
{
    CTallyDoc day;
    for (int e = 0; e < nEntries; ++e)
        day.GetMeal(e % MEAL_COUNT)
            .Append(static_cast<FoodId>((nSeed * 37 + e * 101) % BUILTIN_FOOD_COUNT),
                    static_cast<std::uint16_t>(e % 3 == 0 ? 0 : 30 + (nSeed + e) % 200));
    return day;
}
