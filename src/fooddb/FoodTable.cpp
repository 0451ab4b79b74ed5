/*
 * Answers lookups by food id. Ids below 643 go to one shared reader of the built-in food asset;
 * for other ids the text comes from the personal food database, while the nutrient, portion and
 * menu lookups give zeros. GetFoodText builds the "id;name" form that GetFoodName and
 * GetFoodIdFromText take apart again.
 */
#include "fooddb/FoodTable.h"

#include "common/TextFormat.h"
#include "fooddb/FoodAssetParser.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <algorithm>

extern const char g_szFoodAsset[];

namespace
{
// Each run starts where the one before it ends: 0 + 19 = 19, 19 + 26 = 45, up to 633 + 10 = 643.
// Changing a count therefore moves every later start.
constexpr std::array<FoodGroupRange, FOOD_GROUP_COUNT> kGroupRanges = {{
    {0, 19},   {19, 26},  {45, 8},   {53, 11},  {64, 13},  {77, 10},  {87, 28},  {115, 6},
    {121, 9},  {130, 43}, {173, 16}, {189, 52}, {241, 36}, {277, 29}, {306, 13}, {319, 34},
    {353, 12}, {365, 27}, {392, 20}, {412, 15}, {427, 16}, {443, 43}, {486, 20}, {506, 53},
    {559, 11}, {570, 8},  {578, 15}, {593, 20}, {613, 20}, {633, 10},
}};

// The program looks foods up from one thread only.
const BuiltinFood& GetBuiltinFood(FoodId id)
{
    static CFoodAssetReader reader(g_szFoodAsset);
    return reader.GetFood(id);
}

// Handed out by reference, so it must outlive the call. Its serving weight is 0: a caller that
// divides by the weight has to rule out other ids first.
const FoodNutrientRecord kNoNutrients{};
const FoodPortionRecord kNoPortions{};
} // namespace

std::span<const FoodGroupRange, FOOD_GROUP_COUNT> GetFoodGroupRanges()
{
    return kGroupRanges;
}

FoodGroupRange GetFoodGroupRange(int group)
{
    return group >= 0 && group < FOOD_GROUP_COUNT ? kGroupRanges[static_cast<std::size_t>(group)]
                                                  : FoodGroupRange{0, 0};
}

const FoodNutrientRecord& GetFoodNutrientRecord(FoodId id)
{
    return IsBuiltinFood(id) ? GetBuiltinFood(id).nutrients : kNoNutrients;
}

const FoodPortionRecord& GetFoodPortionRecord(FoodId id)
{
    return IsBuiltinFood(id) ? GetBuiltinFood(id).portions : kNoPortions;
}

std::string GetFoodText(FoodId id)
{
    if (IsBuiltinFood(id))
    {
        const BuiltinFood& food = GetBuiltinFood(id);
        if (food.name.empty())
            return LoadString(IDS_NAME_MISSING);
        return std::to_string(id) + ";" + food.name + " [" + food.serving + "]";
    }
    if (const std::optional<std::string> name = PersonalFoodName(id))
        return std::to_string(id) + ";" + *name;
    return LoadString(IDS_PERSONAL_FOOD_DELETED);
}

std::string GetFoodName(FoodId id)
{
    const std::string text = GetFoodText(id);
    // Without a ';' find gives npos, and npos + 1 wraps to 0, so the whole text is returned.
    return text.substr(text.find(';') + 1);
}

FoodId GetFoodIdFromText(std::string_view text)
{
    return static_cast<FoodId>(ParseLeadingInteger(text, true));
}

std::uint16_t GetMenuPortion(FoodId id, int level)
{
    if (!IsBuiltinFood(id))
        return 0;
    // Level 1 reads word 6 + 1 = 7; level 3 is held at 2 and reads word 8. A level must not be
    // negative.
    const int word = PYRAMID_GROUP_COUNT + std::min(level, MENU_LEVEL_COUNT - 1);
    return GetBuiltinFood(id).portions[static_cast<std::size_t>(word)];
}
