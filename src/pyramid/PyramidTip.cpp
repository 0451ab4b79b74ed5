/*
 * Builds the hover text of a pyramid group from the string table, with the servings rounded to
 * tenths.
 */
#include "pyramid/PyramidTip.h"

#include "fooddb/FoodId.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <array>
#include <cmath>

namespace
{
struct DailyServings
{
    int nLeast;
    int nMost;
};

// The 1992 pyramid's daily servings per group; fats and sweets have no range.
constexpr std::array<DailyServings, PYRAMID_GROUP_COUNT> DAILY_SERVINGS = {{
    {0, 0},
    {2, 3},
    {2, 3},
    {3, 5},
    {2, 4},
    {6, 11},
}};
} // namespace

// The group must be a valid index, not -1: it is used unchecked for the table and as an offset
// from the first name's id.
std::string BuildPyramidTip(int nGroup, float servings)
{
    const std::string name = LoadString(IDS_PYRAMID_GROUP_NAME + nGroup);
    const std::string count = FormatServingTenths(servings);
    // Leaves before the table is read, whose row here would give "0-0".
    if (nGroup == PYRAMID_FATS_SWEETS)
        return FormatString(IDS_TIP_SPARINGLY, {name, count});
    const DailyServings& daily = DAILY_SERVINGS[static_cast<std::size_t>(nGroup)];
    const std::string range = std::to_string(daily.nLeast) + "-" + std::to_string(daily.nMost);
    return FormatString(IDS_TIP_WITH_RANGE, {name, count, range});
}

std::string FormatServingTenths(float servings)
{
    // For example, 2.25 becomes 22.5, then 23 after adding a half and rounding down: "2.3".
    const auto tenths = static_cast<long long>(std::floor(static_cast<double>(servings) * 10.0 + 0.5));
    return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}
