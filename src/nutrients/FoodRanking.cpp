/*
 * Ranks foods by how much of one tracked nutrient they give, and picks the nutrient a day is
 * furthest from reaching. Each ranking turns a food's values into a single number with
 * ComputeRankingAmount, leaves out foods for which that gives nothing, and sorts the rest with
 * SortRanking. RankAllFoods merges two lists made this way, which works only because both are
 * already sorted in the same order. Nothing is kept between calls.
 */
#include "nutrients/FoodRanking.h"

#include "fooddb/FoodId.h"
#include "fooddb/NutrientMath.h"

#include <algorithm>

namespace
{
constexpr double HUNDRED_KILOCALORIES = 100;
constexpr std::uint16_t HUNDRED_GRAMS = 100;

// The index breaks ties, so no two foods with different indexes compare as equal and the result is
// the same on every run, although std::ranges::sort is not stable.
bool IsRicher(const RankedFood& a, const RankedFood& b)
{
    return a.dAmount != b.dAmount ? a.dAmount > b.dAmount : a.nIndex < b.nIndex;
}

// The built-in and personal foods by their ids.
std::vector<RankedFood> RankDayFoods(const CFoodNutrients& foods, int nPersonalFoods,
                                     TrackedNutrient nutrient, RankingBasis basis)
{
    std::vector<RankedFood> ranked;
    // Built-in ids come first and personal ones follow directly, so nIndex holds the id here and a
    // comparison with BUILTIN_FOOD_COUNT is enough to tell them apart later.
    for (int id = 0; id < BUILTIN_FOOD_COUNT + nPersonalFoods; ++id)
    {
        const auto foodId = static_cast<FoodId>(id);
        const std::optional<NutrientProfile> profile = foods.ComputeEntryProfile(foodId, HUNDRED_GRAMS);
        if (!profile)
            continue;
        const double energy = ComputeEntryNutrients(foodId, HUNDRED_GRAMS)[NUTRIENT_ENERGY];
        if (const auto amount = ComputeRankingAmount(profile->Get(nutrient), energy, basis))
            ranked.push_back({id, *amount});
    }
    SortRanking(ranked);
    return ranked;
}
} // namespace

std::optional<double> ComputeRankingAmount(std::optional<double> per100Grams,
                                           std::optional<double> energyPer100Grams, RankingBasis basis)
{
    if (!per100Grams || basis == RankingBasis::Per100Grams)
        return per100Grams;
    // Without this test a food with no energy would be divided by 0, and the resulting infinity or
    // NaN would upset the sort.
    if (!energyPer100Grams || *energyPer100Grams <= 0)
        return std::nullopt;
    // For 6 units and 200 kcal per 100 g this gives 6 * 100 / 200 = 3 units per 100 kcal.
    return *per100Grams * HUNDRED_KILOCALORIES / *energyPer100Grams;
}

void SortRanking(std::vector<RankedFood>& foods)
{
    std::ranges::sort(foods, IsRicher);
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

std::vector<RichFood> RankAllFoods(const CFoodNutrients& foods, const CNutrientTable& table,
                                   int nPersonalFoods, TrackedNutrient nutrient, RankingBasis basis)
{
    const std::vector<RankedFood> dayFoods = RankDayFoods(foods, nPersonalFoods, nutrient, basis);
    const std::vector<RankedFood> usdaFoods = RankUsdaFoods(table, nutrient, basis);
    auto dayFood = [](const RankedFood& food)
    {
        return RichFood{food.nIndex < BUILTIN_FOOD_COUNT ? RichFoodOrigin::Builtin : RichFoodOrigin::Personal,
                        food.nIndex, food.dAmount};
    };
    std::vector<RichFood> ranked;
    ranked.reserve(dayFoods.size() + usdaFoods.size());
    // One pass over both lists: with day amounts 9, 4 and USDA amounts 9, 5 the result is day 9,
    // USDA 9, USDA 5, day 4.
    auto day = dayFoods.begin();
    auto usda = usdaFoods.begin();
    // Both lists richest first; on a tie the day's foods come before the USDA ones.
    while (day != dayFoods.end() || usda != usdaFoods.end())
        if (usda == usdaFoods.end() || (day != dayFoods.end() && day->dAmount >= usda->dAmount))
            ranked.push_back(dayFood(*day++));
        else
            ranked.push_back({RichFoodOrigin::Usda, usda->nIndex, (usda++)->dAmount});
    return ranked;
}

TrackedNutrient FindLeastReachedNutrient(const NutrientTotals& day, const ReferenceIntakes& reference)
{
    std::optional<TrackedNutrient> firstWithIntake;
    std::optional<TrackedNutrient> leastReached;
    double leastShare = 0;
    for (const TrackedNutrientInfo& info : GetTrackedNutrients())
    {
        const std::optional<ReferenceIntake>& intake = reference.Get(info.nutrient);
        if (!intake)
            continue;
        // Remembered in case the day knows no amount for any nutrient that has an intake.
        if (!firstWithIntake)
            firstWithIntake = info.nutrient;
        const std::optional<double> amount = day.Get(info.nutrient);
        // Shares are compared, not amounts: 10 of 40 is 0.25 and comes before 20 of 100 at 0.2
        // only until the latter is seen. The strict comparison keeps the earlier nutrient on a
        // tie.
        if (amount && (!leastReached || *amount / intake->dAmount < leastShare))
        {
            leastReached = info.nutrient;
            leastShare = *amount / intake->dAmount;
        }
    }
    return leastReached.value_or(firstWithIntake.value_or(TRACKED_FIBRE));
}
