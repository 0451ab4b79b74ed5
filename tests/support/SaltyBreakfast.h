#pragma once

#include "document/CMeal.h"

// Two servings of roasted ham and two dill pickles: a meal whose sodium alone passes the day's
// 2,300 mg, for the planner to keep and plan around.
inline void AppendSaltyBreakfast(CMeal& meal)
{
    meal.Append(74, 170);
    meal.Append(574, 130);
}
