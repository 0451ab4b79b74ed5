#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

// A day of the diary: a date of the Gregorian calendar as the local time zone counts days.
using DiaryDate = std::chrono::year_month_day;

// Where the diary learns the present moment; the program passes the system clock, tests a fixed one.
using DiaryClock = std::function<std::chrono::system_clock::time_point()>;

// The date as ISO "YYYY-MM-DD" ("2028-02-29").
std::string FormatDiaryDate(DiaryDate date);

// The date an ISO "YYYY-MM-DD" text names, or nothing when the text is not exactly that or names
// no day of the calendar ("2027-13-40", "2027-02-29").
std::optional<DiaryDate> ParseDiaryDate(std::string_view text);

// The date nDays later (earlier when negative), across month and year ends and leap days.
DiaryDate AddDays(DiaryDate date, int nDays);
inline DiaryDate GetNextDate(DiaryDate date)
{
    return AddDays(date, 1);
}
inline DiaryDate GetPreviousDate(DiaryDate date)
{
    return AddDays(date, -1);
}

// The local date at the moment, in the time zone that TZ names (the system's when unset).
DiaryDate GetLocalDate(std::chrono::system_clock::time_point moment);
