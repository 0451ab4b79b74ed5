#include "document/DayFile.h"
#include "fooddb/CFoodNameIndex.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "support/TemporaryFolder.h"

#include <benchmark/benchmark.h>

namespace
{
constexpr int kLargestDay = 32764;
constexpr int kPersonalFoods = 100000;

void FillDay(CTallyDoc& day, int nEntries)
{
    for (int i = 0; i < nEntries; ++i)
        day.GetMeal(i % MEAL_COUNT)
            .Append(static_cast<FoodId>(i % BUILTIN_FOOD_COUNT), static_cast<std::uint16_t>(i % 500));
}

void WriteLargestDay(benchmark::State& state)
{
    TemporaryFolder folder;
    CTallyDoc day;
    FillDay(day, kLargestDay);
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteDayFile(day, folder.PathOf("large.dmy")));
}
BENCHMARK(WriteLargestDay)->Unit(benchmark::kMillisecond);

void ReadLargestDay(benchmark::State& state)
{
    TemporaryFolder folder;
    CTallyDoc day;
    FillDay(day, kLargestDay);
    const std::string path = folder.PathOf("large.dmy");
    WriteDayFile(day, path);
    for (auto _ : state)
    {
        CTallyDoc loaded;
        benchmark::DoNotOptimize(ReadDayFile(loaded, path));
    }
}
BENCHMARK(ReadLargestDay)->Unit(benchmark::kMillisecond);

void ComputeDayTotals(benchmark::State& state)
{
    CTallyDoc day;
    FillDay(day, static_cast<int>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeDayNutrients(day));
}
BENCHMARK(ComputeDayTotals)->Arg(40)->Arg(kLargestDay)->Unit(benchmark::kMicrosecond);

std::string MakePersonalFoodFile(const TemporaryFolder& folder)
{
    std::string text;
    for (int i = 0; i < kPersonalFoods; ++i)
        text += "\"Home-made dish number " + std::to_string(i) + " [1 bowl]\",250,320,12,40,11,4,30,600,6\n";
    return folder.Write("userfood.txt", text);
}

// Each iteration is one command: one look at the file, then every name.
void ListAllPersonalFoodNames(benchmark::State& state)
{
    TemporaryFolder folder;
    OpenPersonalFoodDatabase(MakePersonalFoodFile(folder));
    for (auto _ : state)
    {
        GetPersonalFoodDatabase().BeginCommand();
        benchmark::DoNotOptimize(GetPersonalFoodDatabase().AllNames());
    }
    GetPersonalFoodDatabase().Close();
}
BENCHMARK(ListAllPersonalFoodNames)->Unit(benchmark::kMillisecond);

// The same listing one id at a time, as the name search and the food texts ask (the file's
// lines past id 65535 have no id).
void LookUpEveryPersonalFoodName(benchmark::State& state)
{
    TemporaryFolder folder;
    OpenPersonalFoodDatabase(MakePersonalFoodFile(folder));
    for (auto _ : state)
    {
        GetPersonalFoodDatabase().BeginCommand();
        for (int k = 0; k < PersonalFoodCount(); ++k)
            benchmark::DoNotOptimize(PersonalFoodName(static_cast<FoodId>(BUILTIN_FOOD_COUNT + k)));
    }
    GetPersonalFoodDatabase().Close();
}
BENCHMARK(LookUpEveryPersonalFoodName)->Unit(benchmark::kMillisecond);

// The totals of the largest day made of personal foods, as opening such a day computes them.
void ComputePersonalDayTotals(benchmark::State& state)
{
    TemporaryFolder folder;
    OpenPersonalFoodDatabase(MakePersonalFoodFile(folder));
    CTallyDoc day;
    for (int i = 0; i < kLargestDay; ++i)
        day.GetMeal(i % MEAL_COUNT).Append(static_cast<FoodId>(BUILTIN_FOOD_COUNT + i), 100);
    for (auto _ : state)
    {
        GetPersonalFoodDatabase().BeginCommand();
        benchmark::DoNotOptimize(ComputeDayNutrients(day));
    }
    GetPersonalFoodDatabase().Close();
}
BENCHMARK(ComputePersonalDayTotals)->Unit(benchmark::kMillisecond);

// A global name search over the 643 built-in foods and the personal foods of the 100,000-line file
// (the 64,893 that have ids), collecting the hits: a word in a few names, one in every tenth, and
// the negation that lists nearly all foods. Each iteration is one command.
void SearchAllFoodsByName(benchmark::State& state)
{
    const std::array<const char*, 3> searchTexts = {"MILK", "number 4", "!milk"};
    TemporaryFolder folder;
    OpenPersonalFoodDatabase(MakePersonalFoodFile(folder));
    const FoodSearchPattern pattern =
        *MakeFoodSearchPattern(searchTexts.at(static_cast<std::size_t>(state.range(0))));
    std::size_t nHits = 0;
    for (auto _ : state)
    {
        GetPersonalFoodDatabase().BeginCommand();
        std::vector<FoodId> hits;
        GetFoodNameIndex().Search(pattern, [&hits](FoodId id) { hits.push_back(id); });
        nHits = hits.size();
    }
    state.SetLabel(searchTexts.at(static_cast<std::size_t>(state.range(0))));
    state.counters["hits"] = static_cast<double>(nHits);
    GetPersonalFoodDatabase().Close();
}
BENCHMARK(SearchAllFoodsByName)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// The index made anew, as the first search after an edit of the personal food file makes it.
void IndexAllFoodNames(benchmark::State& state)
{
    TemporaryFolder folder;
    OpenPersonalFoodDatabase(MakePersonalFoodFile(folder));
    for (auto _ : state)
    {
        CFoodNameIndex index;
        index.Refresh(GetPersonalFoodDatabase());
        benchmark::DoNotOptimize(index);
    }
    GetPersonalFoodDatabase().Close();
}
BENCHMARK(IndexAllFoodNames)->Unit(benchmark::kMillisecond);
} // namespace
