#pragma once

#include "fooddb/NutrientVector.h"
#include "fooddb/UsdaFoodTable.h"

#include <optional>
#include <string>

// Turning an amount of a USDA food into one serving of a personal food.

// Every USDA food can be measured in 100 g besides its own household measures.
inline constexpr int USDA_HUNDRED_GRAMS = -1;
// Counts are kept in hundredths: 150 is one and a half.
inline constexpr int USDA_COUNT_SCALE = 100;

// nCount hundredths of household measure nMeasure of the food (or of 100 g).
struct UsdaAmount
{
    int nMeasure = USDA_HUNDRED_GRAMS;
    int nCount = USDA_COUNT_SCALE;
};

// "1 cup = 244 g", "1 tbsp = 14.2 g", or "100 g".
std::string FormatUsdaMeasure(const UsdaFood& food, int nMeasure);

// The amount's weight in grams and its seven nutrients, each rounded to a whole unit (halves
// up), a nutrient USDA does not report as -1 (not available); nothing when the amount weighs
// more than a personal food's serving can (32767 g). Anything above 0 g weighs at least 1 g.
std::optional<NutrientVector> ComputeUsdaServing(const UsdaFood& food, const UsdaAmount& amount);

// The description with the amount in brackets, "Milk, reduced fat, ... [1 cup]", shortened to
// fit a personal food's name: trailing comma-separated details of the description go first.
std::string MakeUsdaFoodName(const UsdaFood& food, const UsdaAmount& amount);

// The food pyramid group the food's USDA food group (the first two digits of its NDB number)
// belongs to, NO_PYRAMID_GROUP for groups of mixed foods such as soups, meals or baby foods.
int SuggestPyramidGroup(const UsdaFood& food);
