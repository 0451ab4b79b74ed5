/*
 * Reads an embedded text table into an array indexed by food id, once, at the first lookup; later
 * lookups only index the array.
 */
#include "nutrients/BuiltinFoodNdb.h"

#include "common/DecimalText.h"
#include "common/TextLines.h"
#include "nutrients/NutrientTable.h"

#include <array>

extern const char g_szFoodProvenanceAsset[];

namespace
{
constexpr int NO_NDB = -1;

// Lines "id TAB ndb" after comment lines that begin with '#'.
std::array<int, BUILTIN_FOOD_COUNT> ReadFoodProvenance()
{
    std::array<int, BUILTIN_FOOD_COUNT> ndbs;
    ndbs.fill(NO_NDB);
    for (const std::string_view line : SplitLines(g_szFoodProvenanceAsset))
    {
        const std::size_t tab = line.find('\t');
        if (line.starts_with('#') || tab == std::string_view::npos)
            continue;
        const auto id = ParseWholeNumber(line.substr(0, tab));
        const auto ndb = ParseNdb(line.substr(tab + 1));
        // The bound on the id keeps the write inside the array. Lines that do not parse are passed
        // over, and of two lines for one id the later counts.
        if (id && ndb && *id < BUILTIN_FOOD_COUNT)
            ndbs[static_cast<std::size_t>(*id)] = *ndb;
    }
    return ndbs;
}
} // namespace

std::optional<int> FindBuiltinFoodNdb(FoodId id)
{
    static const std::array<int, BUILTIN_FOOD_COUNT> ndbs = ReadFoodProvenance();
    // The id is tested first, because only a built-in one may index the array.
    if (!IsBuiltinFood(id) || ndbs[id] == NO_NDB)
        return std::nullopt;
    return ndbs[id];
}
