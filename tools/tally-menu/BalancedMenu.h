#pragma once

#include "nutrients/FoodNutrients.h"
#include "planner/BalancedDayPlanner.h"

#include <optional>
#include <ostream>

// The tracked nutrients of the foods, with the personal foods' records beside userfood.txt;
// nothing when this build of tally-menu has no USDA nutrient table (it comes with Qt).
std::optional<CFoodNutrients> GetMenuFoodNutrients();

// The lines a balanced day adds below its energy and servings: sodium, cholesterol, the share of
// energy from saturated fat and fibre, then each guideline the day does not meet.
void PrintBalancedFigures(std::ostream& out, const DayPlan& plan, const BalanceFigures& figures);
