/*
 * Measures a planned day against fixed ranges and collects each breach as readable text.
 * CheckBalancedDay goes from the day's energy to the single meals, then to pyramid servings,
 * energy shares and tracked nutrients, passing one BalancedDayCheck through the helpers, which add
 * to it. Nothing stops at the first breach, so a test can print everything that is wrong with a
 * day at once.
 */
#pragma once

#include "document/CTallyDoc.h"
#include "fooddb/FoodTable.h"
#include "fooddb/NutrientMath.h"
#include "nutrients/DayNutrients.h"
#include "nutrients/ReferenceIntakes.h"
#include "planner/PlanGuidelines.h"
#include "planner/PlannerFoodRoles.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

// A checker of balanced days of its own, apart from the planner's model and its report: it reads
// the day's entries and measures them with the program's arithmetic (day nutrients, pyramid
// servings, tracked nutrients), against the guidelines as written down here once more.
struct BalancedDayCheck
{
    // What the day fails, as (guideline, item), and a line for each failure to read.
    std::vector<std::pair<PlanGuideline, int>> unmet;
    std::vector<std::string> failures;

    void Fail(PlanGuideline guideline, int nItem, const std::string& what)
    {
        unmet.emplace_back(guideline, nItem);
        failures.push_back(what);
    }
    // Make-up faults belong to no guideline, so they add text only. The two lists can therefore
    // differ in length and must not be paired by index; a day passes when failures is empty, not
    // merely unmet.
    void FailMakeUp(const std::string& what) { failures.push_back(what); }
};

namespace checker
{
// Servings are flat up to 1600 and from 2800 on, and linear in the two stretches of 600 between.
// With 6, 9 and 11 servings, 1900 gives 6 + 3 * 300 / 600 = 7.5, and 2500 gives 9 + 2 * 300 / 600
// = 10.
inline double InterpolateServings(double d1600, double d2200, double d2800, int nCalories)
{
    if (nCalories <= 1600)
        return d1600;
    if (nCalories >= 2800)
        return d2800;
    return nCalories <= 2200 ? d1600 + (d2200 - d1600) * (nCalories - 1600) / 600.0
                             : d2200 + (d2800 - d2200) * (nCalories - 2200) / 600.0;
}

// Null means that the planner's list does not hold the food, which CheckMeal reports. Otherwise
// the pointer leads into that list and is not the caller's to delete.
inline const PlannerFood* FindRole(FoodId id)
{
    const std::vector<PlannerFood>& foods = GetPlannerFoods();
    const auto found = std::ranges::find(foods, id, &PlannerFood::id);
    return found == foods.end() ? nullptr : &*found;
}

inline std::string Name(FoodId id)
{
    return GetFoodText(id);
}

// The roles served at breakfast, and at lunch and dinner.
inline bool IsServedAt(FoodRole role, int nMeal)
{
    const std::vector<FoodRole> breakfast = {FoodRole::BreakfastMain,  FoodRole::Drink, FoodRole::Bread,
                                             FoodRole::BreakfastBread, FoodRole::Fruit, FoodRole::Dairy};
    const std::vector<FoodRole> mainMeal = {FoodRole::Main,  FoodRole::Drink,       FoodRole::Starch,
                                            FoodRole::Bread, FoodRole::DinnerBread, FoodRole::Vegetable,
                                            FoodRole::Soup,  FoodRole::Fruit,       FoodRole::Dessert};
    // Any index but 0 gets the lunch and dinner list, so the caller must keep snacks away from
    // here.
    const std::vector<FoodRole>& served = nMeal == 0 ? breakfast : mainMeal;
    return std::ranges::find(served, role) != served.end();
}

// A main of fatty meat: a fifth of its energy or more from saturated fat, in a kilogram of it.
inline bool IsFattyMain(const CFood& entry, const PlannerFood& food)
{
    // A fixed amount keeps the portion out of the verdict: half a serving and two servings of a
    // food are judged alike.
    const NutrientVector nutrients = ComputeEntryNutrients(entry.GetId(), 1000);
    // Fat counts 9 kcal a gram. A main with 30 g of saturated fat and 1300 kcal in the kilogram is
    // fatty, as 270 reaches 260; at 1400 kcal it is not, as 270 stays below 280.
    return food.role == FoodRole::Main &&
           9.0 * nutrients[NUTRIENT_SATURATED_FAT] >= 0.2 * nutrients[NUTRIENT_ENERGY];
}

// The make-up of one planned meal.
inline void CheckMeal(const CMeal& meal, int nMeal, BalancedDayCheck& check)
{
    const std::string where = LoadString(IDS_MEAL_NAME + nMeal) + ": ";
    // Meals alternate: 0, 2 and 4 are breakfast, lunch and dinner, and 1, 3 and 5 are the snacks.
    const bool bSnack = nMeal % 2 == 1;
    std::map<FoodRole, int> roles;
    int nOnBread = 0, nStarchy = 0, nCereals = 0, nMilks = 0;
    for (int i = 0; i < meal.Count(); ++i)
    {
        const CFood& entry = meal.At(i);
        const PlannerFood* pFood = FindRole(entry.GetId());
        // Without a role none of the checks below can be made, so the entry is reported and left
        // out of the tallies.
        if (pFood == nullptr)
        {
            check.FailMakeUp(where + Name(entry.GetId()) + " has no role");
            continue;
        }
        ++roles[pFood->role];
        nOnBread += pFood->bOnBread;
        nStarchy += pFood->bStarchy;
        nCereals += pFood->bCereal;
        nMilks += pFood->bMilk;
        const int nServing = GetFoodNutrientRecord(entry.GetId())[NUTRIENT_WEIGHT];
        if (pFood->IsMain() && entry.GetAmount() < nServing)
            check.FailMakeUp(where + Name(entry.GetId()) + ": a main dish of less than a serving");
        // Integer division rounds half servings down, so a serving of 85 g allows 42, 85, 127 and
        // 170 g. The comparison is exact: 43 g would fail.
        const bool bHousehold = std::ranges::any_of(std::array{1, 2, 3, 4}, [&](int nHalves)
                                                    { return entry.GetAmount() == nServing * nHalves / 2; });
        if (!bHousehold)
            check.FailMakeUp(where + Name(entry.GetId()) + " in " + std::to_string(entry.GetAmount()) +
                             " g, not ½, 1, 1½ or 2 servings");
        // A snack takes foods flagged for snacks or with the Snack role; the other meals go by
        // role alone.
        if (bSnack ? !pFood->bSnack && pFood->role != FoodRole::Snack : !IsServedAt(pFood->role, nMeal))
            check.FailMakeUp(where + Name(entry.GetId()) + " does not belong in this meal");
        if (IsFattyMain(entry, *pFood))
            check.FailMakeUp(where + Name(entry.GetId()) + " is a main of fatty meat");
    }
    // Snacks need no main dish or drink, so they leave here, and an empty snack passes.
    if (bSnack)
    {
        if (meal.Count() > 2)
            check.FailMakeUp(where + "a snack of more than two foods");
        return;
    }
    const FoodRole main = nMeal == 0 ? FoodRole::BreakfastMain : FoodRole::Main;
    // A role not met in the loop reads as 0, so an empty main meal fails here and at the drink.
    if (roles[main] != 1)
        check.FailMakeUp(where + std::to_string(roles[main]) + " main dishes");
    if (roles[FoodRole::Drink] != 1)
        check.FailMakeUp(where + std::to_string(roles[FoodRole::Drink]) + " drinks");
    // Each cereal needs a milk of its own: two cereals with one milk fail.
    if (nCereals > nMilks)
        check.FailMakeUp(where + "a cereal without milk or yogurt");
    // Starchy foods are not counted at breakfast, only breads and foods on bread.
    if (nMeal == 0 && roles[FoodRole::Bread] + roles[FoodRole::BreakfastBread] + nOnBread > 1)
        check.FailMakeUp(where + "bread beside bread or a main on bread");
    // All sources of starch share one allowance: a main on bread with a starch side makes 2 and
    // fails.
    if (nMeal != 0 && roles[FoodRole::Starch] + roles[FoodRole::Bread] + roles[FoodRole::DinnerBread] +
                              nOnBread + nStarchy >
                          1)
        check.FailMakeUp(where + "more than one starch: a side, bread, or a main or soup of its own starch");
    // Only dinner must have a vegetable side; lunch may go without.
    if (nMeal == 4 && roles[FoodRole::Vegetable] == 0)
        check.FailMakeUp(where + "no vegetable side");
}

// Both bounds are allowed values. Callers with a one-sided limit pass 0 or 1e9 for the open side.
inline void CheckRange(BalancedDayCheck& check, PlanGuideline guideline, int nItem, const std::string& what,
                       double dFigure, double dMinimum, double dMaximum)
{
    if (dFigure < dMinimum || dFigure > dMaximum)
        check.Fail(guideline, nItem,
                   what + " " + std::to_string(dFigure) + " outside " + std::to_string(dMinimum) + ".." +
                       std::to_string(dMaximum));
}
} // namespace checker

// Every guideline of a balanced day at the level for the person: the planned meals' make-up and
// energy, the day's energy, pyramid servings, energy shares, sodium, cholesterol, fibre and the
// micronutrients.
inline BalancedDayCheck CheckBalancedDay(const CTallyDoc& day, int nCalories, const ReferenceIntakes& intakes,
                                         const CFoodNutrients& foods,
                                         const std::array<bool, MEAL_COUNT>& kept = {})
{
    using namespace checker;
    BalancedDayCheck check;
    const double dLevel = nCalories;
    const NutrientVector nutrients = ComputeDayNutrients(day);
    const double dEnergy = nutrients[NUTRIENT_ENERGY];
    // Within 3 % of the level: 1940 to 2060 at 2000.
    CheckRange(check, PlanGuideline::Energy, 0, "energy", dEnergy, 0.97 * dLevel, 1.03 * dLevel);

    // Lowest and highest share of the level for each meal, in meal order. At 2000, breakfast may
    // have 300 to 600, a snack up to 240, and lunch and dinner 500 to 800 each.
    constexpr std::array<std::array<double, 2>, MEAL_COUNT> mealShares = {
        {{0.15, 0.30}, {0, 0.12}, {0.25, 0.40}, {0, 0.12}, {0.25, 0.40}, {0, 0.12}}};
    // A kept meal is spared the checks of its own make-up and energy, but its food still counts in
    // all the figures of the day.
    for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
        if (!kept[static_cast<std::size_t>(nMeal)])
        {
            CheckMeal(day.GetMeal(nMeal), nMeal, check);
            const auto& share = mealShares[static_cast<std::size_t>(nMeal)];
            CheckRange(check, PlanGuideline::MealEnergy, nMeal, "meal energy",
                       ComputeMealNutrients(day.GetMeal(nMeal))[NUTRIENT_ENERGY], share[0] * dLevel,
                       share[1] * dLevel);
        }

    const PyramidServings servings = ComputeDayPyramidServings(day);
    CheckRange(check, PlanGuideline::Sweets, PYRAMID_FATS_SWEETS, "sweets", servings[PYRAMID_FATS_SWEETS], 0,
               1);
    struct Row
    {
        int nGroup;
        double d1600, d2200, d2800, dAbove;
    };
    // The last number is the room above the interpolated minimum. At 1900, bread must lie between
    // 7.5 and 9.5 servings, and meat between 2 and 3.5.
    for (const Row row : {Row{PYRAMID_BREAD, 6, 9, 11, 2}, Row{PYRAMID_VEGETABLE, 3, 4, 5, 1.5},
                          Row{PYRAMID_FRUIT, 2, 3, 4, 1.5}, Row{PYRAMID_MEAT, 2, 2, 3, 1.5}})
    {
        const double dMinimum = InterpolateServings(row.d1600, row.d2200, row.d2800, nCalories);
        // Minimum and maximum are checked apart so that a breach is recorded under the guideline
        // it breaks.
        CheckRange(check, PlanGuideline::PyramidMinimum, row.nGroup, "servings", servings[row.nGroup],
                   dMinimum, 1e9);
        CheckRange(check, PlanGuideline::PyramidMaximum, row.nGroup, "servings", servings[row.nGroup], 0,
                   dMinimum + row.dAbove);
    }
    CheckRange(check, PlanGuideline::PyramidMinimum, PYRAMID_MILK, "milk", servings[PYRAMID_MILK], 2, 1e9);
    CheckRange(check, PlanGuideline::PyramidMaximum, PYRAMID_MILK, "milk", servings[PYRAMID_MILK], 0, 3);

    // A day without energy gets shares of 0 instead of a division by zero, and so fails the
    // minimum of fat, protein and carbohydrate.
    const auto share = [&](Nutrient n, double dPerGram)
    { return dEnergy > 0 ? nutrients[n] * dPerGram / dEnergy : 0; };
    CheckRange(check, PlanGuideline::EnergyShare, NUTRIENT_TOTAL_FAT, "fat share",
               share(NUTRIENT_TOTAL_FAT, 9), 0.20, 0.35);
    // Exactly 10 % already fails, which the inclusive CheckRange could not express.
    if (share(NUTRIENT_SATURATED_FAT, 9) >= 0.10)
        check.Fail(PlanGuideline::EnergyShare, NUTRIENT_SATURATED_FAT, "saturated fat share not below 10 %");
    CheckRange(check, PlanGuideline::EnergyShare, NUTRIENT_PROTEIN, "protein share",
               share(NUTRIENT_PROTEIN, 4), 0.10, 0.35);
    CheckRange(check, PlanGuideline::EnergyShare, NUTRIENT_CARBOHYDRATE, "carbohydrate share",
               share(NUTRIENT_CARBOHYDRATE, 4), 0.45, 0.65);
    CheckRange(check, PlanGuideline::Sodium, NUTRIENT_SODIUM, "sodium", nutrients[NUTRIENT_SODIUM], 0, 2300);
    CheckRange(check, PlanGuideline::Cholesterol, NUTRIENT_CHOLESTEROL, "cholesterol",
               nutrients[NUTRIENT_CHOLESTEROL], 0, 300);

    const NutrientTotals tracked = ComputeDayNutrients(day, foods).totals;
    // The need follows the level and not the energy eaten: 28 g at 2000. An unknown total counts
    // as 0 and so fails.
    CheckRange(check, PlanGuideline::Fibre, TRACKED_FIBRE, "fibre", tracked.Get(TRACKED_FIBRE).value_or(0),
               14 * dLevel / 1000, 1e9);
    // The intakes must hold an entry for each of these seven, since it is read without a check.
    for (const TrackedNutrient nutrient :
         {TRACKED_CALCIUM, TRACKED_IRON, TRACKED_MAGNESIUM, TRACKED_POTASSIUM, TRACKED_VITAMIN_A,
          TRACKED_VITAMIN_C, TRACKED_FOLATE})
        CheckRange(check, PlanGuideline::NutrientIntake, nutrient, GetTrackedNutrientName(nutrient),
                   tracked.Get(nutrient).value_or(0), intakes.Get(nutrient)->dAmount, 1e9);
    // Nutrients without an intake or an upper limit are passed over. Here an unknown total, taken
    // as 0, passes, unlike in the minimum checks above.
    for (int n = 0; n < TRACKED_NUTRIENT_COUNT; ++n)
        if (const auto& intake = intakes.Get(static_cast<TrackedNutrient>(n)); intake && intake->upperLimit)
            CheckRange(check, PlanGuideline::UpperLevel, n,
                       "upper level of " + GetTrackedNutrientName(static_cast<TrackedNutrient>(n)),
                       tracked.Get(static_cast<TrackedNutrient>(n)).value_or(0), 0, *intake->upperLimit);
    return check;
}
