#include "support/MenuSurvey.h"

#include <gtest/gtest.h>

// The menu portions of the food table serve the generator: at 2000 kcal the day reaches the 1992
// pyramid's servings for bread, vegetables, fruit and meat with fats and sweets below 4 (milk stays
// near 1.8: the generator offers milk only at breakfast and where LeastServedGroup asks for it,
// which it does not while milk exceeds half the vegetables and half the fats and sweets), and every
// level ends within T - 10 .. T + 20 kcal.
TEST(MenuBalanceData, TheMenuPortionsServeTheGenerator)
{
    constexpr int kRuns = 2000;
    for (const int nLevel : {1200, 1600, 2000, 2400, 2800})
    {
        const MenuSurvey survey = SurveyMenus(nLevel, kRuns);
        EXPECT_GE(survey.GetShareInBand(), 0.99) << nLevel;
        if (nLevel != 2000)
            continue;
        const auto& mean = survey.meanServings;
        EXPECT_GE(mean[PYRAMID_BREAD], 6.0);
        EXPECT_GE(mean[PYRAMID_VEGETABLE], 3.0);
        EXPECT_GE(mean[PYRAMID_FRUIT], 2.0);
        EXPECT_GE(mean[PYRAMID_MEAT], 2.0);
        EXPECT_LT(mean[PYRAMID_FATS_SWEETS], 4.0);
    }
}
