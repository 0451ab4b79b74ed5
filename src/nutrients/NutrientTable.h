#pragma once

#include "nutrients/NutrientProfile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

// The tracked nutrients and the energy of every USDA SR24 food, per 100 g, by NDB number.
class CNutrientTable
{
public:
    // Reads the CSV text: a header naming the columns ("ndb", "energy_kcal" and each tracked
    // nutrient's USDA columns, in any order, others ignored), then one food per line in ascending
    // NDB order, an empty field where USDA gives no value. False, leaving the table empty, when a
    // column is missing or a line is malformed.
    bool Load(std::string_view csv);

    int Count() const { return static_cast<int>(m_ndbs.size()); }
    int GetNdb(int nIndex) const { return m_ndbs.at(static_cast<std::size_t>(nIndex)); }
    // The index of the food with the NDB number, or nothing when the table has none.
    std::optional<int> Find(int nNdb) const;

    NutrientProfile GetPer100Grams(int nIndex) const;
    std::optional<double> GetEnergyPer100Grams(int nIndex) const;
    // One nutrient alone, without building the food's whole profile.
    std::optional<double> GetPer100Grams(int nIndex, TrackedNutrient nutrient) const;

    // The bytes the loaded table holds.
    std::size_t GetMemoryBytes() const;

private:
    // A food's values in row order: the energy, then the tracked nutrients.
    static constexpr std::size_t ROW_WIDTH = 1 + TRACKED_NUTRIENT_COUNT;

    std::optional<double> GetValue(int nIndex, std::size_t nColumn) const;

    std::vector<std::int32_t> m_ndbs;
    // Per 100 g in ten-thousandths of the unit, NOT_GIVEN where USDA has no value.
    std::vector<std::int32_t> m_values;
};

// An NDB number from its text: five digits, leading zeros included ("01077").
std::optional<int> ParseNdb(std::string_view text);
