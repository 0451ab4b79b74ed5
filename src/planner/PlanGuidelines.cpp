/*
 * Turns a calorie level and a person's reference intakes into a list of bounded guidelines and
 * tells where a day falls outside them. GetDayGuidelines builds the list and ComputeBalanceFigures
 * gathers the day's sums once; FindRelaxations then matches each guideline with its figure through
 * GetGuidelineFigure, and DescribeRelaxation puts a miss into words. A guideline's nItem changes
 * meaning with its kind, being a meal, a pyramid group, a nutrient or a tracked nutrient, so the
 * list and the switches on the kind must agree on it.
 */
#include "planner/PlanGuidelines.h"

#include "common/AsciiText.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace
{
// An open maximum, which no figure can pass, so that a guideline with it can be missed only from
// below.
constexpr double NO_LIMIT = std::numeric_limits<double>::infinity();
// Allowed to either side of the level: 1940 to 2060 kcal at 2000.
constexpr double ENERGY_TOLERANCE = 0.03;
constexpr double MAX_SODIUM_MG = 2300;
constexpr double MAX_CHOLESTEROL_MG = 300;
// Grows with the level, to 28 g at 2000 kcal, while the sodium and cholesterol limits are the same
// at every level.
constexpr double FIBRE_GRAMS_PER_KCAL = 14.0 / 1000;
// Fats and sweets sparingly: at most one serving of the group from the foods themselves.
constexpr double MAX_SWEETS_SERVINGS = 1;
// The most decimals a relaxation's figure gets beyond its unit's own to differ from its bound.
constexpr int MAX_MORE_DECIMALS = 3;

// The pyramid's rows: servings per group at 1,600, 2,200 and 2,800 kcal, and how many more a day
// may have.
constexpr std::array<std::int32_t, 3> PYRAMID_ROW_CALORIES = {1600, 2200, 2800};
struct PyramidRow
{
    int nGroup;
    // One minimum for each entry of PYRAMID_ROW_CALORIES, in the same order.
    std::array<double, 3> minimums;
    double dMargin; // the maximum is the minimum plus this, or (milk) stands alone
    bool bFixedMaximum;
};
// Milk may have up to 3 servings at every level, while the other maximums move with their
// minimums: bread has 6 to 8 servings at 1600 kcal and 11 to 13 at 2800.
constexpr std::array<PyramidRow, 5> PYRAMID_ROWS = {{
    {PYRAMID_MILK, {2, 2, 2}, 3, true},
    {PYRAMID_MEAT, {2, 2, 3}, 1.5, false},
    {PYRAMID_VEGETABLE, {3, 4, 5}, 1.5, false},
    {PYRAMID_FRUIT, {2, 3, 4}, 1.5, false},
    {PYRAMID_BREAD, {6, 9, 11}, 2, false},
}};

struct EnergyShareRange
{
    Nutrient nutrient;
    // Fractions of the day's energy, 0.35 for 35 %; they are multiplied by 100 only when
    // formatted.
    GuidelineRange range;
};
constexpr std::array<EnergyShareRange, 4> ENERGY_SHARES = {{
    {NUTRIENT_TOTAL_FAT, {0.20, 0.35}},
    {NUTRIENT_SATURATED_FAT, {0, 0.10}},
    {NUTRIENT_PROTEIN, {0.10, 0.35}},
    {NUTRIENT_CARBOHYDRATE, {0.45, 0.65}},
}};

// The planned meals' shares of the level: breakfast, the morning snack, lunch and so on.
constexpr std::array<GuidelineRange, MEAL_COUNT> MEAL_ENERGY_SHARES = {{
    {0.15, 0.30},
    {0, 0.12},
    {0.25, 0.40},
    {0, 0.12},
    {0.25, 0.40},
    {0, 0.12},
}};

// The micronutrients a day should give at least the reference intake of.
constexpr std::array<TrackedNutrient, 7> INTAKE_NUTRIENTS = {
    TRACKED_CALCIUM,   TRACKED_IRON,      TRACKED_MAGNESIUM, TRACKED_POTASSIUM,
    TRACKED_VITAMIN_A, TRACKED_VITAMIN_C, TRACKED_FOLATE};

// Goes in a straight line between the two rows around the level and keeps the end values outside
// them. At 2000 kcal, 400 of the 600 from 1600 to 2200, minimums of 3 and 4 give 3.67.
double Interpolate(const std::array<double, 3>& values, std::int32_t nCalories)
{
    if (nCalories <= PYRAMID_ROW_CALORIES.front())
        return values.front();
    for (std::size_t i = 1; i < PYRAMID_ROW_CALORIES.size(); ++i)
        if (nCalories <= PYRAMID_ROW_CALORIES[i])
        {
            // Without the cast this would be a division of whole numbers, giving 0 everywhere
            // between two rows.
            const double dShare = static_cast<double>(nCalories - PYRAMID_ROW_CALORIES[i - 1]) /
                                  (PYRAMID_ROW_CALORIES[i] - PYRAMID_ROW_CALORIES[i - 1]);
            return values[i - 1] + dShare * (values[i] - values[i - 1]);
        }
    return values.back();
}

std::string FormatFigure(double dValue, int nDecimals)
{
    // A longer figure is cut to 31 characters, and the text still ends properly.
    std::array<char, 32> text{};
    std::snprintf(text.data(), text.size(), "%.*f", nDecimals, dValue);
    return text.data();
}

// The figure with its unit, as the relaxation tells it, with as many more decimals as asked.
std::string FormatGuidelineValue(const DayGuideline& guideline, double dValue, int nMoreDecimals = 0)
{
    switch (guideline.guideline)
    {
    case PlanGuideline::Energy:
    case PlanGuideline::MealEnergy:
        return FormatFigure(dValue, nMoreDecimals) + " kcal";
    case PlanGuideline::PyramidMinimum:
    case PlanGuideline::PyramidMaximum:
    case PlanGuideline::Sweets:
        return FormatFigure(dValue, 2 + nMoreDecimals) + " servings";
    case PlanGuideline::EnergyShare:
        return FormatFigure(100 * dValue, 1 + nMoreDecimals) + " %";
    case PlanGuideline::Sodium:
    case PlanGuideline::Cholesterol:
        return FormatFigure(dValue, nMoreDecimals) + " mg";
    case PlanGuideline::NutrientIntake:
    case PlanGuideline::Fibre:
    case PlanGuideline::UpperLevel:
        break;
    }
    // Tracked nutrients arrive here. Only the value goes into their formatting, so nMoreDecimals
    // does not change their text.
    const auto nutrient = static_cast<TrackedNutrient>(guideline.nItem);
    return FormatTrackedAmount(dValue) + " " + GetTrackedNutrientUnit(nutrient);
}

// The names of meals, groups and nutrients are found by adding nItem to a first string id, so
// those strings must stay consecutive and in the order of the numbering.
std::string GetGuidelineSubject(const DayGuideline& guideline)
{
    switch (guideline.guideline)
    {
    case PlanGuideline::Energy:
        return "energy";
    case PlanGuideline::MealEnergy:
        return LoadString(IDS_MEAL_NAME + guideline.nItem) + " energy";
    case PlanGuideline::PyramidMinimum:
    case PlanGuideline::PyramidMaximum:
    case PlanGuideline::Sweets:
        return LoadString(IDS_PYRAMID_GROUP_NAME + guideline.nItem);
    case PlanGuideline::EnergyShare:
        return "energy from " + FoldAsciiTextCase(LoadString(IDS_NUTRIENT_NAME + guideline.nItem));
    case PlanGuideline::Sodium:
        return "sodium";
    case PlanGuideline::Cholesterol:
        return "cholesterol";
    case PlanGuideline::NutrientIntake:
    case PlanGuideline::Fibre:
    case PlanGuideline::UpperLevel:
        break;
    }
    // "vitamin A", "iron": the name's first letter small, its letters after it as they are.
    std::string name = GetTrackedNutrientName(static_cast<TrackedNutrient>(guideline.nItem));
    // Needs a name of at least one character.
    name.front() = FoldAsciiTextCase(name.substr(0, 1)).front();
    return name;
}
} // namespace

// Puts the kinds into five steps, 0 to 4, with energy alone in the last. There is no default case,
// so that a compiler can warn of a kind that was left out.
int GetRelaxationStep(PlanGuideline guideline)
{
    switch (guideline)
    {
    case PlanGuideline::NutrientIntake:
    case PlanGuideline::Fibre:
    case PlanGuideline::Sweets:
        return 0;
    case PlanGuideline::MealEnergy:
    case PlanGuideline::PyramidMaximum:
    case PlanGuideline::PyramidMinimum:
        return 1;
    case PlanGuideline::EnergyShare:
    case PlanGuideline::Cholesterol:
    case PlanGuideline::Sodium:
        return 2;
    case PlanGuideline::UpperLevel:
        return 3;
    case PlanGuideline::Energy:
        break;
    }
    return 4;
}

// Every nutrient but the two fats gets 4, which suits protein and carbohydrate; for sodium or
// cholesterol the result means nothing.
double GetKilocaloriesPerGram(Nutrient nutrient)
{
    return nutrient == NUTRIENT_TOTAL_FAT || nutrient == NUTRIENT_SATURATED_FAT ? 9 : 4;
}

// The group must be fats and sweets or have a row in PYRAMID_ROWS, as the row found is used
// without a check. Fruit at 2000 kcal gets a minimum of 2.67 and so a maximum of 4.17.
GuidelineRange GetPyramidServingRange(int nGroup, std::int32_t nCalories)
{
    if (nGroup == PYRAMID_FATS_SWEETS)
        return {0, MAX_SWEETS_SERVINGS};
    const auto* pRow = std::ranges::find(PYRAMID_ROWS, nGroup, &PyramidRow::nGroup);
    const double dMinimum = Interpolate(pRow->minimums, nCalories);
    return {dMinimum, pRow->bFixedMaximum ? pRow->dMargin : dMinimum + pRow->dMargin};
}

std::vector<DayGuideline> GetDayGuidelines(std::int32_t nCalories, const ReferenceIntakes& intakes,
                                           const std::array<bool, MEAL_COUNT>& keptMeals)
{
    const double dLevel = nCalories;
    std::vector<DayGuideline> guidelines;
    guidelines.push_back(
        {PlanGuideline::Energy, 0, {dLevel * (1 - ENERGY_TOLERANCE), dLevel * (1 + ENERGY_TOLERANCE)}});
    // A kept meal is not bounded by itself, but its food still counts towards the guidelines of
    // the whole day.
    for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
        if (!keptMeals[static_cast<std::size_t>(nMeal)])
        {
            const GuidelineRange share = MEAL_ENERGY_SHARES[static_cast<std::size_t>(nMeal)];
            guidelines.push_back(
                {PlanGuideline::MealEnergy, nMeal, {share.dMinimum * dLevel, share.dMaximum * dLevel}});
        }
    guidelines.push_back({PlanGuideline::Sweets, PYRAMID_FATS_SWEETS, {0, MAX_SWEETS_SERVINGS}});
    for (const PyramidRow& row : PYRAMID_ROWS)
    {
        const GuidelineRange range = GetPyramidServingRange(row.nGroup, nCalories);
        // Both bounds come as guidelines of their own, so that each has its own kind when it is
        // missed.
        guidelines.push_back({PlanGuideline::PyramidMinimum, row.nGroup, {range.dMinimum, NO_LIMIT}});
        guidelines.push_back({PlanGuideline::PyramidMaximum, row.nGroup, {0, range.dMaximum}});
    }
    for (const EnergyShareRange& share : ENERGY_SHARES)
        guidelines.push_back({PlanGuideline::EnergyShare, share.nutrient, share.range});
    guidelines.push_back({PlanGuideline::Sodium, NUTRIENT_SODIUM, {0, MAX_SODIUM_MG}});
    guidelines.push_back({PlanGuideline::Cholesterol, NUTRIENT_CHOLESTEROL, {0, MAX_CHOLESTEROL_MG}});
    guidelines.push_back({PlanGuideline::Fibre, TRACKED_FIBRE, {FIBRE_GRAMS_PER_KCAL * dLevel, NO_LIMIT}});
    // A nutrient without a reference intake gets no guideline at all.
    for (const TrackedNutrient nutrient : INTAKE_NUTRIENTS)
        if (const std::optional<ReferenceIntake>& intake = intakes.Get(nutrient))
            guidelines.push_back({PlanGuideline::NutrientIntake, nutrient, {intake->dAmount, NO_LIMIT}});
    // Upper levels are sought among all tracked nutrients, not only those of INTAKE_NUTRIENTS, so
    // one nutrient can have both a minimum and a maximum.
    for (int n = 0; n < TRACKED_NUTRIENT_COUNT; ++n)
        if (const std::optional<ReferenceIntake>& intake = intakes.Get(static_cast<TrackedNutrient>(n));
            intake && intake->upperLimit)
            guidelines.push_back({PlanGuideline::UpperLevel, n, {0, *intake->upperLimit}});
    return guidelines;
}

// The day's sums come from two sources: the entries alone give nutrients, servings and meal
// energy, while the tracked totals also need the foods' tracked nutrients.
BalanceFigures ComputeBalanceFigures(const CTallyDoc& day, const CFoodNutrients& foods)
{
    BalanceFigures figures;
    figures.nutrients = ComputeDayNutrients(day);
    figures.servings = ComputeDayPyramidServings(day);
    for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
        figures.mealEnergy[static_cast<std::size_t>(nMeal)] =
            ComputeMealNutrients(day.GetMeal(nMeal))[NUTRIENT_ENERGY];
    figures.tracked = ComputeDayNutrients(day, foods).totals;
    return figures;
}

double GetGuidelineFigure(const DayGuideline& guideline, const BalanceFigures& figures)
{
    switch (guideline.guideline)
    {
    case PlanGuideline::Energy:
        return figures.nutrients[NUTRIENT_ENERGY];
    case PlanGuideline::MealEnergy:
        return figures.mealEnergy.at(static_cast<std::size_t>(guideline.nItem));
    case PlanGuideline::PyramidMinimum:
    case PlanGuideline::PyramidMaximum:
    case PlanGuideline::Sweets:
        return figures.servings[guideline.nItem];
    case PlanGuideline::EnergyShare:
    {
        const std::int32_t nEnergy = figures.nutrients[NUTRIENT_ENERGY];
        const auto nutrient = static_cast<Nutrient>(guideline.nItem);
        // A day without energy gets a share of 0 instead of a division by zero, and so falls below
        // the shares that have a minimum. Otherwise 70 g of fat in 2000 kcal give 70 x 9 / 2000 =
        // 0.315.
        return nEnergy <= 0 ? 0 : figures.nutrients[nutrient] * GetKilocaloriesPerGram(nutrient) / nEnergy;
    }
    case PlanGuideline::Sodium:
    case PlanGuideline::Cholesterol:
        return figures.nutrients[guideline.nItem];
    case PlanGuideline::NutrientIntake:
    case PlanGuideline::Fibre:
    case PlanGuideline::UpperLevel:
        break;
    }
    // An amount not known counts as 0, so it falls short of a positive minimum but never passes an
    // upper level.
    return figures.tracked.Get(static_cast<TrackedNutrient>(guideline.nItem)).value_or(0);
}

std::vector<Relaxation> FindRelaxations(const std::vector<DayGuideline>& guidelines,
                                        const BalanceFigures& figures)
{
    std::vector<Relaxation> relaxations;
    for (const DayGuideline& guideline : guidelines)
    {
        const double dFigure = GetGuidelineFigure(guideline, figures);
        if (dFigure < guideline.range.dMinimum)
            relaxations.push_back({guideline, guideline.range.dMinimum, dFigure});
        else if (dFigure > guideline.range.dMaximum)
            relaxations.push_back({guideline, guideline.range.dMaximum, dFigure});
    }
    // Orders by the kinds' places in the enumeration, not by GetRelaxationStep. The sort is
    // stable, so that misses of one kind keep the list's order, such as the meals from breakfast
    // on.
    std::ranges::stable_sort(relaxations, {},
                             [](const Relaxation& r) { return static_cast<int>(r.guideline.guideline); });
    return relaxations;
}

std::string DescribeRelaxation(const Relaxation& relaxation)
{
    const DayGuideline& guideline = relaxation.guideline;
    // An intake is told as a share of its bound, which must be above 0 to divide by; other
    // guidelines get the wording with "below" or "above".
    if (guideline.guideline == PlanGuideline::NutrientIntake && relaxation.dBound > 0)
        // The whole percent it reaches, 99 % and not 100 % for 418 of 420 mg.
        return GetGuidelineSubject(guideline) + " " + FormatGuidelineValue(guideline, relaxation.dFigure) +
               ", " + FormatFigure(std::floor(100 * relaxation.dFigure / relaxation.dBound), 0) + " % of " +
               FormatGuidelineValue(guideline, relaxation.dBound);
    // A figure just past its bound gets the decimals that tell the two apart: 1.995 servings, not
    // 2.00 below 2.00.
    int nMoreDecimals = 0;
    // Both figures get the same number of decimals. For 1.9996 against 2 servings, two and three
    // decimals still read alike, and four tell them apart. The limit ends the loop where the texts
    // never differ.
    while (nMoreDecimals < MAX_MORE_DECIMALS &&
           FormatGuidelineValue(guideline, relaxation.dFigure, nMoreDecimals) ==
               FormatGuidelineValue(guideline, relaxation.dBound, nMoreDecimals))
        ++nMoreDecimals;
    return GetGuidelineSubject(guideline) + " " +
           FormatGuidelineValue(guideline, relaxation.dFigure, nMoreDecimals) +
           (relaxation.IsBelow() ? ", below " : ", above ") +
           FormatGuidelineValue(guideline, relaxation.dBound, nMoreDecimals);
}
