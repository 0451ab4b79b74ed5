#pragma once

#include "fooddb/FoodId.h"

#include <optional>

// The USDA SR24 NDB number each built-in food was made from (the food table generator's record
// of it), or nothing for an id that names no built-in food.
std::optional<int> FindBuiltinFoodNdb(FoodId id);
