/*
 * Builds the source records for new personal foods; a USDA food becomes one serving with a single
 * ingredient.
 */
#include "nutrients/PersonalFoodRecording.h"

#include "nutrients/NutrientTable.h"

PersonalFoodSource MakeUsdaFoodSource(const UsdaFood& food, const UsdaAmount& amount)
{
    return {PersonalFoodOrigin::Usda, 1, {{ParseNdb(food.ndb).value_or(0), ComputeUsdaGrams(food, amount)}}};
}

CompanionLine MakeSourceRecord(const std::string& personalFoodPath, const PersonalFood& food,
                               const PersonalFoodSource& source)
{
    // The record's key is the formatted food line, and Find matches it exactly, so both must come
    // from the same formatter.
    return {GetPersonalFoodSourcesPath(personalFoodPath),
            FormatPersonalFoodSourceLine({FormatPersonalFoodLine(food), source})};
}
