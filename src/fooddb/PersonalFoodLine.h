#pragma once

#include "fooddb/FoodId.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::int32_t DEFAULT_PERSONAL_SERVING_WEIGHT = 100;
inline constexpr int NO_PYRAMID_GROUP = -1;

// The values of one personal food line: the serving weight in grams, the seven nutrients of one
// serving in display units, and the pyramid group 0..5 (or NO_PYRAMID_GROUP).
struct PersonalFoodRecord
{
    std::array<std::int32_t, NUTRIENT_COUNT> values{DEFAULT_PERSONAL_SERVING_WEIGHT};
    int nPyramidGroup = NO_PYRAMID_GROUP;
};

// The line's name: the text after the first character (the opening quote), after any quotes that
// follow it, up to the next quote or the end of the line.
std::string_view ParsePersonalFoodName(std::string_view line);

// The values after the name's closing quote: comma-separated, runs of commas count as one, each
// read as a leading decimal integer cut to 16 bits, zero or negative stored as 0; a serving
// weight of 0 reads as 100 g and a group outside 1..6 as none.
PersonalFoodRecord ParsePersonalFoodValues(std::string_view line);
