#include "diary/DateRange.h"

#include <algorithm>

DateRange GetLastDays(DiaryDate today, int nDays)
{
    return {AddDays(today, 1 - std::max(nDays, 1)), today};
}

DateRange GetMonthSoFar(DiaryDate today)
{
    return {today.year() / today.month() / 1, today};
}

DateRange GetLastMonth(DiaryDate today)
{
    return GetWholeMonth(today.year() / today.month() - std::chrono::months(1));
}

DateRange GetWholeMonth(std::chrono::year_month month)
{
    return {month / 1, month / std::chrono::last};
}

std::vector<DiaryDate> ListDates(const DateRange& range)
{
    std::vector<DiaryDate> dates;
    for (auto day = std::chrono::sys_days(range.first); day <= std::chrono::sys_days(range.last);
         day += std::chrono::days(1))
        dates.emplace_back(day);
    return dates;
}
