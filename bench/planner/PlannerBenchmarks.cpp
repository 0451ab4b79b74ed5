#include "support/BalancedDayChecker.h"
#include "support/SaltyBreakfast.h"

#include "calculators/PersonFacts.h"
#include "menugen/CDayMealEditor.h"
#include "menugen/CMenuGenerator.h"
#include "menugen/MenuRandom.h"
#include "nutrients/qt/NutrientAsset.h"
#include "planner/BalancedDayPlanner.h"
#include "planner/MipSolverModule.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>

namespace
{
// Days per level: LIPOTRAK_PLANNER_SEEDS, 20 unless set (a full survey: 1000).
int GetSeedCount()
{
    const char* pszSeeds = std::getenv("LIPOTRAK_PLANNER_SEEDS");
    return pszSeeds != nullptr ? std::max(1, std::atoi(pszSeeds)) : 20;
}
constexpr std::size_t DISTINCT_FOOD_DAYS = 100;
constexpr int ADULT_AGE = 40;
constexpr std::array<TrackedNutrient, 7> MICRONUTRIENTS = {
    TRACKED_CALCIUM,   TRACKED_IRON,      TRACKED_MAGNESIUM, TRACKED_POTASSIUM,
    TRACKED_VITAMIN_A, TRACKED_VITAMIN_C, TRACKED_FOLATE};

const IMipSolver& GetSolver()
{
    std::string error;
    const IMipSolver* pSolver = GetMipSolver(error);
    if (pSolver == nullptr)
        std::abort();
    return *pSolver;
}

// What a maker of days gives at a level, measured by the tests' checker of balanced days.
struct DaySurvey
{
    int nDays = 0;
    int nBalanced = 0;
    double dSeconds = 0;
    std::array<double, PYRAMID_GROUP_COUNT> servings{};
    double dSodium = 0, dCholesterol = 0, dSaturatedShare = 0, dFibre = 0;
    std::array<double, MICRONUTRIENTS.size()> intakePercent{};
    std::set<FoodId> distinctFoods;

    void Add(const CTallyDoc& day, int nCalories, const ReferenceIntakes& intakes,
             const CFoodNutrients& foods)
    {
        ++nDays;
        nBalanced += CheckBalancedDay(day, nCalories, intakes, foods).failures.empty();
        const PyramidServings dayServings = ComputeDayPyramidServings(day);
        for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
            servings[static_cast<std::size_t>(g)] += dayServings[g];
        const NutrientVector nutrients = ComputeDayNutrients(day);
        dSodium += nutrients[NUTRIENT_SODIUM];
        dCholesterol += nutrients[NUTRIENT_CHOLESTEROL];
        dSaturatedShare +=
            900.0 * nutrients[NUTRIENT_SATURATED_FAT] / std::max(1, nutrients[NUTRIENT_ENERGY]);
        const NutrientTotals tracked = ComputeDayNutrients(day, foods).totals;
        dFibre += tracked.Get(TRACKED_FIBRE).value_or(0);
        for (std::size_t i = 0; i < MICRONUTRIENTS.size(); ++i)
            intakePercent[i] +=
                100 * tracked.Get(MICRONUTRIENTS[i]).value_or(0) / intakes.Get(MICRONUTRIENTS[i])->dAmount;
        if (static_cast<std::size_t>(nDays) <= DISTINCT_FOOD_DAYS)
            for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
                for (const CFood& entry : CopyMealEntries(day.GetMeal(nMeal)))
                    distinctFoods.insert(entry.GetId());
    }

    void Report(benchmark::State& state) const
    {
        const double n = std::max(1, nDays);
        state.counters["balanced_%"] = 100.0 * nBalanced / n;
        state.counters["ms_per_day"] = 1000 * dSeconds / n;
        const char* const names[PYRAMID_GROUP_COUNT] = {"fats_sweets", "milk",  "meat",
                                                        "vegetable",   "fruit", "bread"};
        for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
            state.counters[names[g]] = servings[static_cast<std::size_t>(g)] / n;
        state.counters["sodium_mg"] = dSodium / n;
        state.counters["cholesterol_mg"] = dCholesterol / n;
        state.counters["satfat_%"] = dSaturatedShare / n;
        state.counters["fibre_g"] = dFibre / n;
        for (std::size_t i = 0; i < MICRONUTRIENTS.size(); ++i)
            state.counters[std::string(GetTrackedNutrientInfo(MICRONUTRIENTS[i]).key) + "_%"] =
                intakePercent[i] / n;
        state.counters["distinct_foods"] = static_cast<double>(distinctFoods.size());
    }
};

// The levels the surveys compare the planner and the menu generator at, one run each.
void SurveyTheFourLevels(benchmark::internal::Benchmark* pBenchmark)
{
    pBenchmark->ArgName("kcal")->Arg(1600)->Arg(2000)->Arg(2400)->Arg(2800)->Iterations(1)->Unit(
        benchmark::kSecond);
}

// Days of each seed at the level from the maker, timed.
template <class MakeDay> DaySurvey SurveyDays(int nCalories, MakeDay makeDay)
{
    const CFoodNutrients foods = GetFoodNutrients();
    const ReferenceIntakes intakes = GetReferenceIntakes(ADULT_AGE, PERSON_MALE);
    DaySurvey survey;
    for (int nSeed = 1; nSeed <= GetSeedCount(); ++nSeed)
    {
        CTallyDoc day;
        const auto start = std::chrono::steady_clock::now();
        makeDay(day, static_cast<std::uint32_t>(nSeed), foods, intakes);
        survey.dSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        survey.Add(day, nCalories, intakes, foods);
    }
    return survey;
}

// The planner's days at a level: the share meeting every guideline, the mean figures, the distinct
// foods over the first 100 days and the time per day.
void PlanBalancedDays(benchmark::State& state)
{
    const int nCalories = static_cast<int>(state.range(0));
    DaySurvey survey;
    for (auto _ : state)
        survey =
            SurveyDays(nCalories,
                       [&](CTallyDoc& day, std::uint32_t nSeed, const CFoodNutrients& foods,
                           const ReferenceIntakes& intakes)
                       {
                           const CBalancedDayPlanner planner(GetSolver(), foods, intakes);
                           ApplyDayPlan(planner.PlanDay(day, {.nCalories = nCalories, .nSeed = nSeed}), day);
                       });
    survey.Report(state);
}
BENCHMARK(PlanBalancedDays)->Apply(SurveyTheFourLevels);

// Days whose guidelines cannot all hold, planned around the breakfast the day holds (kept): the
// time per day, the guidelines the days miss per day, and how far they miss them, weighed as the
// order they give way in weighs them (a hundredfold per step, per whole bound).
template <class MakeBreakfast> void SurveyRelaxedDays(benchmark::State& state, MakeBreakfast makeBreakfast)
{
    const int nCalories = static_cast<int>(state.range(0));
    const CFoodNutrients foods = GetFoodNutrients();
    const ReferenceIntakes intakes = GetReferenceIntakes(ADULT_AGE, PERSON_MALE);
    const CBalancedDayPlanner planner(GetSolver(), foods, intakes);
    double dSeconds = 0, dRelaxed = 0, dWeight = 0;
    for (auto _ : state)
        for (int nSeed = 1; nSeed <= GetSeedCount(); ++nSeed)
        {
            CTallyDoc day;
            makeBreakfast(day.GetMeal(0));
            const auto start = std::chrono::steady_clock::now();
            const DayPlan plan = planner.PlanDay(day, {.nCalories = nCalories,
                                                       .nSeed = static_cast<std::uint32_t>(nSeed),
                                                       .bKeepLoggedMeals = true});
            dSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
            dRelaxed += static_cast<double>(plan.relaxations.size());
            for (const Relaxation& relaxation : plan.relaxations)
                dWeight += std::pow(100, GetRelaxationStep(relaxation.guideline.guideline)) *
                           std::abs(relaxation.dFigure - relaxation.dBound) /
                           std::max(1.0, std::abs(relaxation.dBound));
        }
    const double n = static_cast<double>(state.iterations()) * GetSeedCount();
    state.counters["ms_per_day"] = 1000 * dSeconds / n;
    state.counters["relaxed"] = dRelaxed / n;
    state.counters["relaxation_weight"] = dWeight / n;
}

// 800 kcal for a man: his micronutrients and the pyramid's fifteen servings do not fit.
void PlanRelaxedDays(benchmark::State& state)
{
    SurveyRelaxedDays(state, [](CMeal&) {});
}
BENCHMARK(PlanRelaxedDays)->ArgName("kcal")->Arg(800)->Iterations(1)->Unit(benchmark::kSecond);

// A kept breakfast of ham and pickles, whose sodium alone passes the day's limit.
void PlanAroundSaltyBreakfast(benchmark::State& state)
{
    SurveyRelaxedDays(state,
                      [](CMeal& breakfast)
                      {
                          AppendSaltyBreakfast(breakfast);
                          breakfast.Append(0, 0); // a cup of milk, amount 0 as logged
                      });
}
BENCHMARK(PlanAroundSaltyBreakfast)->ArgName("kcal")->Arg(2000)->Iterations(1)->Unit(benchmark::kSecond);

// The same figures for the menu generator's days ("Culino, Prepare Menu!").
void PrepareGeneratedMenus(benchmark::State& state)
{
    const int nCalories = static_cast<int>(state.range(0));
    DaySurvey survey;
    for (auto _ : state)
        survey = SurveyDays(
            nCalories,
            [&](CTallyDoc& day, std::uint32_t nSeed, const CFoodNutrients&, const ReferenceIntakes&)
            {
                SeedMenuRandom(static_cast<std::uint16_t>(nSeed));
                CDayMealEditor editor(day);
                PrepareMenu(editor, nCalories);
            });
    survey.Report(state);
}
BENCHMARK(PrepareGeneratedMenus)->Apply(SurveyTheFourLevels);

// A week planned at 2,000 kcal, day after day with the variety rule.
void PlanBalancedWeek(benchmark::State& state)
{
    const CFoodNutrients foods = GetFoodNutrients();
    const ReferenceIntakes intakes = GetReferenceIntakes(ADULT_AGE, PERSON_MALE);
    const CBalancedDayPlanner planner(GetSolver(), foods, intakes);
    std::uint32_t nSeed = 1;
    for (auto _ : state)
        benchmark::DoNotOptimize(planner.PlanDays(7, {.nCalories = 2000, .nSeed = nSeed++}));
}
BENCHMARK(PlanBalancedWeek)->Iterations(3)->Unit(benchmark::kMillisecond);
} // namespace
