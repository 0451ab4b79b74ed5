/*
 * Loads the food table from CSV text, all or nothing, and formats its scaled values. Load checks
 * the header, has MakeFood turn each further line into a food, and fills the members only after
 * the last line has passed, so a single bad or blank line leaves the table empty.
 */
#include "fooddb/UsdaFoodTable.h"

#include "common/DecimalText.h"
#include "common/TextLines.h"

#include <variant>

namespace
{
std::optional<UsdaFood> MakeFood(std::string_view line)
{
    auto parsed = ParseSr24Line(line);
    auto* row = std::get_if<Sr24Row>(&parsed);
    if (!row)
        return std::nullopt;
    UsdaFood food{std::move(row->ndb), std::move(row->description), {}, std::move(row->measures)};
    for (std::size_t i = 0; i < food.per100g.size(); ++i)
    {
        const std::string& text = row->nutrients[i];
        const auto value = ScaleDecimalText(text, USDA_VALUE_DECIMALS);
        if (!value)
            return std::nullopt;
        // A missing value must stay distinct from a reported 0; "3.27" becomes 32700.
        food.per100g[i] = text.empty() ? USDA_VALUE_MISSING : *value;
    }
    return food;
}
} // namespace

std::string FormatUsdaPer100g(std::int64_t value)
{
    return value == USDA_VALUE_MISSING ? "NA" : FormatRoundedDecimal(value, USDA_VALUE_DECIMALS, 1);
}

bool CUsdaFoodTable::Load(std::string_view csv)
{
    *this = CUsdaFoodTable();
    const std::vector<std::string_view> lines = SplitLines(csv);
    if (lines.empty() || lines.front() != SR24_CSV_HEADER)
        return false;
    std::vector<UsdaFood> foods;
    foods.reserve(lines.size() - 1);
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        auto food = MakeFood(lines[i]);
        if (!food)
            return false;
        foods.push_back(std::move(*food));
    }
    std::vector<std::string_view> descriptions;
    descriptions.reserve(foods.size());
    for (const UsdaFood& food : foods)
        descriptions.push_back(food.description);
    // The filter's results index m_foods, so both must come from the same foods in the same order.
    m_filter.Assign(descriptions);
    m_foods = std::move(foods);
    return true;
}
