#pragma once

#include "fooddb/PersonalFoodWriter.h"
#include "fooddb/UsdaPersonalFood.h"
#include "nutrients/PersonalFoodSources.h"

#include <optional>

// What the program records of the personal foods it makes, for their tracked nutrients.

// A serving of the amount of the USDA food.
PersonalFoodSource MakeUsdaFoodSource(const UsdaFood& food, const UsdaAmount& amount);

// The record of the food's source, to be written beside the personal food file at the path
// together with the food's line.
CompanionLine MakeSourceRecord(const std::string& personalFoodPath, const PersonalFood& food,
                               const PersonalFoodSource& source);
