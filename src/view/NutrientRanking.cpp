/*
 * Ranks foods by one nutrient in two ways: sorting a list by the value per 100 g, and finding the
 * day's highest or lowest entry by its own amount. Menu commands are first mapped to a nutrient
 * index, which the other functions use to pick a value from the computed nutrients. For a find,
 * GetDayEntryValues builds the table that CExtremeEntryFinder searches; the finder remembers just
 * the mode and the last meal between calls.
 */
#include "view/NutrientRanking.h"

#include "analysis/AnalysisText.h"
#include "fooddb/NutrientMath.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr std::uint16_t RANKING_GRAMS = 100;
constexpr int RANKED_NUTRIENT_COUNT = NUTRIENT_COUNT - FIRST_RANKED_NUTRIENT;

std::optional<int> GetRankedNutrient(int nCommand, int nBase)
{
    const int nNutrient = nCommand - nBase;
    // Command 32836 minus the sort base 32835 gives nutrient 1, the first accepted; the base
    // itself gives 0 and is refused.
    if (nNutrient < FIRST_RANKED_NUTRIENT || nNutrient >= FIRST_RANKED_NUTRIENT + RANKED_NUTRIENT_COUNT)
        return std::nullopt;
    return nNutrient;
}
} // namespace

std::optional<int> GetSortNutrient(int nCommand)
{
    return GetRankedNutrient(nCommand, ID_SORT_BY_NUTRIENT);
}

std::optional<int> GetFindNutrient(int nCommand)
{
    return GetRankedNutrient(nCommand, ID_FIND_BY_NUTRIENT);
}

std::int32_t GetNutrientPer100g(FoodId id, int nNutrient)
{
    return ComputeEntryNutrients(id, RANKING_GRAMS)[nNutrient];
}

std::string FormatRankedValue(std::int32_t nValue, int nNutrient)
{
    return FormatNutrientValue(nValue) + " " + LoadString(IDS_NUTRIENT_UNIT_SYMBOL + nNutrient);
}

void SortFoodsByNutrient(std::vector<FoodId>& ids, int nNutrient, bool bAscending)
{
    std::vector<std::pair<std::int32_t, FoodId>> records;
    records.reserve(ids.size());
    for (const FoodId id : ids)
        records.emplace_back(GetNutrientPer100g(id, nNutrient), id);
    const auto lower = [](const auto& a, const auto& b) { return a.first < b.first; };
    const auto higher = [](const auto& a, const auto& b) { return a.first > b.first; };
    // Descending has its own comparison because reversing an ascending result would also reverse
    // foods of equal value.
    if (bAscending)
        std::stable_sort(records.begin(), records.end(), lower);
    else
        std::stable_sort(records.begin(), records.end(), higher);
    // The ids are overwritten only here, after the sort, so a failed allocation above leaves them
    // untouched.
    std::transform(records.begin(), records.end(), ids.begin(),
                   [](const auto& record) { return record.second; });
}

DayEntryValues GetDayEntryValues(const CTallyDoc& day, int nNutrient)
{
    DayEntryValues values;
    for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
    {
        const CMeal& meal = day.GetMeal(nMeal);
        auto& mealValues = values[static_cast<std::size_t>(nMeal)];
        mealValues.reserve(static_cast<std::size_t>(meal.Count()));
        // Unavailable values are stored too, so a value's index is also its entry's index in the
        // meal.
        for (int i = 0; i < meal.Count(); ++i)
            mealValues.push_back(
                ComputeEntryNutrients(meal.At(i).GetId(), meal.At(i).GetAmount())[nNutrient]);
    }
    return values;
}

void CExtremeEntryFinder::SetMode(bool bHighest)
{
    const int nMode = bHighest ? FIND_HIGHEST : FIND_LOWEST;
    // Choosing the current mode again keeps the place in the cycle.
    if (nMode != m_nFindMode)
        m_nLastFoundMeal = NO_MEAL;
    m_nFindMode = nMode;
}

std::optional<FoundEntry> CExtremeEntryFinder::FindNext(const DayEntryValues& values)
{
    const bool bHighest = IsFindingHighest();
    std::optional<FoundEntry> found;
    std::int32_t nBest = 0;
    for (int i = 0; i < MEAL_COUNT; ++i)
    {
        // After a result in meal 2 the order is 3, 4, 5, 0, 1, 2. NO_MEAL is -1, so a fresh search
        // starts at meal 0.
        const int nMeal = (m_nLastFoundMeal + 1 + i) % MEAL_COUNT;
        const auto& mealValues = values[static_cast<std::size_t>(nMeal)];
        for (std::size_t j = 0; j < mealValues.size(); ++j)
        {
            const std::int32_t nValue = mealValues[j];
            // The first entry is taken whatever its value, so the initial nBest of 0 never
            // competes with negative values.
            if (!found || (bHighest ? nValue > nBest : nValue < nBest))
            {
                nBest = nValue;
                found = FoundEntry{nMeal, static_cast<int>(j)};
            }
        }
    }
    if (found)
        m_nLastFoundMeal = found->nMeal;
    return found;
}
