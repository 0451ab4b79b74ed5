/*
 * Reads day files into a summary and measures them against a recommended intake and a preferred
 * range. SummariseDayFiles sorts the paths, turns each readable file into a SummaryDay and lists
 * the others with their messages, then runs the statistics over the finished list of days. A
 * callback that returns a day's value, or nothing, lets the same code compute mean, minimum and
 * maximum for figures and tracked nutrients alike. The remaining functions find days by value,
 * read the stored intake and format messages and times.
 */
#include "summary/DaySummary.h"

#include "analysis/RdaBars.h"
#include "calculators/IntakePreferenceStore.h"
#include "calculators/PersonFactsStore.h"
#include "calculators/RecommendedIntake.h"
#include "document/DayFile.h"
#include "summary/NaturalOrder.h"

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace
{
std::string FileNameOf(const std::string& path)
{
    return std::filesystem::path(path).filename().string();
}

std::time_t ReadModifiedTime(const std::string& path)
{
    std::error_code error;
    const auto written = std::filesystem::last_write_time(path, error);
    // A time that can't be read doesn't stop the summary: the day keeps its figures and gets time
    // 0.
    if (error)
        return 0;
    // to_time_t takes only the system clock's own duration, and the file clock's may differ, hence
    // the cast.
    return std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            std::chrono::file_clock::to_sys(written)));
}

std::vector<std::string> SortedByFileName(std::vector<std::string> paths)
{
    std::ranges::stable_sort(paths,
                             [](const std::string& a, const std::string& b)
                             {
                                 // Files of the same name in different folders fall back to the
                                 // whole path: "a/day1" comes before "b/day1", and both before
                                 // "a/day2".
                                 const int order = CompareNaturally(FileNameOf(a), FileNameOf(b));
                                 return order != 0 ? order < 0 : IsNaturallyBefore(a, b);
                             });
    return paths;
}

bool IsAbovePreferredRange(std::int32_t nDay, const IntakeRange& range, int nNutrient)
{
    // Relies on the order of the colours: RDA_ABOVE_RANGE and those after it count.
    return ChooseRdaBarColour(nDay, range.low[nNutrient], range.high[nNutrient]) >= RDA_ABOVE_RANGE;
}

// The mean, minimum and maximum of the values the days give; nothing when no day gives one.
std::optional<FigureStatistics> ComputeStatisticsOf(const std::vector<SummaryDay>& days,
                                                    const SummaryDayValue& valueOf)
{
    std::optional<FigureStatistics> statistics;
    double sum = 0;
    int nValues = 0;
    for (const SummaryDay& day : days)
    {
        const std::optional<double> value = valueOf(day);
        if (!value)
            continue;
        // The first value seeds minimum and maximum; starting at 0 could leave a minimum of 0 that
        // no day has.
        if (!statistics)
            statistics = FigureStatistics{0, *value, *value};
        sum += *value;
        ++nValues;
        statistics->minimum = std::min(statistics->minimum, *value);
        statistics->maximum = std::max(statistics->maximum, *value);
    }
    // Divides by the days that gave a value: 3, nothing and 5 give a mean of 4, not 8 / 3.
    if (statistics)
        statistics->mean = sum / nValues;
    return statistics;
}

TrackedNutrientSummary SummariseTrackedNutrients(const std::vector<SummaryDay>& days,
                                                 const PersonFacts& person)
{
    TrackedNutrientSummary tracked{GetReferenceIntakes(person.nAge, person.nGroup), {}, {}};
    // Every day must hold its tracked totals by now, as the callbacks dereference them.
    for (const TrackedNutrientInfo& info : GetTrackedNutrients())
        tracked.amounts[info.nutrient] = ComputeStatisticsOf(
            days, [&](const SummaryDay& day) { return day.trackedNutrients->Get(info.nutrient); });
    tracked.knownFoodEnergyShare = ComputeStatisticsOf(
        days, [](const SummaryDay& day) { return day.trackedNutrients->GetKnownFoodEnergyShare(); });
    return tracked;
}

void ComputeStatistics(DaySummary& summary)
{
    // Without days the statistics stay 0; the dereference below needs at least one value.
    if (summary.days.empty())
        return;
    for (int figure = 0; figure < FIGURE_COUNT; ++figure)
        summary.statistics[static_cast<std::size_t>(figure)] =
            *ComputeStatisticsOf(summary.days, [figure](const SummaryDay& day)
                                 { return std::optional(GetFigure(day.figures, figure)); });
    for (int nutrient = NUTRIENT_ENERGY; nutrient < NUTRIENT_COUNT; ++nutrient)
        summary.daysAbovePreferredRange[static_cast<std::size_t>(nutrient)] = static_cast<int>(
            std::ranges::count_if(summary.days,
                                  [&](const SummaryDay& day) {
                                      return IsAbovePreferredRange(day.figures.nutrients[nutrient],
                                                                   summary.intake.preferred, nutrient);
                                  }));
}
} // namespace

DaySummary SummariseDayFiles(const std::vector<std::string>& paths, const SummaryIntake& intake,
                             const CFoodNutrients* pTrackedNutrients)
{
    DaySummary summary;
    summary.intake = intake;
    for (const std::string& path : SortedByFileName(paths))
    {
        // A fresh document for each file, so nothing of one day carries over into the next.
        CTallyDoc day;
        // An empty message means the file was read.
        if (std::string message = ReadDayFile(day, path); !message.empty())
        {
            summary.unreadable.push_back({path, std::move(message)});
            continue;
        }
        summary.days.push_back(
            {path, FileNameOf(path), ReadModifiedTime(path), ComputeDayFigures(day, intake.recommended), {}});
        if (pTrackedNutrients)
            summary.days.back().trackedNutrients = ComputeDayNutrients(day, *pTrackedNutrients).totals;
    }
    ComputeStatistics(summary);
    if (pTrackedNutrients)
        summary.trackedNutrients = SummariseTrackedNutrients(summary.days, intake.person);
    return summary;
}

std::vector<std::size_t> FindDaysWithValue(const DaySummary& summary, const SummaryDayValue& valueOf,
                                           double value)
{
    std::vector<std::size_t> days;
    // Equality is exact because a minimum or maximum is a copy of some day's value; a day without
    // a value never matches. For the values 3, nothing, 5 and 3, looking for 3 gives the indices 0
    // and 3.
    for (std::size_t d = 0; d < summary.days.size(); ++d)
        if (valueOf(summary.days[d]) == value)
            days.push_back(d);
    return days;
}

SummaryIntake ReadStoredSummaryIntake()
{
    const PersonFacts stored = ReadStoredPersonFacts();
    SummaryIntake intake;
    // The order matters: the person gives the recommended intake, from which the default range is
    // derived.
    intake.person = HasPersonFacts(stored) ? stored : LoadCaloricNeedFacts();
    intake.recommended = ComputeRecommendedIntake(intake.person);
    intake.preferred = HasStoredIntakePreference() ? ReadStoredIntakePreference()
                                                   : ComputeDefaultIntakeRange(intake.recommended);
    return intake;
}

std::string DescribeUnreadableDayFile(const UnreadableDayFile& file)
{
    if (file.message.find(file.path) != std::string::npos)
        return file.message;
    return file.path + ": " + file.message;
}

std::string FormatModifiedTime(std::time_t time)
{
    std::tm local{};
    ::localtime_r(&time, &local);
    // The format gives 16 characters for a four-digit year, so the buffer has room.
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local);
    return text;
}
