/*
 * Derives a low and a high bound per nutrient from a recommended intake, by the rules in each
 * nutrient's descriptor, and brings edited bounds into a consistent order.
 */
#include "calculators/IntakeRange.h"

#include "fooddb/NutrientDescriptors.h"

#include <algorithm>
#include <utility>

namespace
{
std::int32_t ComputeBound(const IntakeBound& bound, std::int32_t nRecommended)
{
    // The product is formed in 64 bits and divided last: 65 at 8 tenths with nothing fixed gives
    // 520 / 10 = 52, any fraction being cut off.
    return static_cast<std::int32_t>(std::int64_t{nRecommended} * bound.nTenths / 10 + bound.nFixed);
}
} // namespace

IntakeRange ComputeDefaultIntakeRange(const NutrientVector& recommended)
{
    IntakeRange range;
    for (int nutrient = FIRST_INTAKE_NUTRIENT; nutrient < NUTRIENT_COUNT; ++nutrient)
    {
        const NutrientDescriptor& descriptor = g_nutrientDescriptors[static_cast<std::size_t>(nutrient)];
        range.low[nutrient] = ComputeBound(descriptor.defaultLow, recommended[nutrient]);
        range.high[nutrient] = ComputeBound(descriptor.defaultHigh, recommended[nutrient]);
    }
    return range;
}

void NormaliseIntakeRange(IntakeRange& range)
{
    for (int nutrient = FIRST_INTAKE_NUTRIENT; nutrient < NUTRIENT_COUNT; ++nutrient)
        if (range.low[nutrient] > range.high[nutrient])
            std::swap(range.low[nutrient], range.high[nutrient]);
    // This must follow the swaps: taking the minimum on both sides keeps low <= high only when
    // both fats are already in order.
    range.low[NUTRIENT_SATURATED_FAT] =
        std::min(range.low[NUTRIENT_SATURATED_FAT], range.low[NUTRIENT_TOTAL_FAT]);
    range.high[NUTRIENT_SATURATED_FAT] =
        std::min(range.high[NUTRIENT_SATURATED_FAT], range.high[NUTRIENT_TOTAL_FAT]);
}
