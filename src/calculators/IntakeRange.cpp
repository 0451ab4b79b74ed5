/*
 * Derives a starting range from the recommended intake and brings ranges into a consistent order,
 * both in whole numbers.
 */
#include "calculators/IntakeRange.h"

#include <algorithm>
#include <utility>

namespace
{
constexpr std::int32_t SODIUM_LOW = 500;
constexpr std::int32_t SODIUM_HIGH = 2400;
} // namespace

IntakeRange ComputeDefaultIntakeRange(const NutrientVector& recommended)
{
    IntakeRange range;
    // Multiplying before dividing keeps the fraction until the end: 2155 gives 19395 / 10 = 1939
    // as the lower bound, where dividing first would give 1935.
    range.low[NUTRIENT_ENERGY] = recommended[NUTRIENT_ENERGY] * 9 / 10;
    range.high[NUTRIENT_ENERGY] = recommended[NUTRIENT_ENERGY] * 11 / 10;
    range.low[NUTRIENT_PROTEIN] = recommended[NUTRIENT_PROTEIN] * 9 / 10;
    range.high[NUTRIENT_PROTEIN] = recommended[NUTRIENT_PROTEIN] * 12 / 10;
    range.low[NUTRIENT_CARBOHYDRATE] = recommended[NUTRIENT_CARBOHYDRATE];
    range.high[NUTRIENT_CARBOHYDRATE] = recommended[NUTRIENT_CARBOHYDRATE] * 15 / 10;
    // For both fats the recommended amount is the ceiling, and half of it the floor.
    for (int nutrient : {NUTRIENT_TOTAL_FAT, NUTRIENT_SATURATED_FAT})
    {
        range.low[nutrient] = recommended[nutrient] / 2;
        range.high[nutrient] = recommended[nutrient];
    }
    range.low[NUTRIENT_CHOLESTEROL] = 0;
    range.high[NUTRIENT_CHOLESTEROL] = recommended[NUTRIENT_CHOLESTEROL];
    range.low[NUTRIENT_SODIUM] = SODIUM_LOW;
    range.high[NUTRIENT_SODIUM] = SODIUM_HIGH;
    return range;
}

void NormaliseIntakeRange(IntakeRange& range)
{
    for (int nutrient = NUTRIENT_ENERGY; nutrient < NUTRIENT_COUNT; ++nutrient)
        if (range.low[nutrient] > range.high[nutrient])
            std::swap(range.low[nutrient], range.high[nutrient]);
    // The bounds must already be in order here: capping low by low and high by high then cannot
    // reverse them. Saturated fat 30..90 beside total fat 40..70 becomes 30..70.
    range.low[NUTRIENT_SATURATED_FAT] =
        std::min(range.low[NUTRIENT_SATURATED_FAT], range.low[NUTRIENT_TOTAL_FAT]);
    range.high[NUTRIENT_SATURATED_FAT] =
        std::min(range.high[NUTRIENT_SATURATED_FAT], range.high[NUTRIENT_TOTAL_FAT]);
}
