#pragma once

#include "diary/CDiary.h"

#include <optional>
#include <string>
#include <vector>

// What --diary [DIR] with --from DATE --to DATE or --last N ask for.
struct DiaryReportOptions
{
    bool bRequested = false; // --diary was given
    std::string folder;      // empty: the program's diary folder
    std::optional<DiaryDate> from;
    std::optional<DiaryDate> to;
    std::optional<int> lastDays;
    std::string problem; // what was wrong with an option's value
};

// The usage lines of the diary's options.
inline constexpr char DIARY_USAGE[] =
    "       tally-report --diary [DIR] (--from DATE --to DATE | --last N) [--summary] [--json | --csv]\n"
    "  DATE: YYYY-MM-DD; N: 1..36525 days ending today; DIR: the program's diary folder if left out\n";

// Takes one of the diary's options at argument i, moving i past its value; false when the argument
// is none of them.
bool TakeDiaryReportOption(int argc, char* argv[], int& i, DiaryReportOptions& options);

// Why the options name no dates of a diary, or empty text when they do (or name no diary at all).
std::string DescribeUnusableDiaryOptions(const DiaryReportOptions& options);

// The dates the options name, in calendar order; --last counts back from the diary's today.
std::vector<DiaryDate> ListReportDates(const DiaryReportOptions& options, const CDiary& diary);
