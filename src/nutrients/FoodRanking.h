#pragma once

#include "nutrients/DayNutrients.h"
#include "nutrients/FoodNutrients.h"
#include "nutrients/NutrientTable.h"
#include "nutrients/ReferenceIntakes.h"

#include <optional>
#include <vector>

// Foods ranked by how much of one tracked nutrient they give.

enum class RankingBasis
{
    Per100Grams,
    Per100Kilocalories,
};

struct RankedFood
{
    int nIndex = 0;     // the food's index in the list ranked
    double dAmount = 0; // the nutrient on the basis

    bool operator==(const RankedFood&) const = default;
};

// The nutrient on the basis, from the food's amount and energy per 100 g: nothing when the amount
// is not known, nor per 100 kcal for a food whose energy is not known or 0.
std::optional<double> ComputeRankingAmount(std::optional<double> per100Grams,
                                           std::optional<double> energyPer100Grams, RankingBasis basis);

// Richest first; equal amounts in index order.
void SortRanking(std::vector<RankedFood>& foods);

// Every food of the table that has an amount on the basis, by its index in the table, richest first.
std::vector<RankedFood> RankUsdaFoods(const CNutrientTable& table, TrackedNutrient nutrient,
                                      RankingBasis basis);

// Where a food of a ranking of every food comes from.
enum class RichFoodOrigin
{
    Builtin,
    Personal,
    Usda,
};

struct RichFood
{
    RichFoodOrigin origin = RichFoodOrigin::Builtin;
    int nKey = 0;       // a built-in or personal food's id, a USDA food's index in the table
    double dAmount = 0; // the nutrient on the basis

    bool operator==(const RichFood&) const = default;
};

// The built-in foods, the personal foods 643 .. 643 + nPersonalFoods - 1 and every food of the USDA
// table that have an amount on the basis, richest first; equal amounts in that order. A built-in or
// personal food is measured by its own energy, as the day shows it.
std::vector<RichFood> RankAllFoods(const CFoodNutrients& foods, const CNutrientTable& table,
                                   int nPersonalFoods, TrackedNutrient nutrient, RankingBasis basis);

// The nutrient the day reaches the smallest share of its reference intake of, the first of them on
// a tie; the first with a reference intake when the day knows none of those.
TrackedNutrient FindLeastReachedNutrient(const NutrientTotals& day, const ReferenceIntakes& reference);
