#pragma once

#include "diary/CDiary.h"
#include "summary/DaySummary.h"

#include <string>
#include <vector>

// How a calendar shows a date of the diary that has a file.
struct DiaryDayMark
{
    DiaryDate date;
    bool bReadable = true;
    // "2150 Cal, 81% of the recommended intake", or for a file that cannot be read, why.
    std::string tip;
};

// The marks of those of the dates that have a file, in date order. Only their files are read, and
// a file that cannot be read is marked as such.
std::vector<DiaryDayMark> MarkDiaryDates(const CDiary& diary, std::vector<DiaryDate> dates,
                                         const SummaryIntake& intake);
// The marks of the month's dates that have a file.
std::vector<DiaryDayMark> MarkDiaryMonth(const CDiary& diary, std::chrono::year_month month,
                                         const SummaryIntake& intake);
