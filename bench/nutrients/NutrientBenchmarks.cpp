#include "BenchApplication.h"
#include "BenchSettings.h"

#include "fooddb/PersonalFoodDatabase.h"
#include "nutrients/DayNutrients.h"
#include "nutrients/FoodRanking.h"
#include "nutrients/qt/CNutrientDetailsDock.h"
#include "nutrients/qt/NutrientAsset.h"
#include "support/TemporaryFolder.h"
#include "view/qt/CFoodListBox.h"
#include "view/qt/CTallyView.h"

#include <QItemSelectionModel>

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
// each with a record beside userfood.txt.
struct BigDay
{
    BigDay()
    {
        std::string foods;
        std::string records;
        for (int i = 0; i < kPersonalFoods; ++i)
        {
            const std::string line =
                "\"USDA food " + std::to_string(i) + " [1 cup]\",244,122,8,12,5,3,20,115,2";
            foods += line + "\n";
            records += line + "\tusda 1 " + std::to_string(1001 + i).insert(0, 1, '0') + ":244\n";
        }
        OpenPersonalFoodDatabase(folder.Write("userfood.txt", foods));
        folder.Write("userfood.sources", records);
        for (int i = 0; i < kEntriesPerDay; ++i)
        {
            const bool bPersonal = i % (kEntriesPerDay / kPersonalFoods) == 0;
            const auto id =
                static_cast<FoodId>(bPersonal ? BUILTIN_FOOD_COUNT + i / (kEntriesPerDay / kPersonalFoods)
                                              : i * 6 % BUILTIN_FOOD_COUNT);
            day.GetMeal(i % MEAL_COUNT).Append(id, static_cast<std::uint16_t>(50 + i));
        }
        GetNutrientTable();
    }
    ~BigDay() { GetPersonalFoodDatabase().Close(); }

    TemporaryFolder folder;
    CTallyDoc day;
};

// What a window of the tracked nutrients recomputes for every edit or selection.
void ComputeTrackedNutrientsOfBigDay(benchmark::State& state)
{
    const BigDay big;
    double known = 0;
    for (auto _ : state)
    {
        const DayNutrients nutrients = ComputeDayNutrients(big.day, GetFoodNutrients());
        known = nutrients.totals.GetKnownFoodEnergyShare().value_or(0);
    }
    state.counters["known_share"] = known;
}
BENCHMARK(ComputeTrackedNutrientsOfBigDay)->Unit(benchmark::kMillisecond);

// "Foods Richest in...": the built-in foods, the personal foods and every USDA food ranked by iron
// per 100 kcal.
void RankAllFoodsByIron(benchmark::State& state)
{
    const BigDay big;
    std::size_t ranked = 0;
    for (auto _ : state)
        ranked = RankAllFoods(GetFoodNutrients(), GetNutrientTable(), kPersonalFoods, TRACKED_IRON,
                              RankingBasis::Per100Kilocalories)
                     .size();
    state.counters["ranked"] = static_cast<double>(ranked);
}
BENCHMARK(RankAllFoodsByIron)->Unit(benchmark::kMillisecond);

// The big day in its window with "Nutrient Details" beside it, both shown.
struct BigDayWithDetails : BigDay
{
    BigDayWithDetails()
    {
        view.resize(1024, 700);
        view.show();
        dock.resize(440, 700);
        dock.show();
        dock.Follow(&view);
        pEntries = view.findChild<CFoodListBox*>("mealEntryList");
        QCoreApplication::processEvents();
    }

    QApplication& application = GetBenchApplication();
    ScopedSettingsFile settings{kConfirmedUserSettings};
    CTallyView view{&day, nullptr};
    CNutrientDetailsDock dock{nullptr};
    CFoodListBox* pEntries = nullptr;
};

// The user selects another entry of a meal of the big day: the window shows it, the dock its
// food, meal and day, each up to its next paint. With the dock hidden, the window alone.
void SelectEntryBesideNutrientDetails(benchmark::State& state)
{
    BigDayWithDetails open;
    open.dock.setVisible(state.range(0) != 0);
    int nEntry = 0;
    for (auto _ : state)
    {
        nEntry = 1 - nEntry;
        open.pEntries->selectionModel()->select(open.pEntries->model()->index(nEntry, 0),
                                                QItemSelectionModel::ClearAndSelect);
        QCoreApplication::processEvents();
        open.view.repaint();
        open.dock.repaint();
    }
    state.counters["entries"] = kEntriesPerDay;
}
BENCHMARK(SelectEntryBesideNutrientDetails)
    ->ArgName("dock_shown")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond);

// The dock's own part of a selection: the day's nutrients computed again and the table painted.
void UpdateNutrientDetails(benchmark::State& state)
{
    BigDayWithDetails open;
    for (auto _ : state)
    {
        open.dock.OnWindowChanged();
        open.dock.repaint();
    }
}
BENCHMARK(UpdateNutrientDetails)->Unit(benchmark::kMillisecond);
} // namespace
