/*
 * Tests the food pyramid's arithmetic: fat counted as servings of sweets, servings turned into
 * pixel bands, and the tip for each group. CountFatAsSweets runs before ComputePyramidBands where
 * fat matters, as the bands are drawn from servings alone. Expected bands are given relative to
 * the centre line of the test layout.
 */
#include "PyramidTestLayout.h"

#include "pyramid/FoodPyramid.h"
#include "pyramid/PyramidTip.h"

#include <gtest/gtest.h>

namespace
{
// Values follow the group order: fats and sweets, milk, meat, vegetable, fruit, bread.
PyramidServings Servings(std::array<float, PYRAMID_GROUP_COUNT> values)
{
    PyramidServings servings;
    servings.servings = values;
    return servings;
}
} // namespace

TEST(FoodPyramid, FatCountsAsSweetsOneServingPer40Grams)
{
    // Fat adds to the sweets already there: 1.5 + 40 / 40 is 2.5.
    const struct
    {
        float sweets;
        std::int32_t fat;
        float expected;
    } cases[] = {{0.0f, 100, 2.5f}, {0.0f, 8, 0.2f}, {1.5f, 40, 2.5f}, {0.75f, 0, 0.75f}};
    for (const auto& c : cases)
    {
        const PyramidServings counted = CountFatAsSweets(Servings({c.sweets, 1, 2, 3, 4, 5}), c.fat);
        EXPECT_FLOAT_EQ(counted[PYRAMID_FATS_SWEETS], c.expected) << c.fat;
        EXPECT_EQ(counted[PYRAMID_BREAD], 5.0f);
    }
}

TEST(FoodPyramid, BandsOfOneCupOfMilk)
{
    // 244 g of milk: one milk serving, and its 8 g of fat count 0.2 fats and sweets.
    const AnalysisLayout layout = MakePyramidTestLayout();
    const int c = PYRAMID_TEST_CENTRE;
    const PyramidBands bands = ComputePyramidBands(layout, CountFatAsSweets(Servings({0, 1, 0, 0, 0, 0}), 8));
    // A serving is 10 pixels wide. Sweets and bread spread evenly about the centre, so 0.2
    // servings take one pixel on each side; milk runs left from it. A group without servings keeps
    // its row with zero width.
    const PyramidBands expected = {{
        {c - 1, 472, c + 1, 488},
        {c - 10, 488, c, 504},
        {c, 488, c, 504},
        {c, 504, c, 520},
        {c, 504, c, 520},
        {c, 520, c, 536},
    }};
    EXPECT_EQ(bands, expected);
}

TEST(FoodPyramid, OnlyTheBaseIsHeldInItsCell)
{
    const AnalysisLayout layout = MakePyramidTestLayout();
    const int c = PYRAMID_TEST_CENTRE;
    struct Case
    {
        float bread;
        PixelRect base;
    };
    // 16 servings reach the cell's right edge; the base then covers the cell less its last pixel.
    const Case cases[] = {
        {15.9f, {c - 79, 520, c + 79, 536}}, {16.0f, {200, 520, 359, 536}}, {20.0f, {200, 520, 359, 536}}};
    for (const Case& k : cases)
        EXPECT_EQ(ComputePyramidBands(layout, Servings({0, 0, 0, 0, 0, k.bread}))[PYRAMID_BREAD], k.base)
            << k.bread;

    // Nine milk servings run 90 pixels left of the centre line, out of the Food column.
    const PyramidBands wide = ComputePyramidBands(layout, Servings({12, 9, 0, 0, 9, 0}));
    EXPECT_EQ(wide[PYRAMID_MILK].left, c - 90);
    EXPECT_EQ(wide[PYRAMID_FRUIT].right, c + 90);
    EXPECT_EQ(wide[PYRAMID_FATS_SWEETS].left, c - 60);
}

TEST(FoodPyramid, TipsNameTheGroupAndItsDailyServings)
{
    EXPECT_EQ(BuildPyramidTip(PYRAMID_BREAD, 6.26f),
              "Bread, Cereal and Pasta: 6.3 servings (the pyramid suggests 6-11 a day)");
    EXPECT_EQ(BuildPyramidTip(PYRAMID_VEGETABLE, 0.0f),
              "Vegetable: 0.0 servings (the pyramid suggests 3-5 a day)");
    EXPECT_EQ(BuildPyramidTip(PYRAMID_FRUIT, 12.0f),
              "Fruit, Juice: 12.0 servings (the pyramid suggests 2-4 a day)");
    // 1.25 rounds up to 1.3, and this group has advice in place of a range.
    EXPECT_EQ(BuildPyramidTip(PYRAMID_FATS_SWEETS, 1.25f),
              "Fats and Sweets: 1.3 servings (the pyramid says: use sparingly)");
}
