#pragma once

#include "fooddb/NutrientVector.h"

#include <cstdint>

// How the menu generator judges the balance of a day from its pyramid servings.

// The group to add to next: PYRAMID_MILK, PYRAMID_MEAT, PYRAMID_VEGETABLE, PYRAMID_FRUIT or
// PYRAMID_BREAD. Bread comes first until it holds twice any other group; the day's fat counts
// towards fats and sweets (one serving per 40 g), against which milk and meat are weighed.
int LeastServedGroup(const PyramidServings& day, std::int32_t nTotalFatGrams);

// True when the day has no fruit yet or at least as much meat as fruit.
bool FruitLacking(const PyramidServings& day);
