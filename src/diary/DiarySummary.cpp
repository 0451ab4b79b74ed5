#include "diary/DiarySummary.h"

#include <algorithm>

DaySummary SummariseDiaryDates(const CDiary& diary, std::vector<DiaryDate> dates, const SummaryIntake& intake,
                               const CFoodNutrients* pTrackedNutrients)
{
    std::sort(dates.begin(), dates.end());
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());

    std::vector<std::string> paths;
    std::vector<std::string> notLogged;
    for (const DiaryDate date : dates)
    {
        if (diary.HasDay(date))
            paths.push_back(diary.PathFor(date));
        else
            notLogged.push_back(FormatDiaryDate(date));
    }
    DaySummary summary = SummariseDayFiles(paths, intake, pTrackedNutrients);
    summary.notLogged = std::move(notLogged);
    return summary;
}
