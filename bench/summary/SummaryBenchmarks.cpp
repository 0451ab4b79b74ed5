#include "BenchApplication.h"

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
            CTallyDoc day;
            for (int e = 0; e < kEntriesPerDay; ++e)
                day.GetMeal(e % MEAL_COUNT)
                    .Append(static_cast<FoodId>((d * 37 + e * 101) % BUILTIN_FOOD_COUNT),
                            static_cast<std::uint16_t>(e % 3 == 0 ? 0 : 30 + (d + e) % 200));
            paths.push_back(folder.PathOf("day" + std::to_string(d + 1) + ".dmy"));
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
