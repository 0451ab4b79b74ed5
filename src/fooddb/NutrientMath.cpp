/*
 * Scales a food's stored values to an amount in grams and formats serving counts. Each calculation
 * tries the built-in table first, then the personal food file, then falls back to a fixed result.
 * The two sources differ in their base: built-in words are scaled integers per 100 g, personal
 * values are whole display units per serving.
 */
#include "fooddb/NutrientMath.h"

#include "fooddb/FoodTable.h"
#include "fooddb/NutrientDescriptors.h"
#include "fooddb/PersonalFoodDatabase.h"

#include <cmath>

namespace
{
NutrientVector NoFoodNutrients()
{
    NutrientVector result;
    result[NUTRIENT_WEIGHT] = 1;
    return result;
}

NutrientVector ComputeBuiltinNutrients(FoodId id, std::uint16_t amount)
{
    const FoodNutrientRecord& record = GetFoodNutrientRecord(id);
    const std::int32_t weight = amount != 0 ? amount : record[NUTRIENT_WEIGHT];
    NutrientVector result;
    result[NUTRIENT_WEIGHT] = weight;
    for (int i = NUTRIENT_ENERGY; i < NUTRIENT_COUNT; ++i)
    {
        const auto word = static_cast<std::int32_t>(record[static_cast<std::size_t>(i)]);
        // Multiplying before dividing keeps the precision, and the division drops the fraction. An
        // energy word of 525 (52.5 kcal per 100 g) at 150 g gives 525 * 150 / (100 * 10) = 78.
        result[i] = word * weight / (100 * g_nutrientDescriptors[static_cast<std::size_t>(i)].nDivisor);
    }
    return result;
}

NutrientVector ComputePersonalNutrients(const PersonalFoodRecord& record, std::uint16_t amount)
{
    // Never 0, because ParsePersonalFoodValues turns a weight of 0 into 100; the division below
    // relies on that. Values of at most 32767 times a 16-bit amount also stay within 32 bits.
    const std::int32_t serving = record.values[NUTRIENT_WEIGHT];
    const std::int32_t weight = amount != 0 ? amount : serving;
    NutrientVector result;
    result[NUTRIENT_WEIGHT] = weight;
    for (int i = NUTRIENT_ENERGY; i < NUTRIENT_COUNT; ++i)
        result[i] = record.values[static_cast<std::size_t>(i)] * weight / serving;
    return result;
}
} // namespace

NutrientVector ComputeEntryNutrients(FoodId id, std::uint16_t amount)
{
    if (IsBuiltinFood(id))
        return ComputeBuiltinNutrients(id, amount);
    if (const std::optional<PersonalFoodRecord> record = PersonalFoodValues(id))
        return ComputePersonalNutrients(*record, amount);
    return NoFoodNutrients();
}

std::int32_t ComputeEntryEnergy(FoodId id, std::uint16_t amount)
{
    return ComputeEntryNutrients(id, amount)[NUTRIENT_ENERGY];
}

// Here an amount of 0 gives 0 servings, not one serving as in the nutrient values. An id that
// names no food counts as one serving.
double ComputeServingCount(FoodId id, std::uint16_t amount)
{
    if (IsBuiltinFood(id))
        return static_cast<double>(amount) / GetFoodNutrientRecord(id)[NUTRIENT_WEIGHT];
    if (const std::optional<PersonalFoodRecord> record = PersonalFoodValues(id))
        return static_cast<double>(amount) / record->values[NUTRIENT_WEIGHT];
    return 1.0;
}

PyramidServings ComputeEntryPyramidServings(FoodId id, std::uint16_t amount)
{
    PyramidServings servings;
    if (IsBuiltinFood(id))
    {
        const FoodPortionRecord& portions = GetFoodPortionRecord(id);
        for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
            if (const auto grams = portions[static_cast<std::size_t>(g)]; grams != 0)
                servings[g] = static_cast<float>(static_cast<double>(amount) / grams);
    }
    else if (const std::optional<PersonalFoodRecord> record = PersonalFoodValues(id))
    {
        // NO_PYRAMID_GROUP is -1 and must not reach the array index.
        if (record->nPyramidGroup != NO_PYRAMID_GROUP)
            servings[record->nPyramidGroup] =
                static_cast<float>(static_cast<double>(amount) / record->values[NUTRIENT_WEIGHT]);
    }
    return servings;
}

std::string FormatServingCount(double count)
{
    // Only an exact zero reads "0.0"; a small count such as 0.04 rounds to 0 tenths below and
    // reads ".0".
    if (count == 0)
        return "0.0";
    // Rounds half up to tenths: 2.25 gives floor(22.5 + 0.5) = 23, shown as "2.3". Large counts
    // are cut instead, so 15.7 shows "15".
    const double tenths = std::floor(count * 10 + 0.5);
    if (tenths >= 100)
        return std::to_string(static_cast<long long>(std::trunc(count)));
    const auto digits = static_cast<int>(tenths);
    if (digits == 0)
        return ".0";
    return std::to_string(digits / 10) + "." + std::to_string(digits % 10);
}
