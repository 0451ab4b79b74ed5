#pragma once

#include "fooddb/NutrientVector.h"

#include <cstdint>

// The editing operations of a day view that tools drive as a user would: the menu generator
// selects meals, clears the day and adds foods through this, and reads the energy and balance it
// reached.
class IMealEditor
{
public:
    virtual ~IMealEditor() = default;

    // Makes the meal (0..5) current, as choosing it in the meal list does.
    virtual void SelectMeal(int nMeal) = 0;

    // Removes every entry of the six meals.
    virtual void ClearDay() = 0;

    // Adds the built-in food to the current meal; 0 grams means one serving.
    virtual void AddFoodToMeal(FoodId id, std::uint16_t nGrams) = 0;

    virtual std::int32_t GetDayEnergy() const = 0;
    virtual std::int32_t GetCurrentMealEnergy() const = 0;
    // The day's total fat in whole grams and its servings per pyramid group.
    virtual std::int32_t GetDayTotalFat() const = 0;
    virtual PyramidServings GetDayPyramidServings() const = 0;
};
