#pragma once

#include "document/CTallyDoc.h"
#include "planner/MipModel.h"
#include "planner/PlanFoods.h"
#include "planner/PlanGuidelines.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

// Balanced days: foods and household amounts for the six meals chosen by a mixed-integer solver so
// that the day meets the guidelines of planner/PlanGuidelines.h at a calorie level, in meals that
// look like meals: breakfast, lunch and dinner each with one main dish and a drink, at most one
// starch side (a main with its own rice, pasta or potatoes counting as one), no bread beside a main
// on bread, a bun, a tortilla or a crust, light snacks of one or two foods, one dessert a day at
// most; amounts of ½, 1, 1½ or 2 servings. Where the guidelines cannot all hold, they give way in
// their order and the plan tells which did and by how much.

struct DayPlanRequest
{
    std::int32_t nCalories = 2000;
    std::uint32_t nSeed = 0;       // each seed gives its own plan, the same one every time
    bool bPersonalFoods = false;   // also the personal foods whose micronutrients are known
    bool bKeepLoggedMeals = false; // the meals that have entries stay as they are; the others are planned
};

struct DayPlan
{
    bool bPlanned = false;
    std::string problem; // why there is no plan
    std::array<bool, MEAL_COUNT> keptMeals{};
    std::array<std::vector<CFood>, MEAL_COUNT> meals; // the planned meals' entries; none for a kept meal
    std::vector<Relaxation> relaxations;              // of the whole day, kept meals included
};

// Puts the planned meals into the day in place of what they held; the kept meals stay untouched.
void ApplyDayPlan(const DayPlan& plan, CTallyDoc& day);
// A new day of the day's kept meals and the plan's other meals.
CTallyDoc MakePlannedDay(const CTallyDoc& day, const DayPlan& plan);

class CBalancedDayPlanner
{
public:
    // The foods' tracked nutrients and the person's reference intakes must outlive the planner.
    CBalancedDayPlanner(const IMipSolver& solver, const CFoodNutrients& foods,
                        const ReferenceIntakes& intakes);

    // A plan for the day, around its kept meals.
    DayPlan PlanDay(const CTallyDoc& day, const DayPlanRequest& request) const;

    // Days planned one after another, each from an empty day with the next seed, so that no main
    // dish comes twice and no other food but milk, water, coffee and tea more than twice in any
    // seven days.
    std::vector<DayPlan> PlanDays(int nDays, const DayPlanRequest& request) const;

    const std::vector<PlanFood>& GetBuiltinFoods() const { return m_builtinFoods; }

private:
    // The foods already served on the days before, most recent last.
    using PlanHistory = std::vector<std::vector<FoodId>>;

    DayPlan PlanAround(const CTallyDoc& day, const DayPlanRequest& request, const PlanHistory& history) const;

    const IMipSolver& m_solver;
    const CFoodNutrients& m_foods;
    const ReferenceIntakes& m_intakes;
    std::vector<PlanFood> m_builtinFoods;
};
