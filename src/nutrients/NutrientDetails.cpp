/*
 * Copies the nutrients of a selected entry, its meal and the whole day into one NutrientDetails,
 * which then answers by scope. CollectNutrientDetails fills it; Get reads the amounts and
 * DescribeCoverage puts into words how much of the scope they cover.
 */
#include "nutrients/NutrientDetails.h"

#include "nutrients/ReferenceIntakes.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

std::optional<double> NutrientDetails::Get(NutrientScope scope, TrackedNutrient nutrient) const
{
    switch (scope)
    {
    case SCOPE_FOOD:
        // Two cases give nothing here: no entry is selected, or its food has no profile.
        return food && food->profile ? food->profile->Get(nutrient) : std::nullopt;
    case SCOPE_MEAL:
        return meal.Get(nutrient);
    default:
        return day.Get(nutrient);
    }
}

NutrientDetails CollectNutrientDetails(const DayNutrients& day, int nMeal, std::optional<int> nEntry)
{
    // A meal index out of range throws, whereas an entry index out of range is treated as no
    // selection.
    const MealNutrients& meal = day.meals.at(static_cast<std::size_t>(nMeal));
    NutrientDetails details{std::nullopt, meal.totals, day.totals};
    if (nEntry && *nEntry >= 0 && *nEntry < static_cast<int>(meal.entries.size()))
        details.food = meal.entries[static_cast<std::size_t>(*nEntry)];
    return details;
}

std::string DescribeCoverage(const NutrientDetails& details, NutrientScope scope)
{
    if (scope == SCOPE_FOOD)
    {
        if (!details.food)
            return {};
        return LoadString(details.food->profile ? IDS_KNOWN_FOR_FOOD : IDS_NOT_KNOWN_FOR_FOOD);
    }
    const bool bDay = scope == SCOPE_DAY;
    const std::optional<double> share = (bDay ? details.day : details.meal).GetKnownFoodEnergyShare();
    // Without a share there is no percentage to format, so a separate text is used.
    if (!share)
        return LoadString(bDay ? IDS_DAY_WITHOUT_ENERGY : IDS_MEAL_WITHOUT_ENERGY);
    return FormatString(bDay ? IDS_KNOWN_ENERGY : IDS_KNOWN_MEAL_ENERGY, {FormatShareAsPercent(*share)});
}
