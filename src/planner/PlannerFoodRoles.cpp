/*
 * Turns the program's built-in, tab-separated role table into a list of foods sorted by id, and
 * derives a role for a personal food from its pyramid group. Parsing goes from lines to fields to
 * one food per row, and one bad row fails the whole table, so a caller gets no partial list. The
 * built-in table is parsed on first use and then kept for the rest of the run.
 */
#include "planner/PlannerFoodRoles.h"

#include "common/TextLines.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <utility>

// Read through a bare pointer, so the text must end with a null character.
extern const char g_szPlannerFoodRoleAsset[];

namespace
{
// With fewer entries than the stated size, the rest would pair an empty name with Main, and an
// empty role field would match.
constexpr std::array<std::pair<std::string_view, FoodRole>, 13> ROLE_NAMES = {{
    {"main", FoodRole::Main},
    {"breakfast-main", FoodRole::BreakfastMain},
    {"drink", FoodRole::Drink},
    {"starch", FoodRole::Starch},
    {"bread", FoodRole::Bread},
    {"breakfast-bread", FoodRole::BreakfastBread},
    {"dinner-bread", FoodRole::DinnerBread},
    {"vegetable", FoodRole::Vegetable},
    {"soup", FoodRole::Soup},
    {"fruit", FoodRole::Fruit},
    {"dairy", FoodRole::Dairy},
    {"snack", FoodRole::Snack},
    {"dessert", FoodRole::Dessert},
}};
constexpr std::string_view NO_FLAGS = "-";
constexpr std::string_view HEADER = "id\trole\tflags\tname";
constexpr std::size_t FIELD_COUNT = 4;

std::optional<FoodRole> FindRole(std::string_view name)
{
    const auto* pFound = std::ranges::find(ROLE_NAMES, name, &std::pair<std::string_view, FoodRole>::first);
    return pFound != ROLE_NAMES.end() ? std::optional(pFound->second) : std::nullopt;
}

// Flags read before an unknown one stay set in the food, so the caller must drop it on false, as
// ParseRow does.
bool ReadFlags(std::string_view flags, PlannerFood& food)
{
    if (flags == NO_FLAGS)
        return true;
    for (const std::string_view flag : SplitFields(flags, ','))
    {
        if (flag == "bun")
            food.bOnBread = true;
        else if (flag == "starchy")
            food.bStarchy = true;
        else if (flag == "cereal")
            food.bCereal = true;
        else if (flag == "milk")
            food.bMilk = true;
        else if (flag == "snack")
            food.bSnack = true;
        else if (flag == "everyday")
            food.bEveryday = true;
        else
            return false;
    }
    return true;
}

std::optional<PlannerFood> ParseRow(std::string_view row)
{
    const std::vector<std::string_view> fields = SplitFields(row, '\t');
    if (fields.size() != FIELD_COUNT)
        return std::nullopt;
    PlannerFood food;
    const auto [pEnd, error] =
        std::from_chars(fields[0].data(), fields[0].data() + fields[0].size(), food.id);
    const std::optional<FoodRole> role = FindRole(fields[1]);
    // The number must fill its field: "12x" reads as 12 without an error, but leaves pEnd at the
    // x.
    if (error != std::errc() || pEnd != fields[0].data() + fields[0].size() || !IsBuiltinFood(food.id) ||
        !role || !ReadFlags(fields[2], food))
        return std::nullopt;
    food.role = *role;
    food.name = fields[3];
    return food;
}
} // namespace

std::optional<std::vector<PlannerFood>> ParsePlannerFoods(std::string_view text)
{
    std::vector<PlannerFood> foods;
    bool bHeaderSeen = false;
    for (const std::string_view line : SplitLines(text))
    {
        if (line.empty() || line.starts_with('#'))
            continue;
        if (!bHeaderSeen)
        {
            if (line != HEADER)
                return std::nullopt;
            bHeaderSeen = true;
            continue;
        }
        std::optional<PlannerFood> food = ParseRow(line);
        if (!food)
            return std::nullopt;
        foods.push_back(std::move(*food));
    }
    // Rows with the same id all stay, in no fixed order among themselves. Text without a header or
    // rows gives an empty list, not a failure.
    std::ranges::sort(foods, {}, &PlannerFood::id);
    return foods;
}

const std::vector<PlannerFood>& GetPlannerFoods()
{
    // A malformed table leaves the list empty, without an error.
    static const std::vector<PlannerFood> foods =
        ParsePlannerFoods(g_szPlannerFoodRoleAsset).value_or(std::vector<PlannerFood>{});
    return foods;
}

std::optional<FoodRole> GetPersonalFoodRole(int nPyramidGroup)
{
    switch (nPyramidGroup)
    {
    case PYRAMID_MILK:
        return FoodRole::Dairy;
    case PYRAMID_MEAT:
        return FoodRole::Main;
    case PYRAMID_VEGETABLE:
        return FoodRole::Vegetable;
    case PYRAMID_FRUIT:
        return FoodRole::Fruit;
    // As a Starch, the food can fill the starch place at lunch or dinner, but no breakfast rule
    // takes that role.
    case PYRAMID_BREAD:
        return FoodRole::Starch;
    default:
        return std::nullopt;
    }
}
