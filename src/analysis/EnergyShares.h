#pragma once

#include "fooddb/NutrientVector.h"

// Shares of energy in whole percent, from the grams and energy of a nutrient vector.
int FatShare(const NutrientVector& nutrients);
int ProteinShare(const NutrientVector& nutrients);
int CarbohydrateShare(const NutrientVector& nutrients);

// True when the fat share is strictly above the warning level.
bool IsFatFlagged(const NutrientVector& nutrients, int nFatWarningPercent);
