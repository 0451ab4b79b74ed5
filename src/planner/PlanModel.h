#pragma once

#include "planner/MipModel.h"
#include "planner/PlanFoods.h"
#include "planner/PlanGuidelines.h"

#include <array>
#include <cstdint>
#include <map>
#include <vector>

// The day's plan as a mixed-integer programme. Each variable of the first kind is one choice: a
// food in a meal in one of its amounts, 1 when it is served. The meals' make-up holds as stated;
// every guideline of the day is a constraint that may give way, at a cost that grows a
// hundredfold with each step of the order the guidelines give way in; the seed draws small
// weights for the choices, so that each seed makes its own plan among those that meet the
// guidelines equally well.

struct PlanChoice
{
    int nMeal = 0;
    const PlanFood* pFood = nullptr;
    const PlanPortion* pPortion = nullptr;
};

struct PlanModelInput
{
    const std::vector<PlanFood>* pFoods = nullptr;
    std::vector<DayGuideline> guidelines;
    std::int32_t nCalories = 0;
    std::array<bool, MEAL_COUNT> keptMeals{};
    BalanceFigures keptFigures; // of the kept meals alone
    // How many more times a food may be served today (no entry: once); everyday foods are free.
    std::map<FoodId, int> allowances;
    std::uint32_t nSeed = 0;
};

struct PlanModel
{
    MipModel programme;
    std::vector<PlanChoice> choices; // variable i is choice i
};

PlanModel BuildPlanModel(const PlanModelInput& input);

// The entries of the planned meals in the solution, each meal's foods in the order a menu lists
// them: the main dish first, the drink last.
std::array<std::vector<CFood>, MEAL_COUNT> ReadPlannedMeals(const PlanModel& model,
                                                            const MipSolution& solution);
