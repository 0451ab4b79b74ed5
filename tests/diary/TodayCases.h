#pragma once

#include "ScopedTimeZone.h"

#include "diary/DiaryDate.h"

#include <chrono>
#include <vector>

// A moment, and the date it is in the time zone.
struct TodayCase
{
    const char* pszZone;
    std::chrono::system_clock::time_point moment;
    const char* pszToday;
};

// Moments around local midnight in winter and in summer, and the nights the clocks change.
inline const std::vector<TodayCase>& GetTodayCases()
{
    using namespace std::chrono;
    const auto at = [](const char* pszUtcDate, hours h, minutes m, seconds s)
    { return sys_days(*ParseDiaryDate(pszUtcDate)) + h + m + s; };
    static const std::vector<TodayCase> cases = {
        // Berlin in winter (UTC+1) and in summer (UTC+2): a second before and at midnight.
        {BERLIN_TIME, at("2027-01-14", 22h, 59min, 59s) + 999ms, "2027-01-14"},
        {BERLIN_TIME, at("2027-01-14", 23h, 0min, 0s), "2027-01-15"},
        {BERLIN_TIME, at("2027-07-01", 21h, 59min, 59s), "2027-07-01"},
        {BERLIN_TIME, at("2027-07-01", 22h, 0min, 0s), "2027-07-02"},
        // The night after the clocks went forward (14 March 2027) midnight is at 04:00 UTC, not 05:00.
        {NEW_YORK_TIME, at("2027-03-15", 3h, 59min, 59s), "2027-03-14"},
        {NEW_YORK_TIME, at("2027-03-15", 4h, 0min, 30s), "2027-03-15"},
        // The night after they went back (7 November 2027) it is at 05:00 UTC again.
        {NEW_YORK_TIME, at("2027-11-08", 4h, 59min, 59s), "2027-11-07"},
        {NEW_YORK_TIME, at("2027-11-08", 5h, 0min, 0s), "2027-11-08"},
        // The hour that repeats: 01:30 EDT and 01:30 EST are both on the 7th.
        {NEW_YORK_TIME, at("2027-11-07", 5h, 30min, 0s), "2027-11-07"},
        {NEW_YORK_TIME, at("2027-11-07", 6h, 30min, 0s), "2027-11-07"},
    };
    return cases;
}
