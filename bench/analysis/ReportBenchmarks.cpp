#include "BenchApplication.h"

#include "analysis/FullDay.h"
#include "analysis/qt/DayReportPainter.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "support/TemporaryFolder.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>

#include <benchmark/benchmark.h>

namespace
{
// The printed analysis of a day into a PDF in memory, from the first page to the last; the
// counters give the pages and the PDF's size.
void PrintToPdf(benchmark::State& state, const CTallyDoc& day)
{
    GetBenchApplication();
    ScopedSettingsFile settings;
    int nPages = 0;
    qsizetype nBytes = 0;
    for (auto _ : state)
    {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        {
            QPdfWriter writer(&buffer);
            QPainter painter(&writer);
            nPages = PrintDayReport(painter, writer, MakeDayReportInput(day, 30));
        }
        nBytes = bytes.size();
    }
    state.counters["pages"] = nPages;
    state.counters["bytes"] = static_cast<double>(nBytes);
}

// All six meals, 40 entries, one long-named personal food.
void PrintFullDayToPdf(benchmark::State& state)
{
    TemporaryFolder folder;
    OpenPersonalFoodDatabase(folder.Write("userfood.txt", kLongNamedPersonalFood));
    CTallyDoc day;
    FillFullDay(day);
    PrintToPdf(state, day);
    GetPersonalFoodDatabase().Close();
}
BENCHMARK(PrintFullDayToPdf)->Unit(benchmark::kMillisecond);

// A day of 2,000 entries over the six meals: the page breaks of a long report.
void PrintLongDayToPdf(benchmark::State& state)
{
    CTallyDoc day;
    for (int i = 0; i < 2000; ++i)
        day.GetMeal(i % MEAL_COUNT).Append(static_cast<FoodId>(i % BUILTIN_FOOD_COUNT), 100);
    PrintToPdf(state, day);
}
BENCHMARK(PrintLongDayToPdf)->Unit(benchmark::kMillisecond);
} // namespace
