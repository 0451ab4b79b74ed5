#pragma once

#include "document/CFood.h"

#include <span>

// The edits of a day's entries that its undo history replays, each shown as the user's own edit
// would be: the meal made current, its list and the totals following.
class IDayEntryEditor
{
public:
    virtual ~IDayEntryEditor() = default;

    // Replaces nRemoved entries of the meal from entry nPosition on by copies of the entries (either
    // may be none); the first entry put in is selected.
    virtual void ReplaceEntries(int nMeal, int nPosition, int nRemoved, std::span<const CFood> entries) = 0;

    // Makes the meal (0..5) current, as choosing it in the meal list does.
    virtual void SelectMeal(int nMeal) = 0;
};
