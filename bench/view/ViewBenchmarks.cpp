#include "BenchApplication.h"
#include "BenchSettings.h"

#include "document/CTallyDoc.h"
#include "document/DayFile.h"
#include "fooddb/FoodTable.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "gui/CommandIds.h"
#include "support/TemporaryFolder.h"
#include "view/ViewState.h"
#include "view/qt/CFoodListBox.h"
#include "view/qt/CTallyView.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>

#include <benchmark/benchmark.h>

#include <malloc.h>

#include <algorithm>
#include <array>
#include <memory>

namespace
{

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
    ScopedSettingsFile settings{kConfirmedUserSettings};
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
        open.view.GetFoodBrowser().ShowGroupFoods();
        pFoods->doItemsLayout();
        pFoods->render(&image);
    }
    state.counters["foods"] = pFoods->count();
}
BENCHMARK(FillFoodListWithLargestGroup)->Unit(benchmark::kMillisecond);

constexpr int kBigMeal = 32000;
constexpr int kLargestDay = 32764;
constexpr int kPersonalFoodLines = 100000;

// What the event loop does after a command before the user sees it: the delayed layouts, then a
// paint of the whole view.
void PaintNow(QWidget& widget)
{
    QCoreApplication::processEvents();
    widget.repaint();
}

// Runs the event loop until the list has measured every line.
void MeasureAllLines(CFoodListBox& list)
{
    while (list.CountUnmeasuredLines() > 0)
        QCoreApplication::processEvents();
}

std::size_t AllocatedBytes()
{
    return mallinfo2().uordblks;
}

// "I Eat" with a meal of 32,000 entries on screen: the new line goes in, is selected and shown.
void EatIntoBigMeal(benchmark::State& state)
{
    OpenDay open;
    for (int i = 0; i < kBigMeal; ++i)
        open.day.GetMeal(0).Append(static_cast<FoodId>(i % BUILTIN_FOOD_COUNT), 100);
    open.view.GetMealPanel().ShowMealEntries();
    auto* pEntries = open.view.findChild<CFoodListBox*>("mealEntryList");
    PaintNow(open.view);
    MeasureAllLines(*pEntries);
    for (auto _ : state)
    {
        open.view.GetFoodBrowser().AddSelectedFoodToMeal();
        PaintNow(open.view);
        state.PauseTiming();
        open.view.GetMealPanel().DeleteMealEntry();
        PaintNow(open.view);
        state.ResumeTiming();
    }
    state.counters["entries"] = pEntries->model()->rowCount();
}
BENCHMARK(EatIntoBigMeal)->Unit(benchmark::kMillisecond);

// The bytes of the largest day a file can hold, all of it in the first meal, the one shown first.
std::string MakeLargestDayFile()
{
    CTallyDoc day;
    for (int i = 0; i < kLargestDay; ++i)
        day.GetMeal(0).Append(static_cast<FoodId>(i % BUILTIN_FOOD_COUNT),
                              static_cast<std::uint16_t>(1 + i % 500));
    return StoreDay(day);
}

// Loading the largest day and showing it in a new view up to its first paint.
void OpenLargestDay(benchmark::State& state)
{
    GetBenchApplication();
    ScopedSettingsFile settings{kConfirmedUserSettings};
    const std::string bytes = MakeLargestDayFile();
    for (auto _ : state)
    {
        auto pDay = std::make_unique<CTallyDoc>();
        LoadDay(*pDay, bytes);
        auto pView = std::make_unique<CTallyView>(pDay.get(), nullptr);
        pView->resize(1024, 700);
        pView->show();
        PaintNow(*pView);
        state.PauseTiming();
        MeasureAllLines(*pView->findChild<CFoodListBox*>("mealEntryList"));
        pView.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(OpenLargestDay)->Unit(benchmark::kMillisecond);

// A personal food file of 100,000 lines, of which the first 64,893 have ids, with names of the
// lengths people give them: some fit a list line, some wrap.
std::string MakePersonalFoodFile(const TemporaryFolder& folder)
{
    const std::array<std::string, 4> endings = {
        " [1 bowl]", ", with rice [1 plate]",
        ", baked with cheese, tomatoes, onions and a little garlic [1 piece]",
        ", grandmother's recipe with carrots, celery, leeks, potatoes, barley and smoked pork [1 cup]"};
    std::string text;
    for (int i = 0; i < kPersonalFoodLines; ++i)
        text += "\"Home-made dish " + std::to_string(i) + endings[i % endings.size()] +
                "\",250,320,12,40,11,4,30,600,6\n";
    return folder.Write("userfood.txt", text);
}

// "&Personal Food Database" with the 100,000-line file in a new view, up to the list's first paint
// (measured:0) or until the list has measured all its lines while idle (measured:1), then with the
// memory that the list takes for its lines.
void ShowPersonalFoodList(benchmark::State& state)
{
    const bool bMeasureAll = state.range(0) != 0;
    TemporaryFolder folder;
    OpenPersonalFoodDatabase(MakePersonalFoodFile(folder));
    for (auto _ : state)
    {
        state.PauseTiming();
        auto pOpen = std::make_unique<OpenDay>();
        CFoodListBox& foods = *pOpen->view.findChild<CFoodListBox*>("foodList");
        PaintNow(pOpen->view);
        const std::size_t before = AllocatedBytes();
        state.ResumeTiming();
        pOpen->view.HandleCommand(ID_PERSONAL_FOODS);
        PaintNow(pOpen->view);
        if (bMeasureAll)
            MeasureAllLines(foods);
        state.PauseTiming();
        state.counters["foods"] = foods.count();
        if (bMeasureAll)
            state.counters["bytes_per_food"] = static_cast<double>(AllocatedBytes() - before) / foods.count();
        pOpen.reset();
        state.ResumeTiming();
    }
    GetPersonalFoodDatabase().Close();
}
BENCHMARK(ShowPersonalFoodList)->ArgName("measured")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// A full repaint of the analysis pane into its backing image and onto the view.
void RepaintAnalysisPane(benchmark::State& state)
{
    OpenDay open;
    for (auto _ : state)
    {
        open.view.GetAnalysisPane().PaintAnalysisPane();
        open.view.repaint();
    }
}
BENCHMARK(RepaintAnalysisPane)->Unit(benchmark::kMillisecond);

// "&Global" over the built-in foods and the 100,000-line personal food file, up to the view's next
// paint: a word in a few names, in every fourth, and the negation that lists nearly all foods.
void SearchAllFoodsOnTheView(benchmark::State& state)
{
    const std::array<const char*, 3> searchTexts = {"MILK", "with rice", "!milk"};
    const char* pszText = searchTexts.at(static_cast<std::size_t>(state.range(0)));
    TemporaryFolder folder;
    OpenPersonalFoodDatabase(MakePersonalFoodFile(folder));
    OpenDay open;
    open.view.HandleCommand(ID_SEARCH_FOOD);
    open.view.findChild<QLineEdit*>("searchField")->setText(pszText);
    auto* pFoods = open.view.findChild<CFoodListBox*>("foodList");
    for (auto _ : state)
    {
        GetPersonalFoodDatabase().BeginCommand();
        open.view.GetFoodBrowser().SearchFoods();
        PaintNow(open.view);
    }
    state.SetLabel(pszText);
    state.counters["hits"] = pFoods->count();
    GetPersonalFoodDatabase().Close();
}
BENCHMARK(SearchAllFoodsOnTheView)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// Sorting the largest group by energy per 100 g, turn by turn ascending and descending, up to the
// list laid out and painted.
void SortLargestGroup(benchmark::State& state)
{
    OpenDay open;
    open.view.findChild<QComboBox*>("groupList")->setCurrentIndex(GetLargestGroup());
    auto* pFoods = open.view.findChild<CFoodListBox*>("foodList");
    QImage image(pFoods->size(), QImage::Format_RGB32);
    for (auto _ : state)
    {
        g_bSortAscending = !g_bSortAscending;
        open.view.GetFoodBrowser().SortFoodList(NUTRIENT_ENERGY);
        pFoods->doItemsLayout();
        pFoods->render(&image);
    }
    state.counters["foods"] = pFoods->count();
}
BENCHMARK(SortLargestGroup)->Unit(benchmark::kMillisecond);

// A meal of 32,000 entries on screen, with its lines measured.
void OpenBigMeal(OpenDay& open)
{
    for (int i = 0; i < kBigMeal; ++i)
        open.day.GetMeal(0).Append(static_cast<FoodId>(i % BUILTIN_FOOD_COUNT), 100);
    open.view.GetMealPanel().ShowMealEntries();
    PaintNow(open.view);
    MeasureAllLines(*open.view.findChild<CFoodListBox*>("mealEntryList"));
}

// Undo and then redo of one step, each up to the view's next paint.
void UndoAndRedo(benchmark::State& state, OpenDay& open)
{
    for (auto _ : state)
    {
        open.view.HandleCommand(ID_EDIT_UNDO);
        PaintNow(open.view);
        open.view.HandleCommand(ID_EDIT_REDO);
        PaintNow(open.view);
    }
}

// "I Eat" into the meal of 32,000 entries, undone and redone.
void UndoEatIntoBigMeal(benchmark::State& state)
{
    OpenDay open;
    OpenBigMeal(open);
    open.view.GetFoodBrowser().AddSelectedFoodToMeal();
    UndoAndRedo(state, open);
}
BENCHMARK(UndoEatIntoBigMeal)->Unit(benchmark::kMillisecond);

// "Cu&t Meal" of the 32,000 entries, undone (all of them back in the list) and redone.
void UndoCutBigMeal(benchmark::State& state)
{
    OpenDay open;
    OpenBigMeal(open);
    open.view.HandleCommand(ID_EDIT_CUT_MEAL);
    UndoAndRedo(state, open);
}
BENCHMARK(UndoCutBigMeal)->Unit(benchmark::kMillisecond);

// "Culino, Prepare &Menu!" on a day of five entries, up to the view's next paint; then the
// generated menu undone and redone.
void PrepareMenuOnTheView(benchmark::State& state)
{
    OpenDay open;
    g_nMenuCalories = 2000;
    for (auto _ : state)
    {
        open.view.HandleCommand(ID_PREPARE_MENU);
        PaintNow(open.view);
    }
}
BENCHMARK(PrepareMenuOnTheView)->Unit(benchmark::kMillisecond);

void UndoPreparedMenu(benchmark::State& state)
{
    OpenDay open;
    g_nMenuCalories = 2000;
    open.view.HandleCommand(ID_PREPARE_MENU);
    UndoAndRedo(state, open);
}
BENCHMARK(UndoPreparedMenu)->Unit(benchmark::kMillisecond);
} // namespace
