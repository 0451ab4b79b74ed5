#include "BenchApplication.h"

#include "document/CTallyDoc.h"
#include "fooddb/FoodTable.h"
#include "support/TemporaryFolder.h"
#include "view/CFoodListBox.h"
#include "view/CTallyView.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>

#include <benchmark/benchmark.h>

#include <algorithm>

namespace
{
constexpr char kUserSettings[] = "[Caloric Need]\nAge=40\nWeight=180\nIdeal Weight=180\nActivity=5\nSex=0\n"
                                 "[NIP]\nF1=1800\nT1=2400\nF2=40\nT2=80\nF3=200\nT3=400\nF4=40\nT4=70\n"
                                 "F5=10\nT5=25\nF6=100\nT6=300\nF7=1000\nT7=2400\n";

// A maximised-size day view with a few foods in two meals, opened without the first-run dialogs.
struct OpenDay
{
    OpenDay()
    {
        for (const FoodId id : {0, 45, 578})
            day.GetMeal(0).Append(id, 0);
        day.GetMeal(4).Append(173, 184);
        day.GetMeal(4).Append(642, 100);
        view.resize(1024, 700);
        view.show();
    }

    QApplication& application = GetBenchApplication();
    ScopedSettingsFile settings{kUserSettings};
    CTallyDoc day;
    CTallyView view{&day, nullptr};
};

int GetLargestGroup()
{
    const auto ranges = GetFoodGroupRanges();
    const auto largest =
        std::max_element(ranges.begin(), ranges.end(),
                         [](const FoodGroupRange& a, const FoodGroupRange& b) { return a.count < b.count; });
    return static_cast<int>(largest - ranges.begin());
}

// Refills the food list with the largest group, lays it out and paints it.
void FillFoodListWithLargestGroup(benchmark::State& state)
{
    OpenDay open;
    auto* pGroups = open.view.findChild<QComboBox*>("groupList");
    auto* pFoods = open.view.findChild<CFoodListBox*>("foodList");
    pGroups->setCurrentIndex(GetLargestGroup());
    QImage image(pFoods->size(), QImage::Format_RGB32);
    for (auto _ : state)
    {
        open.view.ShowGroupFoods();
        pFoods->doItemsLayout();
        pFoods->render(&image);
    }
    state.counters["foods"] = pFoods->count();
}
BENCHMARK(FillFoodListWithLargestGroup)->Unit(benchmark::kMillisecond);

// A full repaint of the analysis pane into its backing image and onto the view.
void RepaintAnalysisPane(benchmark::State& state)
{
    OpenDay open;
    for (auto _ : state)
    {
        open.view.PaintAnalysisPane();
        open.view.repaint();
    }
}
BENCHMARK(RepaintAnalysisPane)->Unit(benchmark::kMillisecond);
} // namespace
