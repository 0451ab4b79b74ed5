#pragma once

#include "document/CTallyDoc.h"
#include "fooddb/FoodId.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Ranking foods by a nutrient: the food list sorted by a nutrient per 100 g, and the day's entry
// highest or lowest in a nutrient with its own amount.

// Commands of the view's sort and find popups: the first ranked nutrient (Energy) is + 1, the last
// (Sodium) + 7. They come only from those popups and go only to the view's own dispatch: some of
// the same numbers are commands of the frames.
inline constexpr int ID_SORT_BY_NUTRIENT = 32835;
inline constexpr int ID_FIND_BY_NUTRIENT = 32938;
inline constexpr int FIRST_RANKED_NUTRIENT = NUTRIENT_ENERGY;

// The nutrient a sort or a find command ranks by; nothing for any other command.
std::optional<int> GetSortNutrient(int nCommand);
std::optional<int> GetFindNutrient(int nCommand);

// The nutrient's value in 100 g of the food.
std::int32_t GetNutrientPer100g(FoodId id, int nNutrient);

// The value as the sorted list's popup shows it, with the unit symbol: "61 Cal", "NA  mg".
std::string FormatRankedValue(std::int32_t nValue, int nNutrient);

// Orders the foods by the nutrient per 100 g, each food's value computed once; foods of equal
// value keep their order. Throws std::bad_alloc when there is no memory for the values, leaving
// the ids as they were.
void SortFoodsByNutrient(std::vector<FoodId>& ids, int nNutrient, bool bAscending);

// One value per entry of each meal: the nutrient of the entry with its own amount.
using DayEntryValues = std::array<std::vector<std::int32_t>, MEAL_COUNT>;
DayEntryValues GetDayEntryValues(const CTallyDoc& day, int nNutrient);

struct FoundEntry
{
    int nMeal = 0;
    int nEntry = 0;

    bool operator==(const FoundEntry&) const = default;
};

// Finds the day's entry highest or lowest in a nutrient, again and again: each find goes through
// the six meals beginning after the meal of the last result, so tied entries in several meals are
// found in turn. Within the meals searched only a strictly better value replaces the one found, so
// of tied entries in one meal only the first is ever found. A value that is not available
// (negative) is lower than every real one.
class CExtremeEntryFinder
{
public:
    // Finding the other extreme starts again with the first meal.
    void SetMode(bool bHighest);
    bool IsFindingHighest() const { return m_nFindMode == FIND_HIGHEST; }

    // The next entry, or nothing when the day has none.
    std::optional<FoundEntry> FindNext(const DayEntryValues& values);
    int GetLastFoundMeal() const { return m_nLastFoundMeal; }

private:
    static constexpr int FIND_LOWEST = 0;
    static constexpr int FIND_HIGHEST = 1;
    static constexpr int NO_MEAL = -1;

    int m_nFindMode = FIND_HIGHEST;
    int m_nLastFoundMeal = NO_MEAL;
};
