#pragma once

#include "fooddb/FoodId.h"
#include "menugen/IMealEditor.h"

#include <array>
#include <cstdint>
#include <functional>

// The menu generator: throws the day away and fills its six meals, through the same editing
// operations a user has, with random foods from its choice lists until their energy reaches a
// target, keeping the day's food pyramid in balance as it goes. All choices come from the
// process-wide generator of MenuRandom.h, so a seed and a target fix the whole day.

// The meals in day order.
enum MenuMeal
{
    MENU_BREAKFAST,
    MENU_MORNING_SNACK,
    MENU_LUNCH,
    MENU_AFTERNOON_SNACK,
    MENU_DINNER,
    MENU_EVENING_SNACK,
};

// The groups that balancing foods are added to: every pyramid group from milk on, fats and sweets
// being the one group never topped up.
inline constexpr int TOP_UP_GROUP_COUNT = PYRAMID_GROUP_COUNT - PYRAMID_MILK;

// The calorie levels a menu may be asked for, as the calorie-level dialog takes them.
inline constexpr int MIN_MENU_CALORIES = 800;
inline constexpr int MAX_MENU_CALORIES = 3000;

// The calorie class of a target: 0 below 1400 kcal, 1 below 2000, 2 below 2400, 3 from 2400. It
// picks the portions (GetMenuPortion) and some of the choice lists.
int GetCalorieClass(std::int32_t nTarget);

// The target of a run: the calorie level when it is above 0, else a random 1400..1599 (one draw).
std::int32_t ChooseMenuTarget(int nCalorieLevel);

// Prepares a menu for the calorie level (0: none chosen). onStart runs once the target is known,
// before the day is cleared, for what the window shows while the menu is made. Returns the target.
std::int32_t PrepareMenu(IMealEditor& editor, int nCalorieLevel, const std::function<void()>& onStart = {});

// One run: the target, its class, the budget of the meal being composed and the counters of the
// balancing foods added per group.
class CMenuGenerator
{
public:
    CMenuGenerator(IMealEditor& editor, std::int32_t nTarget);

    std::int32_t GetTarget() const { return m_nTarget; }
    int GetCalorieClass() const { return m_nClass; }

    // Clears the day, composes breakfast, lunch and dinner, the snacks while energy is left, tops
    // the day up until it is within 10 kcal of the target, and makes a main meal current.
    void FillDay();

    // Makes the meal current with its share of the target as budget and runs the composer.
    void ComposeMeal(int nMeal);

    void ComposeBreakfast();
    void ComposeLunch();
    void ComposeDinner();
    void ComposeSnack();

    // Adds one food of the list to the current meal, in its portion for the calorie class; a
    // portion of more than 20 kcal that would pass the target is cut to what is left (at least
    // 1 g). Nothing once the target is reached.
    void AddFromChoiceList(int nList);

    // Adds one food of the least served group to the next meal of that group's rotation.
    void TopUpOnce();

    // More than 10 kcal are left to the target.
    bool CaloriesLeft() const;
    // The current meal has less than the percentage of its budget.
    bool MealBelowBudget(int nPercent) const;
    int LeastServedGroup() const;
    bool FruitLacking() const;

private:
    // One of the lists, by the next draw.
    static int OneOf(std::initializer_list<int> lists);

    IMealEditor& m_editor;
    std::int32_t m_nTarget;
    int m_nClass;
    std::int32_t m_nMealBudget = 0;
    // Top-up foods added so far, for milk, meat, vegetable, fruit and bread.
    std::array<std::uint16_t, TOP_UP_GROUP_COUNT> m_topUpCounts{};
};
