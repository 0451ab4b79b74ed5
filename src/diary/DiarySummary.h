#pragma once

#include "diary/CDiary.h"
#include "summary/DaySummary.h"

#include <vector>

// The summary of the diary's days of the dates: each date that has a file is read and summarised as
// a day file is, each date without one is listed as not logged and left out of every figure, so a
// week with two days missing averages the five logged ones. With the foods' tracked nutrients, those
// too.
DaySummary SummariseDiaryDates(const CDiary& diary, std::vector<DiaryDate> dates, const SummaryIntake& intake,
                               const CFoodNutrients* pTrackedNutrients = nullptr);
