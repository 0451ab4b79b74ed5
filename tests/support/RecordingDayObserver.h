#pragma once

#include "document/IDayObserver.h"

#include <vector>

// Writes down every change of the day it is told of.
class CRecordingDayObserver : public IDayObserver
{
public:
    void OnDayChanged(const DayChange& change) override { changes.push_back(change); }

    std::vector<DayChange> changes;
};
