#include "support/MenuSurvey.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int kSurveyRuns = 10000;

// The generator's distribution at a calorie level over 10,000 seeds (one iteration): the share of
// days within T - 10 .. T + 20 kcal, the lowest and highest offset from T, the mean servings per
// pyramid group, the share of days whose lunch serves bread or a roll with a burger on a bun, and
// the time per run.
void GenerateMenuDistribution(benchmark::State& state)
{
    const int nLevel = static_cast<int>(state.range(0));
    MenuSurvey survey;
    for (auto _ : state)
        survey = SurveyMenus(nLevel, kSurveyRuns);
    state.counters["in_band_%"] = 100.0 * survey.GetShareInBand();
    state.counters["lowest"] = survey.nLowestOffset;
    state.counters["highest"] = survey.nHighestOffset;
    state.counters["burger_bread_%"] = 100.0 * survey.GetShareOfBurgerWithBread();
    const char* const names[PYRAMID_GROUP_COUNT] = {"fats_sweets", "milk",  "meat",
                                                    "vegetable",   "fruit", "bread"};
    for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
        state.counters[names[g]] = survey.meanServings[static_cast<std::size_t>(g)];
    state.counters["per_run"] = benchmark::Counter(static_cast<double>(kSurveyRuns) * state.iterations(),
                                                   benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(GenerateMenuDistribution)
    ->ArgName("kcal")
    ->Arg(1200)
    ->Arg(1600)
    ->Arg(2000)
    ->Arg(2400)
    ->Arg(2800)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
} // namespace
