#pragma once

#include "fooddb/Sr24Csv.h"
#include "fooddb/WordFilter.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Per-100-g values are kept exactly, in ten-thousandths of the display unit: SR24 gives at most
// four decimals.
inline constexpr int USDA_VALUE_DECIMALS = 4;
inline constexpr std::int64_t USDA_VALUE_SCALE = 10'000;
inline constexpr std::int64_t USDA_VALUE_MISSING = -1;

// A per-100-g value as the table of USDA foods shows it: with one decimal, rounded half up, "NA"
// where USDA reports none.
std::string FormatUsdaPer100g(std::int64_t value);

struct UsdaFood
{
    std::string ndb;
    std::string description;
    // Energy (kcal), protein, carbohydrate, total fat, saturated fat (g), cholesterol and sodium
    // (mg) per 100 g, scaled by USDA_VALUE_SCALE; USDA_VALUE_MISSING where USDA reports none.
    std::array<std::int64_t, SR24_NUTRIENT_COLUMN_COUNT> per100g{};
    std::vector<Sr24Measure> measures;
};

// The foods of the USDA SR24 table, with a ranked search over their descriptions.
class CUsdaFoodTable
{
public:
    // Reads the CSV text, header first; false, leaving the table empty, when any line is malformed.
    bool Load(std::string_view csv);

    int Count() const { return static_cast<int>(m_foods.size()); }
    const UsdaFood& At(int index) const { return m_foods.at(static_cast<std::size_t>(index)); }

    // The indices of the foods whose description holds every word of the query, best first (see
    // CWordFilter); every food in table order for an empty query.
    std::vector<int> Filter(std::string_view query) const { return m_filter.Filter(query); }

private:
    std::vector<UsdaFood> m_foods;
    CWordFilter m_filter;
};
