#pragma once

#include "fooddb/FoodTable.h"

#include <optional>
#include <string_view>

// A food whose text, and possibly its nutrient and portion words, are fixed: the curated row must
// carry exactly this text, and the fixed words replace those computed from USDA and the kind rule.
struct FoodPin
{
    int id;
    std::string_view text;
    std::optional<FoodNutrientRecord> nutrients;
    std::optional<FoodPortionRecord> portions;
};

const FoodPin* FindFoodPin(int id);
