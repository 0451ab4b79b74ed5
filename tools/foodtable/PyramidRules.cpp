#include "PyramidRules.h"

#include <cmath>
#include <string_view>

namespace
{
// Where the grams of one pyramid serving come from.
enum class RuleBasis
{
    NoGroup,    // counts in no pyramid group
    Explicit,   // the row's pyramid column gives the groups
    FixedGrams, // a fixed weight
    Serving,    // the row's own serving weight
    Measure,    // a multiple of one of USDA's household measures of the food
};

struct PyramidRule
{
    std::string_view kind;
    RuleBasis basis;
    PyramidGroup group;
    double amount;         // grams (FixedGrams) or number of units (Measure)
    std::string_view unit; // household measure (Measure)
    double fallbackGrams;  // grams when USDA has no such measure; 0: the rule cannot apply
};

constexpr double kEightOunces = 227;

// One serving of each pyramid group, after the 1992 Food Guide Pyramid serving sizes.
constexpr PyramidRule kPyramidRules[] = {
    {"milk", RuleBasis::Measure, PYRAMID_MILK, 1, "cup", 0},
    {"yogurt", RuleBasis::Measure, PYRAMID_MILK, 1, "cup", kEightOunces},
    {"cheese_natural", RuleBasis::FixedGrams, PYRAMID_MILK, 42.5, "", 0},
    {"cheese_process", RuleBasis::FixedGrams, PYRAMID_MILK, 56.7, "", 0},
    {"meat", RuleBasis::FixedGrams, PYRAMID_MEAT, 71, "", 0},
    {"egg", RuleBasis::FixedGrams, PYRAMID_MEAT, 125, "", 0},
    {"dry_beans", RuleBasis::Measure, PYRAMID_MEAT, 2.5 * 0.5, "cup", 0},
    {"nut_butter", RuleBasis::Measure, PYRAMID_MEAT, 2.5 * 2, "tbsp", 0},
    {"nuts", RuleBasis::Measure, PYRAMID_MEAT, 2.5 / 3, "cup", 0},
    {"bread", RuleBasis::Serving, PYRAMID_BREAD, 1, "", 0},
    {"rte_cereal", RuleBasis::FixedGrams, PYRAMID_BREAD, 28, "", 0},
    {"cooked_grain", RuleBasis::Measure, PYRAMID_BREAD, 0.5, "cup", 0},
    {"veg_leafy", RuleBasis::Measure, PYRAMID_VEGETABLE, 1, "cup", 0},
    {"veg", RuleBasis::Measure, PYRAMID_VEGETABLE, 0.5, "cup", 0},
    {"veg_juice", RuleBasis::Measure, PYRAMID_VEGETABLE, 0.75, "cup", 0},
    {"fruit", RuleBasis::Serving, PYRAMID_FRUIT, 1, "", 0},
    {"fruit_cup", RuleBasis::Measure, PYRAMID_FRUIT, 0.5, "cup", 0},
    {"fruit_juice", RuleBasis::Measure, PYRAMID_FRUIT, 0.75, "cup", 0},
    {"fat_sweet", RuleBasis::Serving, PYRAMID_FATS_SWEETS, 1, "", 0},
    {"none", RuleBasis::NoGroup, PYRAMID_FATS_SWEETS, 0, "", 0},
    {"mixed", RuleBasis::Explicit, PYRAMID_FATS_SWEETS, 0, "", 0},
};

const PyramidRule* FindRule(std::string_view kind)
{
    for (const PyramidRule& rule : kPyramidRules)
        if (rule.kind == kind)
            return &rule;
    return nullptr;
}

std::string ListKinds()
{
    std::string kinds;
    for (const PyramidRule& rule : kPyramidRules)
        kinds += (kinds.empty() ? "" : ", ") + std::string(rule.kind);
    return kinds;
}
} // namespace

PyramidResult ComputePyramidGrams(const CuratedFood& food, const Sr24Food& usda)
{
    const PyramidRule* rule = FindRule(food.kind);
    if (!rule)
        return "unknown kind '" + food.kind + "' (kinds: " + ListKinds() + ")";
    if (food.pyramid)
        return *food.pyramid;

    PyramidGrams grams{};
    double weight = 0;
    switch (rule->basis)
    {
    case RuleBasis::NoGroup:
        return grams;
    case RuleBasis::Explicit:
        return "kind '" + food.kind + "' needs the pyramid column to give its groups";
    case RuleBasis::FixedGrams:
        weight = rule->amount;
        break;
    case RuleBasis::Serving:
        weight = food.servingGrams;
        break;
    case RuleBasis::Measure:
        if (const auto perUnit = FindGramsPerUnit(usda, rule->unit))
            weight = *perUnit * rule->amount;
        else if (rule->fallbackGrams > 0)
            weight = rule->fallbackGrams;
        else
            return "kind '" + food.kind + "' needs a '" + std::string(rule->unit) + "' measure, which NDB " +
                   usda.ndb + " does not have: give the pyramid column";
        break;
    }
    const long rounded = std::lround(weight);
    if (rounded <= 0)
        return "kind '" + food.kind + "' gives 0 g for one pyramid serving";
    grams[static_cast<std::size_t>(rule->group)] = static_cast<int>(rounded);
    return grams;
}
