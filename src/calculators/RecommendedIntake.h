#pragma once

#include "calculators/PersonFacts.h"
#include "fooddb/NutrientVector.h"

// The recommended daily intake of Energy .. Sodium for the facts; Weight holds 1 as a placeholder.
NutrientVector ComputeRecommendedIntake(const PersonFacts& facts);

// Pounds as single-precision kilograms; shown kilograms are this value truncated.
float PoundsToKilograms(int nPounds);
