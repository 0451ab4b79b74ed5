#include "planner/BalancedDayPlanner.h"

#include "planner/MipStartSearch.h"
#include "planner/PlanModel.h"

#include <algorithm>
#include <map>

namespace
{
// The variety rule's week: the day planned and the six before it.
constexpr std::size_t VARIETY_DAYS = 7;
// Foods but the everyday ones at most this often in a week; main dishes once.
constexpr int WEEKLY_SERVINGS = 2;
// The solve stops at a plan whose weights are within 2 of the best possible: the seed's weights
// (0..1 a food) only tell equally good plans apart, while giving way on any guideline costs more.
// The node limit bounds the search the same way on every machine, so a seed always gives the same
// plan; the time is a guard for a machine far slower than expected.
constexpr MipLimits PLAN_LIMITS = {.nMaxNodes = 500, .dSeconds = 20, .dRelativeGap = 0, .dAbsoluteGap = 2};
// From a start that meets every guideline the solver only branches, for fewer nodes: the start
// leaves its cuts and heuristics little to find, at several times the cost.
constexpr MipLimits FROM_START_LIMITS = {
    .nMaxNodes = 200, .dSeconds = 20, .dRelativeGap = 0, .dAbsoluteGap = 2, .bBranchOnly = true};
constexpr MipStartSearchLimits START_SEARCH_LIMITS = {.nMaxMoves = 1000};
// Offers of foods the search tries, each drawn from the seed plus a step beyond the seeds' range.
constexpr std::uint32_t START_OFFERS = 3;
constexpr std::uint32_t OFFER_SEED_STEP = 0x10000;

std::array<bool, MEAL_COUNT> FindKeptMeals(const CTallyDoc& day, const DayPlanRequest& request)
{
    std::array<bool, MEAL_COUNT> kept{};
    for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
        kept[static_cast<std::size_t>(nMeal)] = request.bKeepLoggedMeals && day.GetMeal(nMeal).Count() > 0;
    return kept;
}

void CopyMeal(const CMeal& from, CMeal& to)
{
    to.Clear();
    const std::vector<CFood> entries = CopyMealEntries(from);
    to.InsertCopies(0, entries);
}

// The kept meals of the day into an empty day.
void CopyKeptMeals(const CTallyDoc& day, const std::array<bool, MEAL_COUNT>& kept, CTallyDoc& keptDay)
{
    for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
        if (kept[static_cast<std::size_t>(nMeal)])
            CopyMeal(day.GetMeal(nMeal), keptDay.GetMeal(nMeal));
}

std::vector<FoodId> ListDayFoods(const CTallyDoc& day)
{
    std::vector<FoodId> ids;
    for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
        for (int i = 0; i < day.GetMeal(nMeal).Count(); ++i)
            ids.push_back(day.GetMeal(nMeal).At(i).GetId());
    return ids;
}

// How many more times each food that was served already may be served today: main dishes not again
// within the week, other foods up to twice in it and once a day.
std::map<FoodId, int> CountAllowances(const std::vector<PlanFood>& foods,
                                      const std::vector<std::vector<FoodId>>& history,
                                      const std::vector<FoodId>& keptFoods)
{
    std::map<FoodId, int> served;
    for (const std::vector<FoodId>& day : history)
        for (const FoodId id : day)
            ++served[id];
    std::map<FoodId, int> today;
    for (const FoodId id : keptFoods)
        ++today[id];
    std::map<FoodId, int> allowances;
    for (const PlanFood& food : foods)
    {
        const int nWeekly = food.food.IsMain() ? 1 : WEEKLY_SERVINGS;
        const int nToday = today[food.food.id];
        allowances[food.food.id] = std::min(1 - nToday, nWeekly - served[food.food.id] - nToday);
    }
    return allowances;
}

// A programme and the solver's answer.
struct SolvedModel
{
    PlanModel model;
    MipSolution solution;
};

// The seed's plan: the quick search looks for one that meets every guideline among the seed's offer
// of foods and, where it finds none, in a few more offers the seed draws; from the first it finds,
// the solver looks for the best of the plans that meet every guideline. Where the search finds none
// at all, the solver searches the seed's own programme, giving way where it must.
SolvedModel SolvePlan(const IMipSolver& solver, PlanModelInput input)
{
    const std::uint32_t nSeed = input.nSeed;
    for (std::uint32_t nOffer = 0; nOffer < START_OFFERS; ++nOffer)
    {
        input.nSeed = nSeed + nOffer * OFFER_SEED_STEP;
        PlanModel model = BuildPlanModel(input);
        if (const std::optional<std::vector<double>> start =
                SearchSolutionWithoutSlack(model.programme, START_SEARCH_LIMITS))
        {
            MipModel strict = model.programme;
            for (MipVariable& variable : strict.variables)
                if (!variable.bInteger)
                    variable.dUpper = 0;
            MipSolution solution = solver.Solve(strict, FROM_START_LIMITS, *start);
            return {std::move(model), std::move(solution)};
        }
    }
    input.nSeed = nSeed;
    PlanModel model = BuildPlanModel(input);
    MipSolution solution = solver.Solve(model.programme, PLAN_LIMITS);
    return {std::move(model), std::move(solution)};
}
} // namespace

void ApplyDayPlan(const DayPlan& plan, CTallyDoc& day)
{
    for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
    {
        if (plan.keptMeals[static_cast<std::size_t>(nMeal)])
            continue;
        CMeal& meal = day.GetMeal(nMeal);
        meal.Clear();
        meal.InsertCopies(0, plan.meals[static_cast<std::size_t>(nMeal)]);
    }
    day.SetModified();
}

CTallyDoc MakePlannedDay(const CTallyDoc& day, const DayPlan& plan)
{
    CTallyDoc planned;
    CopyKeptMeals(day, plan.keptMeals, planned);
    ApplyDayPlan(plan, planned);
    return planned;
}

CBalancedDayPlanner::CBalancedDayPlanner(const IMipSolver& solver, const CFoodNutrients& foods,
                                         const ReferenceIntakes& intakes)
    : m_solver(solver), m_foods(foods), m_intakes(intakes), m_builtinFoods(CollectBuiltinPlanFoods(foods))
{
}

DayPlan CBalancedDayPlanner::PlanDay(const CTallyDoc& day, const DayPlanRequest& request) const
{
    return PlanAround(day, request, {});
}

std::vector<DayPlan> CBalancedDayPlanner::PlanDays(int nDays, const DayPlanRequest& request) const
{
    std::vector<DayPlan> plans;
    PlanHistory history;
    for (int nDay = 0; nDay < nDays; ++nDay)
    {
        DayPlanRequest dayRequest = request;
        dayRequest.nSeed = request.nSeed + static_cast<std::uint32_t>(nDay);
        const CTallyDoc empty;
        DayPlan plan = PlanAround(empty, dayRequest, history);
        CTallyDoc planned;
        ApplyDayPlan(plan, planned);
        history.push_back(ListDayFoods(planned));
        if (history.size() == VARIETY_DAYS)
            history.erase(history.begin());
        plans.push_back(std::move(plan));
    }
    return plans;
}

DayPlan CBalancedDayPlanner::PlanAround(const CTallyDoc& day, const DayPlanRequest& request,
                                        const PlanHistory& history) const
{
    DayPlan plan;
    plan.keptMeals = FindKeptMeals(day, request);
    CTallyDoc keptDay;
    CopyKeptMeals(day, plan.keptMeals, keptDay);

    std::vector<PlanFood> foods = m_builtinFoods;
    if (request.bPersonalFoods)
        std::ranges::move(CollectPersonalPlanFoods(m_foods), std::back_inserter(foods));

    PlanModelInput input;
    input.pFoods = &foods;
    input.guidelines = GetDayGuidelines(request.nCalories, m_intakes, plan.keptMeals);
    input.nCalories = request.nCalories;
    input.keptMeals = plan.keptMeals;
    input.keptFigures = ComputeBalanceFigures(keptDay, m_foods);
    input.allowances = CountAllowances(foods, history, ListDayFoods(keptDay));
    input.nSeed = request.nSeed;
    const auto [model, solution] = SolvePlan(m_solver, input);
    if (!solution.HasValues())
    {
        plan.problem = solution.status == MipStatus::Infeasible
                           ? "no meals of the planned make-up can be put together from the foods left"
                           : "the solver stopped without a plan";
        return plan;
    }
    plan.bPlanned = true;
    plan.meals = ReadPlannedMeals(model, solution);
    plan.relaxations =
        FindRelaxations(input.guidelines, ComputeBalanceFigures(MakePlannedDay(day, plan), m_foods));
    return plan;
}
