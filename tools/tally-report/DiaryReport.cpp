/*
 * Collects the diary options of a report, checks them as a set and turns them into dates.
 * TakeDiaryReportOption handles one argument at a time and only records a bad value.
 * DescribeUnusableDiaryOptions must return empty text before ListReportDates is called for a
 * requested diary.
 */
#include "DiaryReport.h"

#include "common/DecimalText.h"
#include "diary/DateRange.h"
#include "shared/DiaryCommandLine.h"

#include <string_view>

namespace
{
// A century of days, which any diary's range fits in.
constexpr int MAX_LAST_DAYS = 36525;

std::optional<int> ParseDayCount(const char* pszText)
{
    const std::optional<int> nDays = ParseNumberText<int>(pszText);
    return nDays && *nDays >= 1 && *nDays <= MAX_LAST_DAYS ? nDays : std::nullopt;
}
} // namespace

bool TakeDiaryReportOption(int argc, char* argv[], int& i, DiaryReportOptions& options)
{
    const std::string_view argument = argv[i];
    if (argument == "--diary")
    {
        options.bRequested = true;
        options.folder = TakeDiaryFolder(argc, argv, i);
    }
    else if (argument == "--from" || argument == "--to")
    {
        const std::optional<DiaryDate> date = TakeDateValue(argc, argv, i);
        // A later valid option does not clear the problem, but a later bad one replaces its text.
        if (!date)
            options.problem = std::string(argument) + " takes a date YYYY-MM-DD";
        (argument == "--from" ? options.from : options.to) = date;
    }
    else if (argument == "--last")
    {
        options.lastDays = i + 1 < argc ? ParseDayCount(argv[++i]) : std::nullopt;
        if (!options.lastDays)
            options.problem = "--last takes a number of days from 1 to " + std::to_string(MAX_LAST_DAYS);
    }
    else
        return false;
    return true;
}

std::string DescribeUnusableDiaryOptions(const DiaryReportOptions& options)
{
    const bool bWholeRange = options.from && options.to;
    const bool bPartOfRange = (options.from || options.to) && !bWholeRange;
    // Comes first because a bad value also leaves its option empty, which the checks below would
    // report as a missing option.
    if (!options.problem.empty())
        return options.problem;
    if (!options.bRequested)
        return bWholeRange || bPartOfRange || options.lastDays ? "--from, --to and --last go with --diary"
                                                               : "";
    // Equal flags mean that a full range and --last were both given or both left out; exactly one
    // is needed.
    if (bPartOfRange || bWholeRange == options.lastDays.has_value())
        return "--diary takes --from DATE --to DATE, or --last N";
    // The same date at both ends is accepted.
    if (bWholeRange && *options.to < *options.from)
        return "--from " + FormatDiaryDate(*options.from) + " is after --to " + FormatDiaryDate(*options.to);
    return {};
}

std::vector<DiaryDate> ListReportDates(const DiaryReportOptions& options, const CDiary& diary)
{
    // Without --last both dates are dereferenced, so both must be set.
    return ListDates(options.lastDays ? GetLastDays(diary.GetToday(), *options.lastDays)
                                      : DateRange{*options.from, *options.to});
}
