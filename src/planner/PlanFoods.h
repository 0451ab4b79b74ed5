#pragma once

#include "fooddb/NutrientVector.h"
#include "nutrients/FoodNutrients.h"
#include "planner/PlannerFoodRoles.h"

#include <cstdint>
#include <string_view>
#include <vector>

// The foods a day can be planned from, each in the household amounts it may be served in, with
// the figures of each amount as the program computes them for an entry of that many grams.

struct PlanPortion
{
    int nHalves = 2; // half servings: 1 is half a serving, 4 two servings
    std::uint16_t nGrams = 0;
    NutrientVector nutrients;
    PyramidServings servings;
    NutrientProfile tracked; // an amount not known stays unknown
};

struct PlanFood
{
    PlannerFood food;
    std::vector<PlanPortion> portions;
};

// The half servings a food is served in: ½, 1, 1½ or 2 servings of a serving measured in cups,
// ounces or spoons; 1 or 2 of a serving counted in pieces ("1 medium", "2 slices"). A main dish
// is planned in a serving or more.
std::vector<int> GetServingHalves(std::string_view serving);

// The built-in foods of the role table whose micronutrients are known, but the mains of fatty meat
// (a fifth of their energy or more from saturated fat).
std::vector<PlanFood> CollectBuiltinPlanFoods(const CFoodNutrients& foods);

// The personal foods whose micronutrients are known and whose pyramid group gives them a role, but
// the fatty mains.
std::vector<PlanFood> CollectPersonalPlanFoods(const CFoodNutrients& foods);
