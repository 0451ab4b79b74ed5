#pragma once

#include "summary/DaySummary.h"

// The recommended intake of the caloric-need dialog's first values (age 40, 180 lb, activity 5,
// male) and preferred ranges around it.
inline SummaryIntake MakeIntake()
{
    SummaryIntake intake;
    intake.recommended.values = {1, 2650, 65, 331, 88, 26, 300, 2400};
    intake.preferred.low.values = {0, 2385, 58, 331, 44, 13, 0, 500};
    intake.preferred.high.values = {0, 2915, 78, 496, 88, 26, 300, 2400};
    return intake;
}
