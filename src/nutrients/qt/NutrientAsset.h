#pragma once

#include "nutrients/FoodNutrients.h"
#include "nutrients/NutrientTable.h"

// The USDA nutrient table compiled into the program (compressed), read on its first use and kept
// for the rest of the run.
const CNutrientTable& GetNutrientTable();

// The table read anew from the program's data: what the first use costs.
CNutrientTable ReadNutrientTable();

// The tracked nutrients of every food, with the personal foods' records as they are now.
CFoodNutrients GetFoodNutrients();
