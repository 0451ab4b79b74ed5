#include "fooddb/UsdaPersonalFood.h"

#include "common/DecimalText.h"
#include "fooddb/PersonalFoodWriter.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <cmath>

namespace
{
constexpr std::int64_t kHundredGrams = 100;
// Measures give their grams with at most two decimals.
constexpr std::int64_t kGramScale = 100;
// The serving weight in ten-thousandths of a gram: measure grams times count, both in hundredths.
constexpr std::int64_t kWeightScale = kGramScale * USDA_COUNT_SCALE;
constexpr std::int64_t kLargestWeight = (MAX_PERSONAL_FOOD_VALUE * 2 + 1) * kWeightScale / 2;

constexpr std::size_t kLongestServingText = 48;
constexpr std::string_view kEllipsis = "...";

std::string FormatCount(int nCount)
{
    return FormatShortestDecimal(static_cast<double>(nCount) / USDA_COUNT_SCALE);
}

std::int64_t ComputeWeight(const UsdaFood& food, const UsdaAmount& amount)
{
    const std::int64_t grams =
        amount.nMeasure == USDA_HUNDRED_GRAMS
            ? kHundredGrams * kGramScale
            : std::llround(food.measures.at(static_cast<std::size_t>(amount.nMeasure)).grams * kGramScale);
    return grams * amount.nCount;
}

// "1 cup", "2 x 1 cup", "0.5 x 3 oz"; in grams for the hundred grams: "150 g".
std::string FormatServing(const UsdaFood& food, const UsdaAmount& amount)
{
    if (amount.nMeasure == USDA_HUNDRED_GRAMS)
        return FormatShortestDecimal(static_cast<double>(amount.nCount) * kHundredGrams / USDA_COUNT_SCALE) +
               " g";
    const Sr24Measure& measure = food.measures.at(static_cast<std::size_t>(amount.nMeasure));
    const std::string one = FormatShortestDecimal(measure.amount) + " " + measure.name;
    return amount.nCount == USDA_COUNT_SCALE ? one : FormatCount(amount.nCount) + " x " + one;
}

// USDA writes inches as a double quote ("1/8\" fat"), which a name cannot hold: two single
// quotes look alike.
std::string ReplaceInchMarks(std::string_view text)
{
    std::string replaced;
    for (const char c : text)
        replaced += c == '"' ? std::string_view("''") : std::string_view(&c, 1);
    return replaced;
}

// The text cut at the last blank that leaves room for the ellipsis within the length.
std::string CutAtWord(std::string_view text, std::size_t length)
{
    if (text.size() <= length)
        return std::string(text);
    const std::size_t room = length - kEllipsis.size();
    const auto blank = text.substr(0, room + 1).rfind(' ');
    const std::string_view kept =
        text.substr(0, blank == std::string_view::npos || blank == 0 ? room : blank);
    return std::string(kept) + std::string(kEllipsis);
}

// Drops ", detail" parts from the end until the description fits, then cuts it at a word.
std::string ShortenDescription(std::string_view description, std::size_t length)
{
    while (description.size() > length)
    {
        const auto comma = description.rfind(", ");
        if (comma == std::string_view::npos)
            break;
        description = description.substr(0, comma);
    }
    return CutAtWord(description, length);
}

// The table's per-100-g values hold the nutrients from energy on.
std::int64_t GetPer100g(const UsdaFood& food, int nNutrient)
{
    return food.per100g.at(static_cast<std::size_t>(nNutrient - NUTRIENT_ENERGY));
}

struct GroupRule
{
    std::string_view ndbGroup;
    int nPyramidGroup;
};

// NDB series whose foods count in one pyramid group: those of the USDA food groups dairy, fats and
// oils, poultry, sausages, breakfast cereals, fruits, pork, vegetables, nuts and seeds, beef,
// finfish and shellfish, legumes, lamb, veal and game, baked products, sweets, cereal grains and
// pasta, and the series of the newer beef cuts and of vegetable juices.
constexpr GroupRule kGroupRules[] = {
    {"01", PYRAMID_MILK},  {"04", PYRAMID_FATS_SWEETS}, {"05", PYRAMID_MEAT},
    {"07", PYRAMID_MEAT},  {"08", PYRAMID_BREAD},       {"09", PYRAMID_FRUIT},
    {"10", PYRAMID_MEAT},  {"11", PYRAMID_VEGETABLE},   {"12", PYRAMID_MEAT},
    {"13", PYRAMID_MEAT},  {"15", PYRAMID_MEAT},        {"16", PYRAMID_MEAT},
    {"17", PYRAMID_MEAT},  {"18", PYRAMID_BREAD},       {"19", PYRAMID_FATS_SWEETS},
    {"20", PYRAMID_BREAD}, {"23", PYRAMID_MEAT},        {"31", PYRAMID_VEGETABLE},
};

struct DescriptionRule
{
    std::string_view start;
    int nPyramidGroup;
};

// Foods of the dairy and egg group that the pyramid counts elsewhere.
constexpr DescriptionRule kDairyExceptions[] = {
    {"Egg", PYRAMID_MEAT},
    {"Butter", PYRAMID_FATS_SWEETS},
    {"Cream", PYRAMID_FATS_SWEETS},
};
} // namespace

double ComputeUsdaGrams(const UsdaFood& food, const UsdaAmount& amount)
{
    return static_cast<double>(ComputeWeight(food, amount)) / kWeightScale;
}

std::string FormatUsdaMeasure(const UsdaFood& food, int nMeasure)
{
    if (nMeasure == USDA_HUNDRED_GRAMS)
        return std::to_string(kHundredGrams) + " g";
    const Sr24Measure& measure = food.measures.at(static_cast<std::size_t>(nMeasure));
    return FormatShortestDecimal(measure.amount) + " " + measure.name + " = " +
           FormatShortestDecimal(measure.grams) + " g";
}

std::optional<NutrientVector> ComputeUsdaServing(const UsdaFood& food, const UsdaAmount& amount)
{
    const std::int64_t weight = ComputeWeight(food, amount);
    if (weight > kLargestWeight)
        return std::nullopt;
    NutrientVector serving;
    serving[NUTRIENT_WEIGHT] =
        weight > 0 ? static_cast<std::int32_t>(std::max<std::int64_t>(1, DivideRounded(weight, kWeightScale)))
                   : 0;
    for (std::size_t i = 0; i < food.per100g.size(); ++i)
    {
        const std::int64_t per100g = food.per100g[i];
        serving.values[i + 1] = per100g == USDA_VALUE_MISSING
                                    ? -1
                                    : static_cast<std::int32_t>(DivideRounded(
                                          per100g * weight, kHundredGrams * kWeightScale * USDA_VALUE_SCALE));
    }
    return serving;
}

std::vector<int> ListUnknownNutrients(const UsdaFood& food)
{
    std::vector<int> unknown;
    for (int nNutrient = NUTRIENT_ENERGY; nNutrient < NUTRIENT_COUNT; ++nNutrient)
        if (GetPer100g(food, nNutrient) == USDA_VALUE_MISSING)
            unknown.push_back(nNutrient);
    return unknown;
}

bool IsUsdaEnergyKnown(const UsdaFood& food)
{
    return GetPer100g(food, NUTRIENT_ENERGY) != USDA_VALUE_MISSING;
}

std::string DescribeUnknownNutrients(const UsdaFood& food)
{
    if (!IsUsdaEnergyKnown(food))
        return LoadString(IDS_USDA_FOOD_WITHOUT_ENERGY);
    std::string names;
    for (const int nNutrient : ListUnknownNutrients(food))
        names += (names.empty() ? "" : ", ") + LoadString(IDS_NUTRIENT_NAME + nNutrient);
    return names.empty() ? names : FormatString(IDS_STORED_AS_ZERO, {names});
}

std::string MakeUsdaFoodName(const UsdaFood& food, const UsdaAmount& amount)
{
    const std::string serving =
        " [" + CutAtWord(ReplaceInchMarks(FormatServing(food, amount)), kLongestServingText) + "]";
    return ShortenDescription(ReplaceInchMarks(food.description),
                              MAX_PERSONAL_FOOD_NAME_LENGTH - serving.size()) +
           serving;
}

int SuggestPyramidGroup(const UsdaFood& food)
{
    const std::string_view ndbGroup = std::string_view(food.ndb).substr(0, 2);
    for (const GroupRule& rule : kGroupRules)
        if (rule.ndbGroup == ndbGroup)
        {
            if (rule.nPyramidGroup == PYRAMID_MILK)
                for (const DescriptionRule& exception : kDairyExceptions)
                    if (food.description.starts_with(exception.start))
                        return exception.nPyramidGroup;
            return rule.nPyramidGroup;
        }
    return NO_PYRAMID_GROUP;
}
