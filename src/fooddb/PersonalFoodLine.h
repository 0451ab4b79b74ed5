#pragma once

#include "fooddb/FoodId.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::int32_t DEFAULT_PERSONAL_SERVING_WEIGHT = 100;
inline constexpr int NO_PYRAMID_GROUP = -1;

// The fields of a line after its name, fixed by the file format: the serving weight and the seven
// nutrients Energy .. Sodium of one serving, then the pyramid group.
inline constexpr std::size_t PERSONAL_FOOD_AMOUNT_FIELD_COUNT = 8;
inline constexpr std::size_t PERSONAL_FOOD_GROUP_FIELD = PERSONAL_FOOD_AMOUNT_FIELD_COUNT;
inline constexpr std::size_t PERSONAL_FOOD_FIELD_COUNT = PERSONAL_FOOD_GROUP_FIELD + 1;
// The amounts are read as the nutrient vector of a serving. The format stays as it is when the
// analysis tracks more: a new nutrient of personal foods is kept beside the file, as the sources are.
static_assert(
    PERSONAL_FOOD_AMOUNT_FIELD_COUNT == NUTRIENT_COUNT,
    "a personal food line holds the serving weight and seven nutrients, whatever the analysis shows");

// The values of one personal food line: the serving weight in grams, the seven nutrients of one
// serving in display units, and the pyramid group 0..5 (or NO_PYRAMID_GROUP).
struct PersonalFoodRecord
{
    std::array<std::int32_t, PERSONAL_FOOD_AMOUNT_FIELD_COUNT> values{DEFAULT_PERSONAL_SERVING_WEIGHT};
    int nPyramidGroup = NO_PYRAMID_GROUP;
};

// The line's name: the text after the first character (the opening quote), after any quotes that
// follow it, up to the next quote or the end of the line.
std::string_view ParsePersonalFoodName(std::string_view line);

// The values after the name's closing quote: comma-separated, runs of commas count as one, each
// read as a leading decimal integer cut to 16 bits, zero or negative stored as 0; a serving
// weight of 0 reads as 100 g and a group outside 1..6 as none.
PersonalFoodRecord ParsePersonalFoodValues(std::string_view line);
