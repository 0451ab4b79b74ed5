#pragma once

#include "fooddb/NutrientVector.h"

#include <cstdint>
#include <string>

// Turning a food and an amount in grams into numbers. An amount of 0 means one serving for the
// nutrient values; an id that names no food computes as weight 1 and all nutrients 0.

NutrientVector ComputeEntryNutrients(FoodId id, std::uint16_t amount);
std::int32_t ComputeEntryEnergy(FoodId id, std::uint16_t amount);
double ComputeServingCount(FoodId id, std::uint16_t amount);
PyramidServings ComputeEntryPyramidServings(FoodId id, std::uint16_t amount);

// A serving count with one decimal below 10 ("0.0", ".0", "0.5", "2.3"), whole above ("15").
std::string FormatServingCount(double count);
