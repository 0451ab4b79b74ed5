#include "diary/DiaryMonthMarks.h"

#include "diary/DateRange.h"
#include "diary/DiarySummary.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <algorithm>
#include <map>

std::vector<DiaryDayMark> MarkDiaryDates(const CDiary& diary, std::vector<DiaryDate> dates,
                                         const SummaryIntake& intake)
{
    std::sort(dates.begin(), dates.end());
    // The summary looks up which dates have a file; the others it lists as not logged.
    const DaySummary summary = SummariseDiaryDates(diary, dates, intake);
    std::map<std::string, DiaryDayMark> marks;
    for (const SummaryDay& day : summary.days)
    {
        const std::int32_t nEnergy = day.figures.nutrients[NUTRIENT_ENERGY];
        const std::int32_t nPercent = day.figures.rdaPercent[NUTRIENT_ENERGY];
        marks[day.path].tip =
            FormatString(IDS_DAY_ENERGY_TIP, {std::to_string(nEnergy), std::to_string(nPercent)});
    }
    for (const UnreadableDayFile& file : summary.unreadable)
    {
        DiaryDayMark& mark = marks[file.path];
        mark.bReadable = false;
        mark.tip = file.message;
    }

    std::vector<DiaryDayMark> marked;
    for (const DiaryDate date : dates)
    {
        const auto found = marks.find(diary.PathFor(date));
        if (found == marks.end())
            continue;
        found->second.date = date;
        marked.push_back(std::move(found->second));
    }
    return marked;
}

std::vector<DiaryDayMark> MarkDiaryMonth(const CDiary& diary, std::chrono::year_month month,
                                         const SummaryIntake& intake)
{
    return MarkDiaryDates(diary, ListDates(GetWholeMonth(month)), intake);
}
