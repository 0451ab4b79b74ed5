#include "fooddb/UsdaFoodTable.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace
{
const std::string& GetUsdaCsv()
{
    static const std::string csv = ReadFileBytes(USDA_TABLE_FILE);
    return csv;
}

const CUsdaFoodTable& GetUsdaTable()
{
    static const CUsdaFoodTable table = []
    {
        CUsdaFoodTable loaded;
        loaded.Load(GetUsdaCsv());
        return loaded;
    }();
    return table;
}

// Reading the 8,858 foods from the CSV text, as the program does on the first use of the table.
void LoadUsdaTable(benchmark::State& state)
{
    for (auto _ : state)
    {
        CUsdaFoodTable table;
        benchmark::DoNotOptimize(table.Load(GetUsdaCsv()));
    }
}
BENCHMARK(LoadUsdaTable)->Unit(benchmark::kMillisecond);

// One keystroke's filtering: a one-letter query matches most foods and has the most to rank.
void FilterUsdaTable(benchmark::State& state, const char* query)
{
    std::size_t found = 0;
    for (auto _ : state)
        found = GetUsdaTable().Filter(query).size();
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK_CAPTURE(FilterUsdaTable, m, "m")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FilterUsdaTable, milk, "milk")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(FilterUsdaTable, milk_reduced_fat, "milk reduced fat")->Unit(benchmark::kMillisecond);
} // namespace
