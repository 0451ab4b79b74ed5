/*
 * Checks the wording DescribeRelaxation gives a missed guideline, from its range, the bound that
 * was broken and the figure reached.
 */
#include "planner/PlanGuidelines.h"

#include <gtest/gtest.h>

#include <limits>

namespace
{
TEST(PlanGuidelines, ARelaxationTellsTheFigureAndTheBoundApart)
{
    constexpr double NONE = std::numeric_limits<double>::infinity();
    struct Case
    {
        DayGuideline guideline;
        // The end of the guideline's range that was missed: the upper one for sodium, the lower
        // one for an intake.
        double dBound;
        double dFigure;
        const char* pszText;
    };
    // Percentages of an intake are cut, not rounded: 418 of 420 is 99.5 % and reads 99 %, so a
    // shortfall never shows as 100 %. Two decimals would turn 1.995 servings into 2.00, hence the
    // third.
    const Case cases[] = {
        {{PlanGuideline::Sodium, NUTRIENT_SODIUM, {0, 2300}}, 2300, 2912, "sodium 2912 mg, above 2300 mg"},
        {{PlanGuideline::NutrientIntake, TRACKED_VITAMIN_A, {900, NONE}},
         900,
         545,
         "vitamin A 545 µg RAE, 60 % of 900 µg RAE"},
        {{PlanGuideline::NutrientIntake, TRACKED_MAGNESIUM, {420, NONE}},
         420,
         418,
         "magnesium 418 mg, 99 % of 420 mg"},
        {{PlanGuideline::PyramidMinimum, PYRAMID_BREAD, {6, NONE}},
         6,
         5.42,
         "Bread, Cereal and Pasta 5.42 servings, below 6.00 servings"},
        // Just below the bound, in the single precision of the pyramid's servings.
        {{PlanGuideline::PyramidMinimum, PYRAMID_MILK, {2, NONE}},
         2,
         1.995f,
         "Milk, Yogurt and Cheese 1.995 servings, below 2.000 servings"},
        {{PlanGuideline::EnergyShare, NUTRIENT_TOTAL_FAT, {0.2, 0.35}},
         0.35,
         0.3504,
         "energy from total fat 35.04 %, above 35.00 %"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DescribeRelaxation({c.guideline, c.dBound, c.dFigure}), c.pszText);
}
} // namespace
