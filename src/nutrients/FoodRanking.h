#pragma once

#include "nutrients/NutrientTable.h"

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
