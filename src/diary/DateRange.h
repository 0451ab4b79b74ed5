#pragma once

#include "diary/DiaryDate.h"

#include <vector>

// The dates from first to last, both included; none when last is before first.
struct DateRange
{
    DiaryDate first;
    DiaryDate last;
};

// The nDays days (at least one) that end with today: "Last 7 days" is GetLastDays(today, 7).
DateRange GetLastDays(DiaryDate today, int nDays);
// The month's days from its first up to today: "This month".
DateRange GetMonthSoFar(DiaryDate today);
// The whole month before today's: "Last month".
DateRange GetLastMonth(DiaryDate today);
// Every day of the month.
DateRange GetWholeMonth(std::chrono::year_month month);

// The dates of the range in calendar order.
std::vector<DiaryDate> ListDates(const DateRange& range);
