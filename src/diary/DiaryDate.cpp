#include "diary/DiaryDate.h"

#include <cstdio>
#include <ctime>

namespace
{
constexpr std::size_t DATE_TEXT_LENGTH = 10; // YYYY-MM-DD

// The number the decimal digits give, or nothing when the text holds anything else.
std::optional<int> ParseDigits(std::string_view digits)
{
    int value = 0;
    for (const char c : digits)
    {
        if (c < '0' || c > '9')
            return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}
} // namespace

std::string FormatDiaryDate(DiaryDate date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

std::optional<DiaryDate> ParseDiaryDate(std::string_view text)
{
    if (text.size() != DATE_TEXT_LENGTH || text[4] != '-' || text[7] != '-')
        return std::nullopt;
    const std::optional<int> year = ParseDigits(text.substr(0, 4));
    const std::optional<int> month = ParseDigits(text.substr(5, 2));
    const std::optional<int> day = ParseDigits(text.substr(8, 2));
    if (!year || !month || !day)
        return std::nullopt;
    const DiaryDate date{std::chrono::year(*year), std::chrono::month(static_cast<unsigned>(*month)),
                         std::chrono::day(static_cast<unsigned>(*day))};
    return date.ok() ? std::optional(date) : std::nullopt;
}

DiaryDate AddDays(DiaryDate date, int nDays)
{
    return DiaryDate(std::chrono::sys_days(date) + std::chrono::days(nDays));
}

DiaryDate GetLocalDate(std::chrono::system_clock::time_point moment)
{
    const std::time_t seconds = std::chrono::floor<std::chrono::seconds>(moment).time_since_epoch().count();
    std::tm local{};
    ::localtime_r(&seconds, &local);
    return DiaryDate{std::chrono::year(local.tm_year + 1900),
                     std::chrono::month(static_cast<unsigned>(local.tm_mon + 1)),
                     std::chrono::day(static_cast<unsigned>(local.tm_mday))};
}
