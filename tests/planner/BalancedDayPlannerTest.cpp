/*
 * Plans days and weeks, writes each plan into a CTallyDoc with ApplyDayPlan and lets
 * CheckBalancedDay judge the filled day. Most tests run the solver that GetMipSolver returns. One
 * puts a stub in its place to see what the planner asks of a solver. Where guidelines must give
 * way, the planner's own report (plan.relaxations) is compared with what the checker finds unmet,
 * so neither is taken at its word.
 */
#include "support/BalancedDayChecker.h"
#include "support/SaltyBreakfast.h"

#include "calculators/PersonFacts.h"
#include "document/DayFile.h"
#include "nutrients/NutrientTableTestSupport.h"
#include "planner/BalancedDayPlanner.h"
#include "planner/MipSolverModule.h"

#include <gtest/gtest.h>

#include <set>

namespace
{
constexpr int ADULT_AGE = 40;

class BalancedDayPlannerTest : public testing::Test
{
protected:
    static const IMipSolver& GetSolver()
    {
        std::string error;
        const IMipSolver* pSolver = GetMipSolver(error);
        EXPECT_NE(pSolver, nullptr) << error;
        return *pSolver;
    }

    const CFoodNutrients& GetFoods() const { return m_foods; }

    // Builds a new planner for each call, so two calls with the same arguments share no planner
    // state; the seed test relies on this. The default bKeep of false leaves the day's logged
    // meals unprotected.
    DayPlan Plan(const CTallyDoc& day, int nCalories, std::uint32_t nSeed, const ReferenceIntakes& intakes,
                 bool bKeep = false) const
    {
        const CBalancedDayPlanner planner(GetSolver(), m_foods, intakes);
        return planner.PlanDay(day, {.nCalories = nCalories, .nSeed = nSeed, .bKeepLoggedMeals = bKeep});
    }

    static std::string DescribeFailures(const BalancedDayCheck& check)
    {
        std::string text;
        for (const std::string& failure : check.failures)
            text += failure + "\n";
        return text;
    }

    // Reduces the report to the kind of guideline and its item, leaving out figure and bound, so
    // that it compares directly with the checker's unmet pairs. The item is needed because one
    // kind covers several nutrients or pyramid groups.
    static std::set<std::pair<PlanGuideline, int>> ListReported(const DayPlan& plan)
    {
        std::set<std::pair<PlanGuideline, int>> reported;
        for (const Relaxation& relaxation : plan.relaxations)
            reported.emplace(relaxation.guideline.guideline, relaxation.guideline.nItem);
        return reported;
    }

    const ReferenceIntakes m_man = GetReferenceIntakes(ADULT_AGE, PERSON_MALE);
    const ReferenceIntakes m_woman = GetReferenceIntakes(ADULT_AGE, PERSON_FEMALE);

private:
    // Must stay declared before m_foods, whose initialiser takes it: members are initialised in
    // the order of their declaration.
    CPersonalFoodSources m_sources;
    CFoodNutrients m_foods{GetRepositoryNutrientTable(), m_sources};
};

struct PlanCase
{
    int nCalories;
    std::uint32_t nSeed;
    // One of the PERSON_ constants, handed to GetReferenceIntakes together with ADULT_AGE.
    int nGroup;
};

TEST_F(BalancedDayPlannerTest, PlansMeetEveryGuidelineAtEachLevel)
{
    // 1,200 kcal give a pregnant woman her 27 mg of iron and 600 µg of folate too.
    const PlanCase cases[] = {
        {1200, 5, PERSON_PREGNANT}, {1600, 1, PERSON_FEMALE}, {1600, 2, PERSON_MALE},
        {2000, 3, PERSON_MALE},     {2000, 4, PERSON_FEMALE}, {2400, 5, PERSON_MALE},
        {2400, 6, PERSON_FEMALE},   {2800, 7, PERSON_MALE},   {2800, 8, PERSON_MALE},
    };
    for (const PlanCase& c : cases)
    {
        const ReferenceIntakes intakes = GetReferenceIntakes(ADULT_AGE, c.nGroup);
        const DayPlan plan = Plan(CTallyDoc(), c.nCalories, c.nSeed, intakes);
        ASSERT_TRUE(plan.bPlanned) << plan.problem;
        CTallyDoc day;
        ApplyDayPlan(plan, day);
        const BalancedDayCheck check = CheckBalancedDay(day, c.nCalories, intakes, GetFoods());
        EXPECT_TRUE(check.failures.empty()) << c.nCalories << " kcal, seed " << c.nSeed << ":\n"
                                            << DescribeFailures(check);
        // The planner must also report that nothing gave way; a day that passes the check does not
        // show this by itself.
        EXPECT_TRUE(plan.relaxations.empty()) << c.nCalories << " kcal, seed " << c.nSeed;
    }
}

TEST_F(BalancedDayPlannerTest, ASeedGivesItsOwnPlanEveryTime)
{
    // Compares days by their stored text, so a difference in anything StoreDay writes counts. The
    // second seed guards against a planner that is repeatable only because it ignores the seed.
    const auto store = [&](std::uint32_t nSeed)
    {
        CTallyDoc day;
        ApplyDayPlan(Plan(CTallyDoc(), 2000, nSeed, m_man), day);
        return StoreDay(day);
    };
    const std::string first = store(11);
    EXPECT_EQ(store(11), first);
    EXPECT_NE(store(12), first);
}

// A solver that hands back the start it is given, and keeps what it was asked.
class CStartSolver : public IMipSolver
{
public:
    std::string GetName() const override { return "start"; }
    MipSolution Solve(const MipModel& model, const MipLimits& limits,
                      const std::vector<double>& start) const override
    {
        // Each call overwrites what the last one left, so the members tell about the latest Solve
        // only.
        m_limits = limits;
        // The variables that are not integer are the slacks that let a row give way at a cost.
        // With an upper bound of 0 on each of them, no guideline can give way.
        m_bSlacksClosed = std::ranges::all_of(model.variables, [](const MipVariable& v)
                                              { return v.bInteger || v.dUpper == 0; });
        MipSolution solution;
        // Without a start the solution stays as default-constructed, which the planner must treat
        // as no plan.
        if (!start.empty())
            solution = {MipStatus::Feasible, start, 0};
        return solution;
    }

    // Mutable because Solve is const in the interface and the stub still has to record its
    // arguments.
    mutable MipLimits m_limits;
    mutable bool m_bSlacksClosed = false;
};

// Where the quick search finds a plan that meets every guideline, the solver branches from it
// among such plans only; where it finds none, the solver searches on its own.
TEST_F(BalancedDayPlannerTest, TheSolverStartsFromTheSearchsPlanWhereEveryGuidelineHolds)
{
    const CStartSolver solver;
    const CBalancedDayPlanner planner(solver, GetFoods(), m_woman);
    const DayPlan plan = planner.PlanDay(CTallyDoc(), {.nCalories = 2000, .nSeed = 3});
    ASSERT_TRUE(plan.bPlanned) << plan.problem;
    EXPECT_TRUE(solver.m_limits.bBranchOnly);
    EXPECT_TRUE(solver.m_bSlacksClosed);
    // The stub returned its start unchanged, so the day checked here is the quick search's own
    // plan, with no improvement by a solver.
    CTallyDoc day;
    ApplyDayPlan(plan, day);
    EXPECT_TRUE(CheckBalancedDay(day, 2000, m_woman, GetFoods()).failures.empty());

    // At 800 kcal the search has no start to offer, so the stub finds nothing and the day stays
    // unplanned. Both flags were true after the first call; reading false now also proves that
    // Solve was called again.
    EXPECT_FALSE(planner.PlanDay(CTallyDoc(), {.nCalories = 800, .nSeed = 3}).bPlanned);
    EXPECT_FALSE(solver.m_limits.bBranchOnly);
    EXPECT_FALSE(solver.m_bSlacksClosed);
}

TEST_F(BalancedDayPlannerTest, WhereGuidelinesCannotHoldTheReportNamesEachOneTheDayMisses)
{
    // 800 kcal hold neither the pyramid's fifteen servings at least nor a man's micronutrients.
    const DayPlan plan = Plan(CTallyDoc(), 800, 5, m_man);
    ASSERT_TRUE(plan.bPlanned) << plan.problem;
    CTallyDoc day;
    ApplyDayPlan(plan, day);
    const BalancedDayCheck check = CheckBalancedDay(day, 800, m_man, GetFoods());
    // Made a set so that the comparison ignores order and duplicates. Equality works both ways: a
    // missed guideline left out of the report fails, and so does a reported one that the day in
    // fact meets.
    const std::set<std::pair<PlanGuideline, int>> unmet(check.unmet.begin(), check.unmet.end());
    EXPECT_FALSE(unmet.empty());
    EXPECT_EQ(ListReported(plan), unmet);
    // The others give way before the energy does.
    EXPECT_FALSE(unmet.contains({PlanGuideline::Energy, 0}));
    for (const Relaxation& relaxation : plan.relaxations)
        EXPECT_FALSE(DescribeRelaxation(relaxation).empty());
}

TEST_F(BalancedDayPlannerTest, AKeptSaltyMealStaysAsItIsAndTheSodiumIsReported)
{
    CTallyDoc day;
    AppendSaltyBreakfast(day.GetMeal(0));
    day.GetMeal(0).Append(0, 0); // a cup of milk, amount 0 as logged
    // Copied before planning, since ApplyDayPlan writes into this same day and the entries must
    // come out equal, including the one with amount 0.
    const std::vector<CFood> kept = CopyMealEntries(day.GetMeal(0));
    const DayPlan plan = Plan(day, 2000, 3, m_man, true);
    ASSERT_TRUE(plan.bPlanned) << plan.problem;
    EXPECT_TRUE(plan.keptMeals[0]);
    ApplyDayPlan(plan, day);
    EXPECT_EQ(CopyMealEntries(day.GetMeal(0)), kept);

    const BalancedDayCheck check = CheckBalancedDay(day, 2000, m_man, GetFoods(), plan.keptMeals);
    EXPECT_EQ(ListReported(plan), std::set(check.unmet.begin(), check.unmet.end()))
        << DescribeFailures(check);
    // The kept breakfast alone exceeds 2,300 mg of sodium, so no choice for the other meals can
    // meet this guideline and the entry must be there.
    const auto sodium = std::ranges::find(plan.relaxations, PlanGuideline::Sodium,
                                          [](const Relaxation& r) { return r.guideline.guideline; });
    ASSERT_NE(sodium, plan.relaxations.end());
    // The figure covers the whole day, kept meal included, so it is computed after the plan has
    // been applied. The comparison is exact, with no tolerance.
    EXPECT_EQ(sodium->dFigure, ComputeDayNutrients(day)[NUTRIENT_SODIUM]);
    EXPECT_EQ(sodium->dBound, 2300);
}

TEST_F(BalancedDayPlannerTest, AWeekServesNoMainDishTwiceAndNoOtherFoodMoreThanTwice)
{
    const CBalancedDayPlanner planner(GetSolver(), GetFoods(), m_woman);
    // One call plans all seven days, as the limits on repeats hold across days; each day must
    // still pass the daily check by itself.
    const std::vector<DayPlan> week = planner.PlanDays(7, {.nCalories = 2000, .nSeed = 21});
    ASSERT_EQ(week.size(), 7u);
    // Counts entries, not amounts: a food listed in two meals of one day counts twice, while a
    // double portion in one entry counts once.
    std::map<FoodId, int> served;
    for (const DayPlan& plan : week)
    {
        ASSERT_TRUE(plan.bPlanned) << plan.problem;
        CTallyDoc day;
        ApplyDayPlan(plan, day);
        EXPECT_TRUE(CheckBalancedDay(day, 2000, m_woman, GetFoods()).failures.empty());
        for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
            for (const CFood& entry : CopyMealEntries(day.GetMeal(nMeal)))
                ++served[entry.GetId()];
    }
    for (const auto& [id, nTimes] : served)
    {
        const PlannerFood* pFood = checker::FindRole(id);
        ASSERT_NE(pFood, nullptr);
        // Tested before bEveryday, so a main dish is held to one appearance even if it carries
        // that flag. Everyday foods that are not mains may recur without limit.
        if (pFood->IsMain())
        {
            EXPECT_EQ(nTimes, 1) << GetFoodText(id);
        }
        else if (!pFood->bEveryday)
        {
            EXPECT_LE(nTimes, 2) << GetFoodText(id);
        }
    }
}
} // namespace
