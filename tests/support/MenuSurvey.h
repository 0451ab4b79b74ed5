#pragma once

#include "document/CTallyDoc.h"
#include "menugen/CDayMealEditor.h"
#include "menugen/CMenuGenerator.h"
#include "menugen/MenuChoiceLists.h"
#include "menugen/MenuRandom.h"
#include "pyramid/FoodPyramid.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>

// What the menu generator makes of one calorie level over many seeds: how often the day's energy
// ends within T - 10 .. T + 20, and the mean servings per pyramid group as the pyramid draws them
// (the day's fat counted with fats and sweets), and how many lunches serve bread or a roll with a
// burger, which comes on a bun.
struct MenuSurvey
{
    int nRuns = 0;
    int nInBand = 0;
    int nBurgerLunches = 0;
    int nBurgerLunchesWithBread = 0;
    std::int32_t nLowestOffset = 0;
    std::int32_t nHighestOffset = 0;
    std::array<double, PYRAMID_GROUP_COUNT> meanServings{};

    double GetShareInBand() const { return nRuns == 0 ? 0.0 : static_cast<double>(nInBand) / nRuns; }
    double GetShareOfBurgerWithBread() const
    {
        return nRuns == 0 ? 0.0 : static_cast<double>(nBurgerLunchesWithBread) / nRuns;
    }
};

// Whether the meal holds a food of one of the choice lists.
inline bool HasFoodOfLists(const CMeal& meal, std::initializer_list<int> lists)
{
    for (int i = 0; i < meal.Count(); ++i)
        for (const int nList : lists)
            if (std::ranges::find(GetMenuChoiceList(nList), meal.At(i).GetId()) !=
                GetMenuChoiceList(nList).end())
                return true;
    return false;
}

inline constexpr std::int32_t MENU_BAND_BELOW = 10;
inline constexpr std::int32_t MENU_BAND_ABOVE = 20;

// Runs the generator once per seed firstSeed, firstSeed + 1, ... on a day of its own.
inline MenuSurvey SurveyMenus(int nCalorieLevel, int nRuns, std::uint16_t nFirstSeed = 1)
{
    MenuSurvey survey;
    survey.nRuns = nRuns;
    survey.nLowestOffset = INT32_MAX;
    survey.nHighestOffset = INT32_MIN;
    for (int i = 0; i < nRuns; ++i)
    {
        SeedMenuRandom(static_cast<std::uint16_t>(nFirstSeed + i));
        CTallyDoc day;
        CDayMealEditor editor(day);
        const std::int32_t nTarget = PrepareMenu(editor, nCalorieLevel);
        const std::int32_t nOffset = editor.GetDayEnergy() - nTarget;
        survey.nInBand += nOffset >= -MENU_BAND_BELOW && nOffset <= MENU_BAND_ABOVE;
        survey.nLowestOffset = std::min(survey.nLowestOffset, nOffset);
        survey.nHighestOffset = std::max(survey.nHighestOffset, nOffset);
        const CMeal& lunch = day.GetMeal(MENU_LUNCH);
        if (HasFoodOfLists(lunch, {LIST_BURGERS, LIST_QUARTER_POUNDER, LIST_SMALL_BURGERS}))
        {
            ++survey.nBurgerLunches;
            survey.nBurgerLunchesWithBread += HasFoodOfLists(lunch, {LIST_SLICED_BREADS, LIST_DINNER_ROLLS});
        }
        const PyramidServings servings =
            CountFatAsSweets(editor.GetDayPyramidServings(), editor.GetDayTotalFat());
        for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
            survey.meanServings[static_cast<std::size_t>(g)] += servings[g];
    }
    for (double& mean : survey.meanServings)
        mean /= nRuns;
    return survey;
}
