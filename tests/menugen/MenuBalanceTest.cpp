#include "menugen/MenuBalance.h"

#include <gtest/gtest.h>

namespace
{
struct Day
{
    std::array<float, PYRAMID_GROUP_COUNT> servings; // fats and sweets, milk, meat, vegetable, fruit, bread
    std::int32_t nFat;

    PyramidServings Servings() const
    {
        PyramidServings s;
        s.servings = servings;
        return s;
    }
};
} // namespace

TEST(MenuBalance, LeastServedGroupRules)
{
    const struct
    {
        Day day;
        int nGroup;
    } cases[] = {
        {{{0, 0, 0, 0, 0, 0}, 0}, PYRAMID_BREAD},              // half the bread is no more than fruit
        {{{0, 2, 0, 0, 0, 4}, 0}, PYRAMID_BREAD},              // milk reaches half the bread
        {{{0, 0, 0, 0, 0, 4}, 0}, PYRAMID_VEGETABLE},          // milk at least vegetable
        {{{0, 1, 1, 1.5f, 1, 4}, 0}, PYRAMID_FRUIT},           // meat at least fruit
        {{{2.2f, 1, 0.5f, 1.5f, 1, 4}, 0}, PYRAMID_MILK},      // half the sweets at least milk
        {{{1.2f, 1, 0.5f, 1.5f, 1, 4}, 0}, PYRAMID_MEAT},      // ... at least meat
        {{{1.2f, 1, 0.5f, 1.5f, 1, 4}, 40}, PYRAMID_MILK},     // 40 g of fat count one serving more
        {{{0, 1.5f, 1, 3, 2, 8}, 0}, PYRAMID_FRUIT},           // twice the fruit no more than half the bread
        {{{0, 1.5f, 1, 3, 2.5f, 8}, 0}, PYRAMID_MILK},         // twice the milk no more than vegetable
        {{{0, 1.6f, 1, 3, 2.5f, 8}, 0}, PYRAMID_BREAD},        // twice the vegetable above half the bread
        {{{0, 1, 0.5f, 1.5f, 2.5f, 8}, 0}, PYRAMID_VEGETABLE}, // otherwise
        // The fat term is kept in single precision: half of 0.2f reaches 0.1f, half of 0.2 would not.
        {{{0, 0.1f, 0.5f, 1.5f, 1, 4}, 8}, PYRAMID_MILK},
    };
    for (const auto& c : cases)
        EXPECT_EQ(LeastServedGroup(c.day.Servings(), c.day.nFat), c.nGroup)
            << c.day.servings[0] << " " << c.day.servings[1] << " " << c.day.servings[2] << " "
            << c.day.servings[3] << " " << c.day.servings[4] << " " << c.day.servings[5] << " fat "
            << c.day.nFat;
}

TEST(MenuBalance, FruitLacksUntilItPassesMeat)
{
    const struct
    {
        float meat;
        float fruit;
        bool bLacking;
    } cases[] = {{0, 0, true}, {1, 1, true}, {2, 1, true}, {0.5f, 1, false}, {0, 0.1f, false}};
    for (const auto& c : cases)
    {
        PyramidServings day;
        day[PYRAMID_MEAT] = c.meat;
        day[PYRAMID_FRUIT] = c.fruit;
        EXPECT_EQ(FruitLacking(day), c.bLacking) << c.meat << " " << c.fruit;
    }
}
