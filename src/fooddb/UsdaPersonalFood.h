#pragma once

#include "fooddb/NutrientVector.h"
#include "fooddb/UsdaFoodTable.h"

#include <optional>
#include <string>
#include <vector>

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

// The amount's weight in grams, exactly: 1.5 x "1 tbsp = 14.2 g" is 21.3.
double ComputeUsdaGrams(const UsdaFood& food, const UsdaAmount& amount);

// "1 cup = 244 g", "1 tbsp = 14.2 g", or "100 g".
std::string FormatUsdaMeasure(const UsdaFood& food, int nMeasure);

// The amount's weight in grams and its seven nutrients, each rounded to a whole unit (halves
// up), a nutrient USDA does not report as -1 (not available); nothing when the amount weighs
// more than a personal food's serving can (32767 g). Anything above 0 g weighs at least 1 g.
std::optional<NutrientVector> ComputeUsdaServing(const UsdaFood& food, const UsdaAmount& amount);

// The nutrients (Nutrient numbers from energy on) that USDA gives no value for: a personal food's
// line cannot say "not available", so they would be stored as 0.
std::vector<int> ListUnknownNutrients(const UsdaFood& food);
// Whether the food can be a personal food: a food without its energy would count as 0 kcal.
bool IsUsdaEnergyKnown(const UsdaFood& food);
// What the user is told of the unknown values before adding the food: that it cannot be added
// without its energy, or which nutrients will be stored as 0; empty text when USDA gives them all.
std::string DescribeUnknownNutrients(const UsdaFood& food);

// The description with the amount in brackets, "Milk, reduced fat, ... [1 cup]", shortened to
// fit a personal food's name: trailing comma-separated details of the description go first.
std::string MakeUsdaFoodName(const UsdaFood& food, const UsdaAmount& amount);

// The food pyramid group that the first two digits of the food's NDB number suggest: for most
// foods they are the code of its USDA food group, and a few series stand for one kind of food
// (23xxx beef cuts, 31xxx vegetable juices). NO_PYRAMID_GROUP for groups of mixed foods such as
// soups, meals or baby foods, and for the numbers from 42000 on, whose foods come from many groups.
int SuggestPyramidGroup(const UsdaFood& food);
