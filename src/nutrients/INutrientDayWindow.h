#pragma once

#include "document/CTallyDoc.h"
#include "document/IDayObserver.h"
#include "fooddb/FoodId.h"

#include <optional>

// Follows a day window: each edit of its day as it is applied, and each change of what the window
// shows of the day without an edit.
class INutrientDayWindowObserver : public IDayObserver
{
public:
    // Another meal is current or another entry (or none) selected, or the personal foods' values
    // changed.
    virtual void OnWindowChanged() = 0;
    // The window goes: the observer hears no more of it and must not call it again.
    virtual void OnWindowClosed() = 0;

protected:
    ~INutrientDayWindowObserver() = default;
};

// The day window that the nutrient windows follow and act in: the day it shows, where the user is
// in it, and the foods those windows add to it.
class INutrientDayWindow
{
public:
    virtual const CTallyDoc& GetDay() const = 0;
    virtual int GetCurrentMeal() const = 0;
    // The selected entry of the current meal, if one is selected.
    virtual std::optional<int> GetSelectedEntry() const = 0;

    // The observer learns of every edit and every change of the selection from now on, until it is
    // removed or told that the window goes.
    virtual void AddWindowObserver(INutrientDayWindowObserver& observer) = 0;
    virtual void RemoveWindowObserver(INutrientDayWindowObserver& observer) = 0;

    // Adds one serving of the built-in or personal food to the current meal, as "I Eat" adds the
    // food chosen in the food list: one step to undo.
    virtual void EatFood(FoodId id) = 0;
    // "Add USDA Food" with the USDA food of the NDB number chosen.
    virtual void AddUsdaFood(int nNdb) = 0;

protected:
    ~INutrientDayWindow() = default;
};
