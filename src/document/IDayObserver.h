#pragma once

#include "fooddb/NutrientVector.h"

#include <vector>

// What an edit changed in one meal: its entries from nPosition on, nRemoved of them, gave way to
// nInserted new ones, and the meal's running total is now mealNutrients.
struct MealChange
{
    int nMeal = 0;
    int nPosition = 0;
    int nRemoved = 0;
    int nInserted = 0;
    NutrientVector mealNutrients;
};

// What an edit of a day changed: each meal edit that changed something, in the order applied, and
// the day's running total after them.
struct DayChange
{
    std::vector<MealChange> meals;
    NutrientVector dayNutrients;
};

// Those who show or keep a day learn of each edit of its entries as soon as it is applied: the
// day window refreshes what changed, a day saved on its own would write itself.
class IDayObserver
{
public:
    virtual void OnDayChanged(const DayChange& change) = 0;

protected:
    ~IDayObserver() = default;
};
