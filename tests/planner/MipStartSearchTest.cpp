#include "nutrients/NutrientTableTestSupport.h"
#include "support/SaltyBreakfast.h"

#include "calculators/PersonFacts.h"
#include "planner/MipStartSearch.h"
#include "planner/PlanModel.h"

#include <gtest/gtest.h>

namespace
{
// One of three choices (a row of choices); a value of at least the minimum, which may give way
// at a cost of 100 a unit.
MipModel MakeOneOfThree(double dMinimum)
{
    MipModel model;
    const int a = model.AddVariable({0, 1, 0.3, true});
    const int b = model.AddVariable({0, 1, 0.1, true});
    const int c = model.AddVariable({0, 1, 0.2, true});
    const int slack = model.AddVariable({0, MIP_INFINITY, 100, false});
    model.AddConstraint({{{a, 1}, {b, 1}, {c, 1}}, 1, 1});
    model.AddConstraint({{{a, 7}, {b, 2}, {c, 5}, {slack, 1}}, dMinimum, MIP_INFINITY});
    return model;
}

// Every row holds with the values, the slacks at 0.
::testing::AssertionResult MeetsEveryRow(const MipModel& model, const std::vector<double>& values)
{
    for (std::size_t v = 0; v < model.variables.size(); ++v)
        if (model.variables[v].bInteger ? values[v] != 0 && values[v] != 1 : values[v] != 0)
            return ::testing::AssertionFailure() << "variable " << v << " is " << values[v];
    for (std::size_t r = 0; r < model.constraints.size(); ++r)
    {
        double dActivity = 0;
        for (const MipTerm& term : model.constraints[r].terms)
            dActivity += term.dCoefficient * values[static_cast<std::size_t>(term.nVariable)];
        const double dTolerance = 1e-6 * std::max(1.0, std::abs(dActivity));
        if (dActivity < model.constraints[r].dLower - dTolerance ||
            dActivity > model.constraints[r].dUpper + dTolerance)
            return ::testing::AssertionFailure() << "row " << r << " at " << dActivity;
    }
    return ::testing::AssertionSuccess();
}

TEST(MipStartSearch, FindsTheCheapestChoiceThatMeetsEveryRow)
{
    const MipModel model = MakeOneOfThree(5);
    const std::optional<std::vector<double>> values = SearchSolutionWithoutSlack(model, {});
    ASSERT_TRUE(values);
    EXPECT_EQ(*values, (std::vector<double>{0, 0, 1, 0}));
}

TEST(MipStartSearch, FindsNothingWhereARowCanOnlyHoldWithSlack)
{
    EXPECT_FALSE(SearchSolutionWithoutSlack(MakeOneOfThree(8), {}));
}

// A row out of reach of every choice: a minimum above the positive coefficients' sum (7 + 2 + 5),
// a maximum below the negative ones' (-1 - 2); one-of-three rows the choices cannot all meet still
// count as in reach.
TEST(MipStartSearch, TellsARowThatNoChoicesCanHold)
{
    const auto withMaximum = [](double dMaximum)
    {
        MipModel model;
        const int a = model.AddVariable({0, 1, 0, true});
        const int b = model.AddVariable({0, 1, 0, true});
        const int slack = model.AddVariable({0, MIP_INFINITY, 100, false});
        model.AddConstraint({{{a, -1}, {b, -2}, {slack, -1}}, -MIP_INFINITY, dMaximum});
        return model;
    };
    const struct
    {
        MipModel model;
        bool bCanHold;
    } cases[] = {
        {MakeOneOfThree(8), true}, {MakeOneOfThree(14), true},  {MakeOneOfThree(14.01), false},
        {withMaximum(-3), true},   {withMaximum(-3.01), false},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
    {
        EXPECT_EQ(CanEveryRowHold(cases[i].model), cases[i].bCanHold) << "case " << i;
        if (!cases[i].bCanHold)
        {
            EXPECT_FALSE(SearchSolutionWithoutSlack(cases[i].model, {})) << "case " << i;
        }
    }
}

// Around a kept breakfast whose sodium alone passes the day's 2,300 mg the planner's programme has a
// row no choices can hold; around an empty day it has none.
TEST(MipStartSearch, TellsTheSodiumOfAKeptSaltyMealOutOfReach)
{
    CPersonalFoodSources sources;
    const CFoodNutrients foods(GetRepositoryNutrientTable(), sources);
    const std::vector<PlanFood> planFoods = CollectBuiltinPlanFoods(foods);
    const ReferenceIntakes man = GetReferenceIntakes(40, PERSON_MALE);
    CTallyDoc salty;
    AppendSaltyBreakfast(salty.GetMeal(0));
    ASSERT_GT(ComputeDayNutrients(salty)[NUTRIENT_SODIUM], 2300);
    const auto programme = [&](const CTallyDoc& kept, bool bKeepBreakfast)
    {
        PlanModelInput input;
        input.pFoods = &planFoods;
        input.keptMeals[0] = bKeepBreakfast;
        input.guidelines = GetDayGuidelines(2000, man, input.keptMeals);
        input.nCalories = 2000;
        input.keptFigures = ComputeBalanceFigures(kept, foods);
        input.nSeed = 1;
        return BuildPlanModel(input).programme;
    };
    EXPECT_FALSE(CanEveryRowHold(programme(salty, true)));
    EXPECT_TRUE(CanEveryRowHold(programme(CTallyDoc(), false)));
}

// The planner's programmes at each level, for a few seeds, with their dead ends on the way.
TEST(MipStartSearch, MeetsEveryRowOfThePlannersProgrammes)
{
    CPersonalFoodSources sources;
    const CFoodNutrients foods(GetRepositoryNutrientTable(), sources);
    const std::vector<PlanFood> planFoods = CollectBuiltinPlanFoods(foods);
    const ReferenceIntakes woman = GetReferenceIntakes(40, PERSON_FEMALE);
    for (const std::int32_t nCalories : {1600, 2000, 2400, 2800})
        for (const std::uint32_t nSeed : {1u, 2u})
        {
            PlanModelInput input;
            input.pFoods = &planFoods;
            input.guidelines = GetDayGuidelines(nCalories, woman, {});
            input.nCalories = nCalories;
            input.nSeed = nSeed;
            const MipModel programme = BuildPlanModel(input).programme;
            const std::optional<std::vector<double>> values = SearchSolutionWithoutSlack(programme, {});
            ASSERT_TRUE(values) << nCalories << " kcal, seed " << nSeed;
            EXPECT_TRUE(MeetsEveryRow(programme, *values)) << nCalories << " kcal, seed " << nSeed;
        }
}
} // namespace
