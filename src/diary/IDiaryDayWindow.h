#pragma once

#include "document/IDayObserver.h"

// A window of a day as the diary needs it: the diary saves its days after each change, so it
// observes every edit the window makes of its day.
class IDiaryDayWindow
{
public:
    // The observer hears of each edit from now on, for as long as the window shows the day.
    virtual void AddDayObserver(IDayObserver& observer) = 0;

protected:
    ~IDiaryDayWindow() = default;
};
