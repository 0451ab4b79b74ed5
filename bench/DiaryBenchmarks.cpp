#include "DiaryFolder.h"

#include "diary/DateRange.h"
#include "diary/DiaryMonthMarks.h"
#include "diary/DiarySummary.h"
#include "document/DayFile.h"
#include "support/SummaryIntake.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

using namespace std::chrono;

namespace
{
// One Save of a day of 100 entries into an empty folder and into one of ten years of days.
void SaveBigDayInFolder(benchmark::State& state)
{
    const CDiary& diary = GetDiaryFolder(static_cast<int>(state.range(0))).GetDiary();
    CTallyDoc day = MakeSpreadDay(kEntriesOfABigDay, 1);
    const std::string path = diary.PathFor(GetNextDate(CDiaryFolder::kLastDay));
    for (auto _ : state)
        benchmark::DoNotOptimize(WriteDayFile(day, path));
}
BENCHMARK(SaveBigDayInFolder)->Arg(0)->Arg(kTenYearsOfDays)->Unit(benchmark::kMillisecond);

// What auto-save does after a command: the folder checked, the day of 100 entries written, in a
// diary of ten years.
void AutoSaveDiaryDay(benchmark::State& state)
{
    const CDiary& diary = GetDiaryFolder(kTenYearsOfDays).GetDiary();
    CTallyDoc day = MakeSpreadDay(kEntriesOfABigDay, 2);
    for (auto _ : state)
        benchmark::DoNotOptimize(diary.WriteDay(day, diary.GetToday()));
}
BENCHMARK(AutoSaveDiaryDay)->Unit(benchmark::kMillisecond);

// What the calendar needs to mark a month of a diary of ten years: the month's days that have a
// file, and each one's figures.
void MarkMonthOfTenYearDiary(benchmark::State& state)
{
    const CDiary& diary = GetDiaryFolder(kTenYearsOfDays).GetDiary();
    const SummaryIntake intake = MakeIntake();
    for (auto _ : state)
        benchmark::DoNotOptimize(MarkDiaryMonth(diary, 2026y / June, intake));
}
BENCHMARK(MarkMonthOfTenYearDiary)->Unit(benchmark::kMillisecond);

// The "Last 30 days" summary of a diary of ten years.
void SummariseLast30Days(benchmark::State& state)
{
    const CDiary& diary = GetDiaryFolder(kTenYearsOfDays).GetDiary();
    const SummaryIntake intake = MakeIntake();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            SummariseDiaryDates(diary, ListDates(GetLastDays(diary.GetToday(), 30)), intake));
}
BENCHMARK(SummariseLast30Days)->Unit(benchmark::kMillisecond);

// The processor time that the finished child processes have used, user and system, in ms.
double MeasureChildrenTime()
{
    rusage usage{};
    ::getrusage(RUSAGE_CHILDREN, &usage);
    const auto milliseconds = [](const timeval& time) { return time.tv_sec * 1e3 + time.tv_usec / 1e3; };
    return milliseconds(usage.ru_utime) + milliseconds(usage.ru_stime);
}

// tally-menu --days 366 into an empty folder and into one of ten years of days: a run of the
// program, so each save of it is the first of its process in that folder. Its 366 waits for the
// disk make the real time depend on what else writes to it; cpu_ms is the program's own time.
void WriteYearOfMenus(benchmark::State& state)
{
    const CDiary& diary = GetDiaryFolder(static_cast<int>(state.range(0))).GetDiary();
    const std::string command =
        "'" TALLY_MENU "' --seed 1 --days 366 '" + (diary.GetFolder() / "menu").string() + "' >/dev/null";
    const double fStart = MeasureChildrenTime();
    for (auto _ : state)
        if (std::system(command.c_str()) != 0)
            state.SkipWithError("tally-menu failed");
    state.counters["cpu_ms"] = (MeasureChildrenTime() - fStart) / static_cast<double>(state.iterations());
}
BENCHMARK(WriteYearOfMenus)->Arg(0)->Arg(kTenYearsOfDays)->Unit(benchmark::kMillisecond);
} // namespace
