#pragma once

#include "calculators/IntakeRange.h"
#include "calculators/PersonFacts.h"
#include "nutrients/DayNutrients.h"
#include "nutrients/ReferenceIntakes.h"
#include "strings/StringIds.h"
#include "summary/DayFigures.h"

#include <array>
#include <ctime>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

// What the days are measured against: the recommended daily intake and the preferred ranges, and
// the person whose reference intakes the tracked nutrients are measured against.
struct SummaryIntake
{
    NutrientVector recommended;
    IntakeRange preferred;
    PersonFacts person;
};

struct SummaryDay
{
    std::string path;
    std::string fileName;
    std::time_t modified = 0; // the file's modification time, seconds since the epoch
    DayFigures figures;
    std::optional<NutrientTotals> trackedNutrients; // when the summary was made with them
};

struct UnreadableDayFile
{
    std::string path;
    std::string message; // what opening the day would have said
};

struct FigureStatistics
{
    double mean = 0;
    double minimum = 0;
    double maximum = 0;
};

// The statistics a summary shows below its days, in their order, with their labels and the names
// a data format gives them.
struct SummaryStatistic
{
    int nLabelId;
    const char* pszName;
    double FigureStatistics::*value;
};
inline constexpr SummaryStatistic SUMMARY_STATISTICS[] = {
    {IDS_AVERAGE_LABEL, "average", &FigureStatistics::mean},
    {IDS_MINIMUM_LABEL, "minimum", &FigureStatistics::minimum},
    {IDS_MAXIMUM_LABEL, "maximum", &FigureStatistics::maximum},
};
inline constexpr int SUMMARY_STATISTIC_COUNT = static_cast<int>(std::size(SUMMARY_STATISTICS));

// The tracked nutrients over all days: the reference intakes they are measured against, and the
// mean, minimum and maximum of each over the days that know it and of the share of a day's energy
// that foods with known tracked nutrients give, over the days that have energy.
struct TrackedNutrientSummary
{
    ReferenceIntakes reference;
    std::array<std::optional<FigureStatistics>, TRACKED_NUTRIENT_COUNT> amounts;
    std::optional<FigureStatistics> knownFoodEnergyShare;
};

// Many days at a glance: each readable day's figures, and over all of them the mean, minimum and
// maximum of every figure and, per nutrient, how many days reached the top of the preferred range
// (their % RDA bar shows magenta or red). Days that could not be read are listed apart and count
// nowhere, as do the dates of a summary over dates that have no day file (not logged).
struct DaySummary
{
    SummaryIntake intake;
    std::vector<SummaryDay> days;
    std::vector<UnreadableDayFile> unreadable;
    std::vector<std::string> notLogged; // "YYYY-MM-DD", in date order
    std::array<FigureStatistics, FIGURE_COUNT> statistics{};
    std::array<int, NUTRIENT_COUNT> daysAbovePreferredRange{}; // Energy .. Sodium; Weight stays 0
    std::optional<TrackedNutrientSummary> trackedNutrients;    // when made with them
};

// The statistic of the figure over all days.
inline double GetStatisticValue(const DaySummary& summary, const SummaryStatistic& statistic, int nFigure)
{
    return summary.statistics[static_cast<std::size_t>(nFigure)].*statistic.value;
}

// Reads the day files and summarises them, days and unreadable files both in the natural order
// of their file names ("day2" before "day10"); with the foods' tracked nutrients, those too.
DaySummary SummariseDayFiles(const std::vector<std::string>& paths, const SummaryIntake& intake,
                             const CFoodNutrients* pTrackedNutrients = nullptr);

// A day's value in one column of the summary: a figure, or a tracked nutrient where the day knows it.
using SummaryDayValue = std::function<std::optional<double>(const SummaryDay&)>;

// The indices of the days whose value is exactly the one given, in the days' order: the days that
// reach a minimum or a maximum.
std::vector<std::size_t> FindDaysWithValue(const DaySummary& summary, const SummaryDayValue& valueOf,
                                           double value);

// The intake of the stored settings, for a summary made without asking the user: the caloric-need
// dialog's first values stand in for personal facts never confirmed, and the default range of the
// recommended intake for a preference never confirmed.
SummaryIntake ReadStoredSummaryIntake();

// The message, with the path in front when the message does not name the file itself.
std::string DescribeUnreadableDayFile(const UnreadableDayFile& file);

// The time as local "YYYY-MM-DD HH:MM".
std::string FormatModifiedTime(std::time_t time);
