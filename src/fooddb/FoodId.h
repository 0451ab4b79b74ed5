#pragma once

#include <cstdint>

// Identifies a food: 0..642 are the built-in foods, 643 + n is line n of the personal
// food file, every other value names no food.
using FoodId = std::uint16_t;

inline constexpr int BUILTIN_FOOD_COUNT = 643;
inline constexpr int FOOD_GROUP_COUNT = 30;
inline constexpr int NUTRIENT_COUNT = 8;
inline constexpr int PYRAMID_GROUP_COUNT = 6;
inline constexpr int MENU_LEVEL_COUNT = 3;

inline constexpr bool IsBuiltinFood(FoodId id)
{
    return id < BUILTIN_FOOD_COUNT;
}

// Nutrient order shared by every table, vector, dialog and report.
enum Nutrient
{
    NUTRIENT_WEIGHT,
    NUTRIENT_ENERGY,
    NUTRIENT_PROTEIN,
    NUTRIENT_CARBOHYDRATE,
    NUTRIENT_TOTAL_FAT,
    NUTRIENT_SATURATED_FAT,
    NUTRIENT_CHOLESTEROL,
    NUTRIENT_SODIUM,
};

// Food pyramid groups, in the order of their names (string ids 900..905).
enum PyramidGroup
{
    PYRAMID_FATS_SWEETS,
    PYRAMID_MILK,
    PYRAMID_MEAT,
    PYRAMID_VEGETABLE,
    PYRAMID_FRUIT,
    PYRAMID_BREAD,
};
