/*
 * Builds a day's menu by adding random foods until the day's energy nears a target. PrepareMenu
 * fixes the target and runs FillDay, which composes the main meals, then the snacks, then adds
 * balancing foods one by one. Every food goes through AddFromChoiceList into the editor's current
 * meal, so a meal must be selected first. The day itself lives in the editor: energy and servings
 * are read back from it before each decision, which makes the order of the additions part of the
 * result.
 */
#include "menugen/CMenuGenerator.h"

#include "fooddb/FoodTable.h"
#include "fooddb/NutrientMath.h"
#include "menugen/MenuBalance.h"
#include "menugen/MenuChoiceLists.h"
#include "menugen/MenuRandom.h"

#include <cassert>
#include <span>

namespace
{
constexpr std::array<std::int32_t, 3> CLASS_THRESHOLDS = {1400, 2000, 2400};
constexpr std::int32_t RANDOM_TARGET_BASE = 1400;
constexpr int RANDOM_TARGET_SPREAD = 200;
// Percent of the target per meal, in day order.
constexpr std::array<std::int32_t, 6> MEAL_SHARES = {20, 3, 30, 3, 40, 4};
// A day this close to its target is done.
constexpr std::int32_t TARGET_MARGIN = 10;
// Portions up to this energy are added whole even where they pass the target.
constexpr std::int32_t WHOLE_PORTION_KCAL = 20;
constexpr int MAIN_MEAL_COUNT = 3;

// Where the balancing foods of a group go, in turn, and which list they come from (the snack
// list in the two afternoon and morning snacks).
struct TopUpRule
{
    std::span<const int> meals;
    int nList;
    int nSnackList;
};
constexpr int BREAD_TOP_UP_MEALS[] = {MENU_EVENING_SNACK, MENU_AFTERNOON_SNACK, MENU_MORNING_SNACK};
constexpr int VEGETABLE_TOP_UP_MEALS[] = {MENU_LUNCH, MENU_DINNER};
constexpr int FRUIT_TOP_UP_MEALS[] = {MENU_MORNING_SNACK, MENU_AFTERNOON_SNACK, MENU_EVENING_SNACK,
                                      MENU_DINNER, MENU_LUNCH};
constexpr int MILK_TOP_UP_MEALS[] = {MENU_LUNCH, MENU_MORNING_SNACK, MENU_DINNER, MENU_AFTERNOON_SNACK};
constexpr int MEAT_TOP_UP_MEALS[] = {MENU_DINNER, MENU_LUNCH};

// By group: milk, meat, vegetable, fruit, bread.
constexpr std::array<TopUpRule, TOP_UP_GROUP_COUNT> TOP_UP_RULES = {{
    {MILK_TOP_UP_MEALS, LIST_MILK_YOGURT_CHEESE, LIST_FROZEN_YOGURT},
    {MEAT_TOP_UP_MEALS, LIST_FISH, LIST_FISH},
    {VEGETABLE_TOP_UP_MEALS, LIST_SALAD_GREENS, LIST_SALAD_GREENS},
    {FRUIT_TOP_UP_MEALS, LIST_TOP_UP_FRUIT, LIST_TOP_UP_FRUIT},
    {BREAD_TOP_UP_MEALS, LIST_MUFFIN_BAGEL, LIST_MUFFIN_BAGEL},
}};

// Valid from milk to bread, the groups LeastServedGroup returns; the group before milk would wrap
// to a huge index.
std::size_t GetTopUpIndex(int nGroup)
{
    return static_cast<std::size_t>(nGroup - PYRAMID_MILK);
}
} // namespace

int GetCalorieClass(std::int32_t nTarget)
{
    // Counts the thresholds reached: 1999 passes only 1400 and gives class 1, while 2000 gives
    // class 2.
    int nClass = 0;
    while (nClass < static_cast<int>(CLASS_THRESHOLDS.size()) &&
           nTarget >= CLASS_THRESHOLDS[static_cast<std::size_t>(nClass)])
        ++nClass;
    return nClass;
}

std::int32_t ChooseMenuTarget(int nCalorieLevel)
{
    return nCalorieLevel > 0 ? nCalorieLevel : RANDOM_TARGET_BASE + DrawMenuRandom(RANDOM_TARGET_SPREAD);
}

std::int32_t PrepareMenu(IMealEditor& editor, int nCalorieLevel, const std::function<void()>& onStart)
{
    // With no level chosen, the target takes the first draw of the run, ahead of the foods; moving
    // it would change the menu a seed gives.
    CMenuGenerator generator(editor, ChooseMenuTarget(nCalorieLevel));
    if (onStart)
        onStart();
    generator.FillDay();
    return generator.GetTarget();
}

CMenuGenerator::CMenuGenerator(IMealEditor& editor, std::int32_t nTarget)
    : m_editor(editor), m_nTarget(nTarget), m_nClass(::GetCalorieClass(nTarget))
{
}

void CMenuGenerator::FillDay()
{
    m_editor.ClearDay();
    // The main meals hold 90 percent of the target and go first, so that the snacks can react to
    // the energy and balance they leave.
    for (const int nMeal : {MENU_BREAKFAST, MENU_LUNCH, MENU_DINNER})
        ComposeMeal(nMeal);
    for (const int nSnack : {MENU_AFTERNOON_SNACK, MENU_EVENING_SNACK, MENU_MORNING_SNACK})
    {
        if (!CaloriesLeft())
            break;
        ComposeMeal(nSnack);
    }
    // The rotations start afresh for each run, also when the same generator fills a second day.
    m_topUpCounts.fill(0);
    while (CaloriesLeft())
        TopUpOnce();
    // Draws 0, 1 or 2 and doubles it to 0, 2 or 4: breakfast, lunch or dinner, which alternate
    // with snacks in day order.
    m_editor.SelectMeal(DrawMenuRandom(MAIN_MEAL_COUNT) * 2);
}

void CMenuGenerator::ComposeMeal(int nMeal)
{
    // For a target of 2000, dinner gets 40 * 2000 / 100 = 800 kcal. The budget must be set before
    // the composer runs, as MealBelowBudget reads it.
    m_nMealBudget = MEAL_SHARES[static_cast<std::size_t>(nMeal)] * m_nTarget / 100;
    m_editor.SelectMeal(nMeal);
    switch (nMeal)
    {
    case MENU_BREAKFAST:
        ComposeBreakfast();
        break;
    case MENU_LUNCH:
        ComposeLunch();
        break;
    case MENU_DINNER:
        ComposeDinner();
        break;
    default:
        ComposeSnack();
        break;
    }
}

void CMenuGenerator::AddFromChoiceList(int nList)
{
    // Measured against the whole day, not the meal: a meal may pass its budget, which only steers
    // the optional dishes.
    const std::int32_t nLeft = m_nTarget - m_editor.GetDayEnergy();
    if (nLeft <= 0)
        return;
    const std::span<const FoodId> foods = GetMenuChoiceList(nList);
    assert(!foods.empty());
    const FoodId food = foods[static_cast<std::size_t>(DrawMenuRandom(static_cast<int>(foods.size())))];
    std::int32_t nGrams = GetMenuPortion(food, m_nClass);
    const std::int32_t nEnergy = ComputeEntryEnergy(food, static_cast<std::uint16_t>(nGrams));
    // With 50 kcal left, a portion of 200 g and 150 kcal shrinks to 200 * 50 / 150 = 66 g. The
    // second test also keeps the divisor above zero.
    if (nEnergy > nLeft && nEnergy > WHOLE_PORTION_KCAL)
        nGrams = std::max(nGrams * nLeft / nEnergy, 1);
    m_editor.AddFoodToMeal(food, static_cast<std::uint16_t>(nGrams));
}

void CMenuGenerator::TopUpOnce()
{
    const int nGroup = LeastServedGroup();
    const TopUpRule& rule = TOP_UP_RULES[GetTopUpIndex(nGroup)];
    // Each group keeps its own turn: bread goes to the evening, afternoon and morning snacks, and
    // its fourth food to the evening again.
    const std::uint16_t nTurn = m_topUpCounts[GetTopUpIndex(nGroup)]++;
    const int nMeal = rule.meals[nTurn % rule.meals.size()];
    m_editor.SelectMeal(nMeal);
    const bool bSnack = nMeal == MENU_MORNING_SNACK || nMeal == MENU_AFTERNOON_SNACK;
    AddFromChoiceList(bSnack ? rule.nSnackList : rule.nList);
}

bool CMenuGenerator::CaloriesLeft() const
{
    return m_nTarget - m_editor.GetDayEnergy() > TARGET_MARGIN;
}

bool CMenuGenerator::MealBelowBudget(int nPercent) const
{
    return m_editor.GetCurrentMealEnergy() < nPercent * m_nMealBudget / 100;
}

int CMenuGenerator::LeastServedGroup() const
{
    return ::LeastServedGroup(m_editor.GetDayPyramidServings(), m_editor.GetDayTotalFat());
}

bool CMenuGenerator::FruitLacking() const
{
    return ::FruitLacking(m_editor.GetDayPyramidServings());
}

int CMenuGenerator::OneOf(std::initializer_list<int> lists)
{
    // Uses one draw whatever the length of the list. A list named twice is twice as likely.
    return lists.begin()[DrawMenuRandom(static_cast<int>(lists.size()))];
}
