/*
 * Decides which pyramid group a day needs next, by an ordered series of comparisons rather than by
 * the smallest count.
 */
#include "menugen/MenuBalance.h"

#include "pyramid/FoodPyramid.h"

int LeastServedGroup(const PyramidServings& day, std::int32_t nTotalFatGrams)
{
    const PyramidServings s = CountFatAsSweets(day, nTotalFatGrams);
    const float F = s[PYRAMID_FATS_SWEETS];
    const float M = s[PYRAMID_MILK];
    const float P = s[PYRAMID_MEAT];
    const float V = s[PYRAMID_VEGETABLE];
    const float R = s[PYRAMID_FRUIT];
    const float H = 0.5f * s[PYRAMID_BREAD];

    // Halved bread is the yardstick; an empty day gives 0 <= 0 and starts with bread. Past this
    // test the other four groups are all below it.
    if (H <= R || V >= H || M >= H || P >= H)
        return PYRAMID_BREAD;
    if (M >= V)
        return PYRAMID_VEGETABLE;
    if (P >= R)
        return PYRAMID_FRUIT;
    if (0.5f * F >= M)
        return PYRAMID_MILK;
    if (0.5f * F >= P)
        return PYRAMID_MEAT;
    if (2.0f * R <= H)
        return PYRAMID_FRUIT;
    // With bread 6, vegetable 2, fruit 2, milk 1, meat 1 and fats 1, the earlier tests fail and 2
    // <= 2 picks milk.
    if (2.0f * M <= V)
        return PYRAMID_MILK;
    return 2.0f * V > H ? PYRAMID_BREAD : PYRAMID_VEGETABLE;
}

bool FruitLacking(const PyramidServings& day)
{
    return day[PYRAMID_MEAT] >= day[PYRAMID_FRUIT] || day[PYRAMID_FRUIT] == 0.0f;
}
