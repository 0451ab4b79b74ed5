#include "nutrients/FoodRanking.h"

#include <algorithm>

namespace
{
constexpr double HUNDRED_KILOCALORIES = 100;
} // namespace

std::optional<double> ComputeRankingAmount(std::optional<double> per100Grams,
                                           std::optional<double> energyPer100Grams, RankingBasis basis)
{
    if (!per100Grams || basis == RankingBasis::Per100Grams)
        return per100Grams;
    if (!energyPer100Grams || *energyPer100Grams <= 0)
        return std::nullopt;
    return *per100Grams * HUNDRED_KILOCALORIES / *energyPer100Grams;
}

void SortRanking(std::vector<RankedFood>& foods)
{
    std::ranges::sort(foods, [](const RankedFood& a, const RankedFood& b)
                      { return a.dAmount != b.dAmount ? a.dAmount > b.dAmount : a.nIndex < b.nIndex; });
}

std::vector<RankedFood> RankUsdaFoods(const CNutrientTable& table, TrackedNutrient nutrient,
                                      RankingBasis basis)
{
    std::vector<RankedFood> ranked;
    ranked.reserve(static_cast<std::size_t>(table.Count()));
    for (int i = 0; i < table.Count(); ++i)
        if (const auto amount =
                ComputeRankingAmount(table.GetPer100Grams(i, nutrient), table.GetEnergyPer100Grams(i), basis))
            ranked.push_back({i, *amount});
    SortRanking(ranked);
    return ranked;
}
