#pragma once

#include "document/CTallyDoc.h"
#include "fooddb/FoodId.h"

#include <optional>

// The day window that the nutrient windows follow and act in: the day it shows, where the user is
// in it, and the foods those windows add to it.
class INutrientDayWindow
{
public:
    virtual const CTallyDoc& GetDay() const = 0;
    virtual int GetCurrentMeal() const = 0;
    // The selected entry of the current meal, if one is selected.
    virtual std::optional<int> GetSelectedEntry() const = 0;

    // Adds one serving of the built-in or personal food to the current meal, as "I Eat" adds the
    // food chosen in the food list: one step to undo.
    virtual void EatFood(FoodId id) = 0;
    // "Add USDA Food" with the USDA food of the NDB number chosen.
    virtual void AddUsdaFood(int nNdb) = 0;

protected:
    ~INutrientDayWindow() = default;
};
