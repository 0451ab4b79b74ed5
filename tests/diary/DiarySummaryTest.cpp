/*
 * Saves days as files in a temporary folder through a CDiary with a fixed clock, then asks
 * SummariseDiaryDates about a list of dates. A date ends up in days when its file loads, in
 * unreadable when the file is there but malformed, and in notLogged when there is no file.
 */
#include "diary/DiarySummary.h"
#include "diary/DateRange.h"
#include "document/DayFile.h"
#include "fooddb/NutrientMath.h"
#include "support/SummaryIntake.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace
{
// A diary whose clock stands at noon UTC of the date.
CDiary MakeDiary(const TemporaryFolder& folder, DiaryDate today)
{
    // The lambda keeps its own copy of the date, because the diary still asks for the time after
    // this function has returned.
    return CDiary(folder.PathOf("diary"), [today] { return sys_days(today) + 12h; });
}
} // namespace

TEST(DiarySummary, AWeekWithTwoDaysMissingAveragesTheFiveLoggedAndListsTheTwo)
{
    TemporaryFolder folder;
    const CDiary diary = MakeDiary(folder, 2028y / March / 2);
    const std::vector<DiaryDate> week = ListDates(GetLastDays(diary.GetToday(), 7));
    ASSERT_EQ(FormatDiaryDate(week.front()), "2028-02-25");

    double fSumOfEnergy = 0;
    // The indexes count from 25 February; 2028 is a leap year, so index 4 is 29 February and index
    // 5 is 1 March.
    for (const std::size_t d : {0, 1, 3, 4, 6}) // no day on 27 February and 1 March
    {
        CTallyDoc day;
        day.GetMeal(2).Append(static_cast<FoodId>(10 + d * 50), static_cast<std::uint16_t>(100 + d * 40));
        ASSERT_EQ(diary.WriteDay(day, week[d]), "");
        fSumOfEnergy += ComputeDayNutrients(day)[NUTRIENT_ENERGY];
    }

    const DaySummary summary = SummariseDiaryDates(diary, week, MakeIntake());
    ASSERT_EQ(summary.days.size(), 5u);
    EXPECT_EQ(summary.notLogged, (std::vector<std::string>{"2028-02-27", "2028-03-01"}));
    EXPECT_TRUE(summary.unreadable.empty());
    // The divisor is the five days found, not the seven asked for: a missing day must not count as
    // a day without energy.
    EXPECT_DOUBLE_EQ(summary.statistics[NutrientFigure(NUTRIENT_ENERGY)].mean, fSumOfEnergy / 5);
    EXPECT_EQ(summary.days.front().fileName, "2028-02-25.dmy");
    EXPECT_EQ(summary.days.back().fileName, "2028-03-02.dmy");
}

TEST(DiarySummary, DatesComeInDateOrderOnceAndADamagedDayIsUnreadableNotMissing)
{
    TemporaryFolder folder;
    const CDiary diary = MakeDiary(folder, 2027y / December / 31);
    CTallyDoc day;
    day.GetMeal(0).Append(5, 200);
    ASSERT_EQ(diary.WriteDay(day, 2027y / December / 31), "");
    // One byte short of the smallest day, which is six two-byte counts.
    folder.Write("diary/2028-01-01.dmy", std::string(11, '\0'));

    const DaySummary summary = SummariseDiaryDates(
        diary, {2028y / January / 2, 2028y / January / 1, 2027y / December / 31, 2028y / January / 2},
        MakeIntake());
    ASSERT_EQ(summary.days.size(), 1u);
    EXPECT_EQ(summary.days.front().path, diary.PathFor(2027y / December / 31));
    ASSERT_EQ(summary.unreadable.size(), 1u);
    EXPECT_EQ(summary.unreadable.front().path, diary.PathFor(2028y / January / 1));
    EXPECT_EQ(summary.notLogged, std::vector<std::string>{"2028-01-02"});
}
