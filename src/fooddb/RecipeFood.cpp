/*
 * Reduces a whole dish to one serving's nutrients and a single pyramid group.
 */
#include "fooddb/RecipeFood.h"

#include "common/DecimalText.h"
#include "fooddb/PersonalFoodLine.h"

NutrientVector DivideIntoServings(const NutrientVector& totals, int nServings)
{
    NutrientVector serving;
    // A total of 7 over 2 servings gives 4.
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        serving[i] =
            totals[i] < 0 ? totals[i] : static_cast<std::int32_t>(DivideRounded(totals[i], nServings));
    return serving;
}

int FindMainPyramidGroup(const PyramidServings& servings)
{
    int nMain = NO_PYRAMID_GROUP;
    // The strict comparison keeps the earlier group on a tie: servings of 2, 3, 3 choose index 1.
    for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
        if (servings[g] > 0 && (nMain == NO_PYRAMID_GROUP || servings[g] > servings[nMain]))
            nMain = g;
    return nMain;
}
