#include "BenchApplication.h"
#include "SpreadDay.h"

#include "document/DayFile.h"
#include "summary/qt/CSummaryView.h"
#include "support/SummaryIntake.h"
#include "support/TemporaryFolder.h"

#include <QImage>

#include <benchmark/benchmark.h>

namespace
{
constexpr int kDaysOfYear = 365;
constexpr int kEntriesPerDay = 24;

// A year of day files, each with a day's worth of entries spread over the six meals.
struct YearOfDays
{
    YearOfDays()
    {
        for (int d = 0; d < kDaysOfYear; ++d)
        {
            paths.push_back(folder.PathOf("day" + std::to_string(d + 1) + ".dmy"));
            CTallyDoc day = MakeSpreadDay(kEntriesPerDay, d);
            WriteDayFile(day, paths.back());
        }
    }

    TemporaryFolder folder;
    std::vector<std::string> paths;
    SummaryIntake intake = MakeIntake();
};

const YearOfDays& GetYearOfDays()
{
    static const YearOfDays year;
    return year;
}

// Reads and summarises a year of day files.
void SummariseYearOfDays(benchmark::State& state)
{
    const YearOfDays& year = GetYearOfDays();
    for (auto _ : state)
        benchmark::DoNotOptimize(SummariseDayFiles(year.paths, year.intake));
}
BENCHMARK(SummariseYearOfDays)->Unit(benchmark::kMillisecond);

// What opening the summary window of a year costs: reading the files, building the table and
// both charts, and painting the window once at a tiled size.
void OpenYearSummaryWindow(benchmark::State& state)
{
    GetBenchApplication();
    const YearOfDays& year = GetYearOfDays();
    QImage image(800, 700, QImage::Format_RGB32);
    for (auto _ : state)
    {
        CSummaryView view(SummariseDayFiles(year.paths, year.intake));
        view.resize(image.size());
        view.render(&image);
        benchmark::DoNotOptimize(image.bits());
    }
}
BENCHMARK(OpenYearSummaryWindow)->Unit(benchmark::kMillisecond);
} // namespace
