#include "fooddb/PersonalFoodDatabase.h"
#include "nutrients/DayNutrients.h"
#include "nutrients/FoodRanking.h"
#include "nutrients/qt/NutrientAsset.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

#include <malloc.h>

namespace
{
constexpr int kEntriesPerDay = 100;
constexpr int kPersonalFoods = 20;

std::size_t AllocatedBytes()
{
    return mallinfo2().uordblks;
}

// The first use of the table in a run: its compressed data read from the program and parsed, with
// the heap the loaded table holds (bytes) and what it counts itself (table_bytes).
void ReadNutrientTableFromProgram(benchmark::State& state)
{
    for (auto _ : state)
    {
        const std::size_t before = AllocatedBytes();
        const CNutrientTable table = ReadNutrientTable();
        state.PauseTiming();
        state.counters["foods"] = table.Count();
        state.counters["bytes"] = static_cast<double>(AllocatedBytes() - before);
        state.counters["table_bytes"] = static_cast<double>(table.GetMemoryBytes());
        state.ResumeTiming();
    }
}
BENCHMARK(ReadNutrientTableFromProgram)->Unit(benchmark::kMillisecond);

// Every USDA food ranked by its iron, per 100 g and per 100 kcal.
void RankUsdaFoodsByIron(benchmark::State& state)
{
    const auto basis = static_cast<RankingBasis>(state.range(0));
    const CNutrientTable& table = GetNutrientTable();
    std::size_t ranked = 0;
    for (auto _ : state)
        ranked = RankUsdaFoods(table, TRACKED_IRON, basis).size();
    state.counters["ranked"] = static_cast<double>(ranked);
}
BENCHMARK(RankUsdaFoodsByIron)
    ->ArgName("per_100_kcal")
    ->Arg(static_cast<int>(RankingBasis::Per100Grams))
    ->Arg(static_cast<int>(RankingBasis::Per100Kilocalories))
    ->Unit(benchmark::kMillisecond);

// A day of 100 entries: built-in foods from every group and personal foods made from USDA foods,
// each with a record beside userfood.txt. What a view recomputes for every edit or selection.
void ComputeTrackedNutrientsOfBigDay(benchmark::State& state)
{
    TemporaryFolder folder;
    std::string foods;
    std::string records;
    for (int i = 0; i < kPersonalFoods; ++i)
    {
        const std::string line = "\"USDA food " + std::to_string(i) + " [1 cup]\",244,122,8,12,5,3,20,115,2";
        foods += line + "\n";
        records += line + "\tusda 1 " + std::to_string(1001 + i).insert(0, 1, '0') + ":244\n";
    }
    OpenPersonalFoodDatabase(folder.Write("userfood.txt", foods));
    folder.Write("userfood.sources", records);

    CTallyDoc day;
    for (int i = 0; i < kEntriesPerDay; ++i)
    {
        const bool bPersonal = i % (kEntriesPerDay / kPersonalFoods) == 0;
        const auto id =
            static_cast<FoodId>(bPersonal ? BUILTIN_FOOD_COUNT + i / (kEntriesPerDay / kPersonalFoods)
                                          : i * 6 % BUILTIN_FOOD_COUNT);
        day.GetMeal(i % MEAL_COUNT).Append(id, static_cast<std::uint16_t>(50 + i));
    }
    GetNutrientTable();
    double known = 0;
    for (auto _ : state)
    {
        const DayNutrients nutrients = ComputeDayNutrients(day, GetFoodNutrients());
        known = nutrients.totals.GetKnownFoodEnergyShare().value_or(0);
    }
    state.counters["known_share"] = known;
    GetPersonalFoodDatabase().Close();
}
BENCHMARK(ComputeTrackedNutrientsOfBigDay)->Unit(benchmark::kMillisecond);
} // namespace
