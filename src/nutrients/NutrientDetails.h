#pragma once

#include "nutrients/DayNutrients.h"

#include <optional>
#include <string>

// What the details of the tracked nutrients are shown for: the selected entry's food, its meal and
// the whole day.
enum NutrientScope : int
{
    SCOPE_FOOD,
    SCOPE_MEAL,
    SCOPE_DAY,
    NUTRIENT_SCOPE_COUNT
};

struct NutrientDetails
{
    std::optional<EntryNutrients> food; // none without a selected entry
    NutrientTotals meal;
    NutrientTotals day;

    // The amount in the scope; nothing where it is not known, or for the food without an entry.
    std::optional<double> Get(NutrientScope scope, TrackedNutrient nutrient) const;
};

// The day's details with the entry of the meal selected, if one is (an entry past the meal's end
// counts as none).
NutrientDetails CollectNutrientDetails(const DayNutrients& day, int nMeal, std::optional<int> nEntry);

// How much of the scope the amounts cover: "Known for foods giving 94 % of the day's energy", of
// the meal's; whether they are known for the food. Empty for the food without an entry.
std::string DescribeCoverage(const NutrientDetails& details, NutrientScope scope);
