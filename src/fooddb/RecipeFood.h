#pragma once

#include "fooddb/NutrientVector.h"

// A dish made of several foods, kept as one personal food of one serving.

// One serving of a dish whose ingredients add up to the totals and that makes nServings
// (at least 1) servings: every total divided by the count and rounded to a whole unit, halves up.
// A value that is not available (negative) stays so.
NutrientVector DivideIntoServings(const NutrientVector& totals, int nServings);

// The pyramid group in which the dish counts the most servings, the first of equal ones;
// NO_PYRAMID_GROUP when it counts in none.
int FindMainPyramidGroup(const PyramidServings& servings);
