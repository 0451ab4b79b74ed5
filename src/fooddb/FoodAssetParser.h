#pragma once

#include "fooddb/FoodTable.h"

#include <array>
#include <stdexcept>
#include <string_view>

struct FoodAssetError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

using BuiltinFoodTable = std::array<BuiltinFood, BUILTIN_FOOD_COUNT>;

inline constexpr std::uint16_t MAX_STORED_FOOD_VALUE = 10000;
inline constexpr std::size_t MAX_FOOD_TEXT_LENGTH = 93;

// Parses the food asset: one TAB-separated row per food in id order (id, group, name, serving,
// 8 nutrient words, 9 portion words); '#' lines are comments. Throws FoodAssetError naming the
// line for any row that breaks the table's rules. Ids without a row keep group -1 and no text.
BuiltinFoodTable ParseFoodAsset(std::string_view text);
