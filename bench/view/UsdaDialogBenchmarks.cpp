#include "BenchApplication.h"

#include "view/qt/CUsdaFoodDlg.h"
#include "view/qt/UsdaFoodAsset.h"

#include <QLineEdit>

#include <benchmark/benchmark.h>

namespace
{
// What the event loop does before the user sees a change: the delayed layouts, then a paint.
void ShowNow(QWidget& widget)
{
    QCoreApplication::processEvents();
    widget.repaint();
}

// The first use of the table in a run: its compressed data read from the program and parsed.
void ReadUsdaTableFromProgram(benchmark::State& state)
{
    GetBenchApplication();
    for (auto _ : state)
        benchmark::DoNotOptimize(ReadUsdaFoodTable().Count());
}
BENCHMARK(ReadUsdaTableFromProgram)->Unit(benchmark::kMillisecond);

// "Add USDA Food" opening on the table read: the dialog with all 8,858 foods built, laid out and
// painted.
void OpenUsdaFoodDialog(benchmark::State& state)
{
    GetBenchApplication();
    GetUsdaFoodTable();
    for (auto _ : state)
    {
        CUsdaFoodDlg dialog(nullptr);
        dialog.show();
        ShowNow(dialog);
    }
}
BENCHMARK(OpenUsdaFoodDialog)->Unit(benchmark::kMillisecond);

// One keystroke in the search field: the foods filtered and ranked, the first one chosen with its
// measures, values and name, and the dialog painted. Each iteration types the next letter of the
// words, starting again after the last.
void TypeInUsdaFoodDialog(benchmark::State& state, const char* words)
{
    GetBenchApplication();
    CUsdaFoodDlg dialog(nullptr);
    dialog.show();
    ShowNow(dialog);
    auto* pSearch = dialog.findChild<QLineEdit*>("usdaSearch");
    const QString typed(words);
    qsizetype length = 0;
    for (auto _ : state)
    {
        length = length % typed.size() + 1;
        pSearch->setText(typed.left(length));
        ShowNow(dialog);
    }
}
BENCHMARK_CAPTURE(TypeInUsdaFoodDialog, milk_reduced_fat, "milk reduced fat")->Unit(benchmark::kMillisecond);
// A first letter and a second one, again and again: the most foods to rank and show.
BENCHMARK_CAPTURE(TypeInUsdaFoodDialog, first_letters, "ma")->Unit(benchmark::kMillisecond);
} // namespace
