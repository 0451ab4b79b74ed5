/*
 * Tests the parsing and formatting of dates, the steps between them, the diary's idea of today and
 * the date ranges. The tables hold dates as ISO texts: Date turns them into values and FormatDates
 * turns results back, so a failure prints readable dates. Tests that depend on a time zone create
 * a ScopedTimeZone first and keep it alive while they compute.
 */
#include "TodayCases.h"

#include "diary/CDiary.h"
#include "diary/DateRange.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace
{
// An invalid text is reported as a failure but the test goes on with a default date, because
// GoogleTest's ASSERT macros cannot be used in a function that returns a value.
DiaryDate Date(const char* pszText)
{
    const std::optional<DiaryDate> date = ParseDiaryDate(pszText);
    EXPECT_TRUE(date) << pszText;
    return date.value_or(DiaryDate{});
}

std::vector<std::string> FormatDates(const std::vector<DiaryDate>& dates)
{
    std::vector<std::string> texts;
    for (const DiaryDate date : dates)
        texts.push_back(FormatDiaryDate(date));
    return texts;
}
} // namespace

TEST(DiaryDate, OnlyAnExactIsoTextOfAValidDateIsADate)
{
    // 2000 is a leap year because 400 divides it, whereas 2100 in the list below is not.
    // Formatting must give back the very text that was parsed, leading zeros of the year included.
    for (const char* pszDate : {"2028-02-29", "2000-02-29", "2027-12-31", "0001-01-01", "9999-12-31"})
    {
        const std::optional<DiaryDate> date = ParseDiaryDate(pszDate);
        ASSERT_TRUE(date) << pszDate;
        EXPECT_EQ(FormatDiaryDate(*date), pszDate);
    }
    // "+027-01-05", "2027--1-05" and "2027-0x-05" have the right length and dashes in the right
    // places, so each field must be checked for plain digits; a lenient number parser could accept
    // a sign.
    for (const char* pszNoDate : {"2027-13-40", "2027-02-29", "2100-02-29", "2027-00-10", "2027-01-00",
                                  "2027-04-31", "2027-1-05", "2027-01-5", "2027/01/05", "20270105",
                                  " 2027-01-05", "2027-01-05 ", "+027-01-05", "2027--1-05", "2027-0x-05", ""})
        EXPECT_FALSE(ParseDiaryDate(pszNoDate)) << pszNoDate;
}

TEST(DiaryDate, StepsAcrossMonthAndYearEndsLeapDaysAndClockChanges)
{
    // The days of a change of the clock are 23 and 25 hours long; a date is a date all the same.
    const ScopedTimeZone zone(NEW_YORK_TIME);
    // Each row lists consecutive days. In New York the clock changes on 2027-03-14 and 2027-11-07,
    // so a step of 24 hours in local time could miss a date or repeat it there.
    const std::vector<std::vector<const char*>> walks = {
        {"2028-02-28", "2028-02-29", "2028-03-01"},
        {"2027-02-28", "2027-03-01"},
        {"2100-02-28", "2100-03-01"},
        {"2000-02-28", "2000-02-29", "2000-03-01"},
        {"2027-12-31", "2028-01-01"},
        {"2027-04-30", "2027-05-01"},
        {"2027-03-13", "2027-03-14", "2027-03-15"},
        {"2027-11-06", "2027-11-07", "2027-11-08"},
    };
    for (const std::vector<const char*>& walk : walks)
    {
        // Every neighbouring pair is checked in both directions, so a row of three dates gives
        // four checks.
        for (std::size_t i = 0; i + 1 < walk.size(); ++i)
        {
            EXPECT_EQ(FormatDiaryDate(GetNextDate(Date(walk[i]))), walk[i + 1]);
            EXPECT_EQ(FormatDiaryDate(GetPreviousDate(Date(walk[i + 1]))), walk[i]);
        }
    }
    // 2028 has 366 days, so 365 days after its first day is its last. Going back, 365 days reach
    // 2027-01-01 and the 366th reaches 2026-12-31.
    EXPECT_EQ(FormatDiaryDate(AddDays(Date("2028-01-01"), 365)), "2028-12-31");
    EXPECT_EQ(FormatDiaryDate(AddDays(Date("2028-01-01"), -366)), "2026-12-31");
}

TEST(DiaryDate, TodayIsTheLocalDateOfTheClockAroundMidnightAndClockChanges)
{
    for (const TodayCase& c : GetTodayCases())
    {
        const ScopedTimeZone zone(c.pszZone);
        // The diary gets the moment from the case instead of the system clock, so the result
        // depends only on that moment and the zone set above.
        const CDiary diary("/diary", [&c] { return c.moment; });
        EXPECT_EQ(FormatDiaryDate(diary.GetToday()), c.pszToday) << c.pszZone << " " << c.pszToday;
        EXPECT_EQ(diary.PathFor(diary.GetToday()), std::string("/diary/") + c.pszToday + ".dmy");
    }
}

// The last day counts as part of a range: seven days ending on 2028-03-02 begin on 2028-02-25,
// with the leap day among them. The month before January lies in the previous year, and the month
// before 31 March is the whole of February although it has no day 31.
TEST(DateRange, RangesEndingTodayAndMonths)
{
    const struct
    {
        DateRange range;
        const char* pszFirst;
        const char* pszLast;
        std::size_t nDates;
    } cases[] = {
        {GetLastDays(Date("2028-03-02"), 7), "2028-02-25", "2028-03-02", 7},
        {GetLastDays(Date("2028-01-03"), 30), "2027-12-05", "2028-01-03", 30},
        {GetLastDays(Date("2028-01-03"), 1), "2028-01-03", "2028-01-03", 1},
        {GetMonthSoFar(Date("2028-02-10")), "2028-02-01", "2028-02-10", 10},
        {GetLastMonth(Date("2028-01-15")), "2027-12-01", "2027-12-31", 31},
        {GetLastMonth(Date("2028-03-31")), "2028-02-01", "2028-02-29", 29},
        {GetWholeMonth(2027y / February), "2027-02-01", "2027-02-28", 28},
    };
    for (const auto& c : cases)
    {
        const std::vector<std::string> dates = FormatDates(ListDates(c.range));
        // The size is asserted before front and back are used, which must not be called on an
        // empty list.
        ASSERT_EQ(dates.size(), c.nDates) << c.pszFirst;
        EXPECT_EQ(dates.front(), c.pszFirst);
        EXPECT_EQ(dates.back(), c.pszLast);
    }
    EXPECT_EQ(FormatDates(ListDates({Date("2028-02-28"), Date("2028-03-01")})),
              (std::vector<std::string>{"2028-02-28", "2028-02-29", "2028-03-01"}));
    // A range whose last day comes before its first is empty; it is neither reversed nor an error.
    EXPECT_TRUE(ListDates({Date("2028-03-01"), Date("2028-02-28")}).empty());
}
