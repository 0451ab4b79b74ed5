#pragma once

#include "support/ScopedVariable.h"

#include <ctime>
#include <optional>

// The process counts local time in the zone of the POSIX TZ rule for the lifetime of the object.
// Rules rather than zone names ("Europe/Berlin"), so no time zone database needs to be installed.
class ScopedTimeZone
{
public:
    explicit ScopedTimeZone(const char* pszRule)
    {
        m_zone.emplace("TZ", pszRule);
        ::tzset();
    }
    ~ScopedTimeZone()
    {
        m_zone.reset();
        ::tzset();
    }
    ScopedTimeZone(const ScopedTimeZone&) = delete;
    ScopedTimeZone& operator=(const ScopedTimeZone&) = delete;

private:
    std::optional<ScopedVariable> m_zone;
};

// Central European time: UTC+1, summer time UTC+2 from the last Sunday of March to the last of October.
inline constexpr const char* BERLIN_TIME = "CET-1CEST,M3.5.0,M10.5.0/3";
// US Eastern time: UTC-5, summer time UTC-4 from the second Sunday of March to the first of November.
inline constexpr const char* NEW_YORK_TIME = "EST5EDT,M3.2.0,M11.1.0";
