#pragma once

#include "document/CFood.h"

#include <vector>

// A change of one meal's entries: from entry nPosition on, nRemoved entries give way to copies of
// the inserted ones (either may be none).
struct MealEdit
{
    int nMeal = 0;
    int nPosition = 0;
    int nRemoved = 0;
    std::vector<CFood> inserted;

    bool operator==(const MealEdit&) const = default;
};

// An edit of a day's entries as a value: its meal edits, applied in order. Applying an edit gives
// its inverse, the edit that puts back what it changed (CDayEditor::Apply); the inverse of an edit
// that changed nothing is empty.
struct DayEdit
{
    std::vector<MealEdit> meals;

    bool IsEmpty() const { return meals.empty(); }
    bool operator==(const DayEdit&) const = default;
};
