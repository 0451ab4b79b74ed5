#pragma once

#include "fooddb/FoodId.h"
#include "strings/StringIds.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// Per-100-g nutrient words of a built-in food; word 0 is the serving weight in grams.
// Units: 1 g, 0.1 kcal, 0.01 g (words 2..5), 0.1 mg, 1 mg.
using FoodNutrientRecord = std::array<std::uint16_t, NUTRIENT_COUNT>;

// Words 0..5: grams counting as one serving of pyramid group 0..5 (0 = not in the group);
// words 6..8: the menu generator's portion in grams at menu levels 0, 1 and 2.
using FoodPortionRecord = std::array<std::uint16_t, PYRAMID_GROUP_COUNT + MENU_LEVEL_COUNT>;

struct FoodGroupRange
{
    std::uint16_t first;
    std::uint16_t count;
};

// One row of the built-in food table.
struct BuiltinFood
{
    int group = -1;
    std::string name;
    std::string serving;
    FoodNutrientRecord nutrients{};
    FoodPortionRecord portions{};
};

// The 30 groups as contiguous runs of built-in ids covering 0..642.
std::span<const FoodGroupRange, FOOD_GROUP_COUNT> GetFoodGroupRanges();
FoodGroupRange GetFoodGroupRange(int group);
inline int GetFoodGroupNameId(int group)
{
    return IDS_FOOD_GROUP_NAME + group;
}

// Nutrient and portion records of a built-in food (id < BUILTIN_FOOD_COUNT).
const FoodNutrientRecord& GetFoodNutrientRecord(FoodId id);
const FoodPortionRecord& GetFoodPortionRecord(FoodId id);

// "id;Name [serving]" for every id; never fails (see the 9999 texts).
std::string GetFoodText(FoodId id);
// The food text without its "id;": "Name [serving]".
std::string GetFoodName(FoodId id);

// Reads the id back from a food text: the number before the first ';' (leading blanks and a sign
// allowed), cut to 16 bits.
FoodId GetFoodIdFromText(std::string_view text);

// Grams the menu generator gives the food at level 0..3 (3 reads as 2); 0 for other ids.
std::uint16_t GetMenuPortion(FoodId id, int level);
