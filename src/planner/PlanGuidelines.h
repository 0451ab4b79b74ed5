#pragma once

#include "document/CTallyDoc.h"
#include "nutrients/DayNutrients.h"
#include "nutrients/ReferenceIntakes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// The guidelines a balanced day meets, for a calorie level and a person, and how a day measures up.
//
// When a day cannot meet them all, they give way in this order, the first first: the micronutrient
// intakes, fibre and the limit on sweets; then the shares of energy of the meals and the pyramid's
// maxima and minima; then the macronutrient shares of energy, cholesterol and sodium; then the
// upper levels of intake; the day's energy last. Each step of the order weighs a hundred times the
// step before per share of its bound, so a later guideline gives way only where the earlier ones
// cannot make room.
enum class PlanGuideline
{
    NutrientIntake, // at least the reference intake of a micronutrient
    Fibre,          // at least 14 g per 1,000 kcal of the level
    Sweets,         // fats and sweets sparingly: the foods' own servings of the group
    MealEnergy,     // each planned meal's share of the level
    PyramidMaximum,
    PyramidMinimum,
    EnergyShare, // the share of energy from fat, saturated fat, protein or carbohydrate
    Cholesterol,
    Sodium,
    UpperLevel, // the tolerable upper intake level of a micronutrient
    Energy,     // the level, within 3 %
};

// The step of the order the guideline gives way in, 0 first.
int GetRelaxationStep(PlanGuideline guideline);

struct GuidelineRange
{
    double dMinimum = 0;
    double dMaximum = 0;
};

// One guideline of the day: its range, and what it is about: the meal (MealEnergy), the pyramid
// group (Pyramid..., Sweets), the Nutrient (EnergyShare) or the TrackedNutrient (NutrientIntake,
// Fibre, UpperLevel).
struct DayGuideline
{
    PlanGuideline guideline = PlanGuideline::Energy;
    int nItem = 0;
    GuidelineRange range;
};

// The energy a gram of protein, carbohydrate or fat gives in the shares (4, 4, 9; saturated fat 9).
double GetKilocaloriesPerGram(Nutrient nutrient);

// The pyramid servings for a level: the 1,600 / 2,200 / 2,800 kcal rows interpolated linearly and
// held at the end rows outside them (bread 6 / 9 / 11, vegetables 3 / 4 / 5, fruit 2 / 3 / 4, meat
// 2 / 2 / 3, milk 2), up to 2 more for bread, 1.5 more for vegetables, fruit and meat, 3 of milk.
GuidelineRange GetPyramidServingRange(int nGroup, std::int32_t nCalories);

// Every guideline of a day planned at the level for the person, but for the meals kept: those are
// as logged, and only the planned meals have shares of the level.
std::vector<DayGuideline> GetDayGuidelines(std::int32_t nCalories, const ReferenceIntakes& intakes,
                                           const std::array<bool, MEAL_COUNT>& keptMeals);

// What a day's guidelines are measured on, computed with the program's own arithmetic.
struct BalanceFigures
{
    NutrientVector nutrients; // the day's eight
    PyramidServings servings; // the foods' servings, as the pyramid counts them
    std::array<std::int32_t, MEAL_COUNT> mealEnergy{};
    NutrientTotals tracked; // the micronutrients; an unknown amount counts as none
};

BalanceFigures ComputeBalanceFigures(const CTallyDoc& day, const CFoodNutrients& foods);

// The day's figure a guideline is about: kcal, servings, a share (0..1), mg, g or the nutrient's unit.
double GetGuidelineFigure(const DayGuideline& guideline, const BalanceFigures& figures);

// A guideline the day does not meet: the bound it passes and the day's figure.
struct Relaxation
{
    DayGuideline guideline;
    double dBound = 0;
    double dFigure = 0;

    bool IsBelow() const { return dFigure < dBound; }
};

// The guidelines the day does not meet, in the order they give way.
std::vector<Relaxation> FindRelaxations(const std::vector<DayGuideline>& guidelines,
                                        const BalanceFigures& figures);

// "sodium 2,912 mg, above 2,300 mg"; "Vegetable 2.4 servings, below 3.0";
// "iron 12.1 mg, 67 % of 18 mg".
std::string DescribeRelaxation(const Relaxation& relaxation);
