#pragma once

#include "fooddb/FoodId.h"

#include <array>
#include <cstdint>

// What the program knows of each nutrient of the analysis, in one table: how the food table stores
// it, how its recommended daily intake follows from the person's facts and which range of it the
// intake preference offers first. Its texts are the series from IDS_NUTRIENT_NAME,
// IDS_NUTRIENT_MEDIUM_NAME, IDS_NUTRIENT_SHORT_NAME, IDS_NUTRIENT_UNIT_WORD and
// IDS_NUTRIENT_UNIT_SYMBOL on, one text per nutrient in nutrient order.

// How a nutrient's recommended daily intake is found.
enum class IntakeRule
{
    Fixed,         // nValue itself
    Energy,        // the energy the person's facts call for
    Protein,       // the protein the person's facts call for
    EnergyDivided, // the energy divided by nValue
};

struct RecommendedIntakeRule
{
    IntakeRule rule = IntakeRule::Fixed;
    std::int32_t nValue = 0;
};

// A bound of the range offered before the user states one: nTenths tenths of the recommended
// intake, plus nFixed.
struct IntakeBound
{
    std::int32_t nTenths = 0;
    std::int32_t nFixed = 0;
};

struct NutrientDescriptor
{
    Nutrient nutrient;
    std::int32_t nDivisor; // from a stored word of the food table to the display unit
    RecommendedIntakeRule recommended;
    IntakeBound defaultLow;
    IntakeBound defaultHigh;
};

inline constexpr std::array<NutrientDescriptor, NUTRIENT_COUNT> g_nutrientDescriptors = {{
    // Weight is never divided, and its intake is a placeholder that is never shown.
    {NUTRIENT_WEIGHT, 1, {IntakeRule::Fixed, 1}, {}, {}},
    {NUTRIENT_ENERGY, 10, {IntakeRule::Energy}, {9, 0}, {11, 0}},
    {NUTRIENT_PROTEIN, 100, {IntakeRule::Protein}, {9, 0}, {12, 0}},
    {NUTRIENT_CARBOHYDRATE, 100, {IntakeRule::EnergyDivided, 8}, {10, 0}, {15, 0}},   // a minimum
    {NUTRIENT_TOTAL_FAT, 100, {IntakeRule::EnergyDivided, 30}, {5, 0}, {10, 0}},      // a maximum
    {NUTRIENT_SATURATED_FAT, 100, {IntakeRule::EnergyDivided, 100}, {5, 0}, {10, 0}}, // a maximum
    {NUTRIENT_CHOLESTEROL, 10, {IntakeRule::Fixed, 300}, {0, 0}, {10, 0}},            // a maximum
    {NUTRIENT_SODIUM, 1, {IntakeRule::Fixed, 2400}, {0, 500}, {0, 2400}},             // a maximum
}};

constexpr bool AreInNutrientOrder(const std::array<NutrientDescriptor, NUTRIENT_COUNT>& descriptors)
{
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
        if (descriptors[static_cast<std::size_t>(i)].nutrient != i)
            return false;
    return true;
}
static_assert(AreInNutrientOrder(g_nutrientDescriptors), "one descriptor per nutrient, in nutrient order");

// The nutrients with a daily intake, Energy .. Sodium: the rows of the intake dialogs.
inline constexpr int FIRST_INTAKE_NUTRIENT = NUTRIENT_ENERGY;
inline constexpr int INTAKE_NUTRIENT_COUNT = NUTRIENT_COUNT - FIRST_INTAKE_NUTRIENT;
