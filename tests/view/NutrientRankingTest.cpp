#include "view/NutrientRanking.h"
#include "fooddb/FoodTable.h"
#include "fooddb/NutrientMath.h"

#include <gtest/gtest.h>

#include <numeric>

namespace
{
constexpr FoodId MILK = 0;
constexpr FoodId DRY_MILK = 15; // the most energy per 100 g of its group
constexpr FoodId EGGNOG = 18;   // the most energy per serving of that group
constexpr FoodId OLIVE_OIL = 583;

std::vector<int> FoundMeals(CExtremeEntryFinder& finder, const DayEntryValues& values, int nTimes)
{
    std::vector<int> meals;
    for (int i = 0; i < nTimes; ++i)
        meals.push_back(finder.FindNext(values)->nMeal);
    return meals;
}
} // namespace

TEST(NutrientRanking, CommandsOfThePopups)
{
    const struct
    {
        int command;
        std::optional<int> sortNutrient;
        std::optional<int> findNutrient;
    } cases[] = {
        {32835, std::nullopt, std::nullopt}, // Weight is never ranked
        {32836, NUTRIENT_ENERGY, std::nullopt}, {32842, NUTRIENT_SODIUM, std::nullopt},
        {32843, std::nullopt, std::nullopt},    {32938, std::nullopt, std::nullopt},
        {32939, std::nullopt, NUTRIENT_ENERGY}, {32941, std::nullopt, NUTRIENT_CARBOHYDRATE},
        {32945, std::nullopt, NUTRIENT_SODIUM}, {32946, std::nullopt, std::nullopt},
    };
    for (const auto& c : cases)
    {
        EXPECT_EQ(GetSortNutrient(c.command), c.sortNutrient) << c.command;
        EXPECT_EQ(GetFindNutrient(c.command), c.findNutrient) << c.command;
    }
    EXPECT_EQ(FormatRankedValue(61, NUTRIENT_ENERGY), "61 Cal");
    EXPECT_EQ(FormatRankedValue(3, NUTRIENT_PROTEIN), "3 g");
    EXPECT_EQ(FormatRankedValue(-1, NUTRIENT_SODIUM), "NA  mg");
}

TEST(NutrientRanking, SortsByTheNutrientPer100g)
{
    const FoodGroupRange milks = GetFoodGroupRange(0);
    std::vector<FoodId> ids(milks.count);
    std::iota(ids.begin(), ids.end(), milks.first);

    SortFoodsByNutrient(ids, NUTRIENT_ENERGY, false);
    EXPECT_EQ(ids.front(), DRY_MILK);
    EXPECT_GT(ComputeEntryEnergy(EGGNOG, 0), ComputeEntryEnergy(DRY_MILK, 0));
    for (std::size_t i = 1; i < ids.size(); ++i)
        EXPECT_GE(GetNutrientPer100g(ids[i - 1], NUTRIENT_ENERGY),
                  GetNutrientPer100g(ids[i], NUTRIENT_ENERGY));

    std::vector<FoodId> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    std::vector<FoodId> all(milks.count);
    std::iota(all.begin(), all.end(), milks.first);
    EXPECT_EQ(sorted, all);

    // Foods of equal value keep their order: shortening and the two oils have 884 kcal per 100 g.
    std::vector<FoodId> fats = {585, OLIVE_OIL, 584, 578};
    SortFoodsByNutrient(fats, NUTRIENT_ENERGY, true);
    EXPECT_EQ(fats, (std::vector<FoodId>{578, 585, OLIVE_OIL, 584}));
    SortFoodsByNutrient(fats, NUTRIENT_ENERGY, false);
    EXPECT_EQ(fats, (std::vector<FoodId>{585, OLIVE_OIL, 584, 578}));
}

TEST(NutrientRanking, DayEntryValuesUseTheEntriesAmounts)
{
    CTallyDoc day;
    day.GetMeal(0).Append(OLIVE_OIL, 10);
    day.GetMeal(4).Append(MILK, 500);
    const DayEntryValues values = GetDayEntryValues(day, NUTRIENT_ENERGY);
    EXPECT_EQ(values[0], std::vector<std::int32_t>{88});
    EXPECT_EQ(values[4], std::vector<std::int32_t>{307});
    EXPECT_TRUE(values[1].empty());

    // 500 g of milk has more energy than 10 g of oil.
    CExtremeEntryFinder finder;
    finder.SetMode(true);
    EXPECT_EQ(finder.FindNext(values), (FoundEntry{4, 0}));
}

TEST(NutrientRanking, FindGoesRoundTheMealsFromTheLastFound)
{
    DayEntryValues values;
    values[0] = {50, 300, 300, 20};
    values[2] = {300, 20};
    values[5] = {100};

    CExtremeEntryFinder finder;
    finder.SetMode(true);
    // Ties in BREAKFAST and LUNCH are found in turn, and within BREAKFAST only the first; choosing
    // the same mode again goes on.
    EXPECT_EQ(finder.FindNext(values), (FoundEntry{0, 1}));
    finder.SetMode(true);
    EXPECT_EQ(finder.FindNext(values), (FoundEntry{2, 0}));
    EXPECT_EQ(finder.FindNext(values), (FoundEntry{0, 1}));
    // The other mode starts again at BREAKFAST.
    finder.SetMode(false);
    EXPECT_EQ(finder.FindNext(values), (FoundEntry{0, 3}));
    EXPECT_EQ(finder.FindNext(values), (FoundEntry{2, 1}));
    finder.SetMode(true);
    EXPECT_EQ(FoundMeals(finder, values, 2), (std::vector<int>{0, 2}));

    // From the last meal the search wraps round to BREAKFAST.
    DayEntryValues evening;
    evening[5] = {7};
    evening[1] = {7};
    CExtremeEntryFinder wrapping;
    EXPECT_EQ(FoundMeals(wrapping, evening, 3), (std::vector<int>{1, 5, 1}));
}

TEST(NutrientRanking, NotAvailableIsLowest)
{
    DayEntryValues values;
    values[1] = {0, -1};
    values[3] = {5};
    CExtremeEntryFinder finder;
    finder.SetMode(false);
    EXPECT_EQ(finder.FindNext(values), (FoundEntry{1, 1}));
    finder.SetMode(true);
    EXPECT_EQ(finder.FindNext(values), (FoundEntry{3, 0}));

    // Only when no entry has a real value does the highest search find one that has none.
    DayEntryValues unknown;
    unknown[2] = {-1, -1};
    EXPECT_EQ(finder.FindNext(unknown), (FoundEntry{2, 0}));

    EXPECT_EQ(finder.FindNext(DayEntryValues{}), std::nullopt);
}
