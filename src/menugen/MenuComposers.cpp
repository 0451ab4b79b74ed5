/*
 * Chooses the foods of each meal by random draws, narrowed by calorie class, meal budget and
 * pyramid balance. The composers work on the current meal and on the budget and class held by the
 * generator, so ComposeMeal has to set these up first. Each food is added before the next
 * condition is tested, so every test sees the energy and servings reached so far. The order of the
 * draws is part of the result: moving, adding or removing one changes the day that a seed gives.
 */
#include "menugen/CMenuGenerator.h"

#include "menugen/MenuChoiceLists.h"

// The four meal composers. Each adds its meal's main food and then, as far as the meal's budget
// and the day's balance call for them, side dishes, a dessert and a drink. The richer choices of
// a list of alternatives belong to the higher calorie classes.

void CMenuGenerator::ComposeBreakfast()
{
    // Kept in a variable because the side dishes below depend on which list was drawn.
    const int nMain = OneOf(
        {LIST_EGGS, LIST_CEREALS, LIST_MUFFINS, LIST_BAGELS, LIST_PANCAKES, LIST_DOUGHNUTS, LIST_OATMEAL});
    AddFromChoiceList(nMain);
    // Cereals get milk; any other main food gets yogurt or cheese as its dairy part.
    if (nMain == LIST_CEREALS)
        AddFromChoiceList(LIST_MILK);
    else
        AddFromChoiceList(OneOf({LIST_PLAIN_YOGURT, LIST_CHEESES, LIST_COTTAGE_CHEESE}));
    if (nMain == LIST_EGGS || nMain == LIST_CEREALS)
        AddFromChoiceList(LIST_SLICED_BREADS);
    if (nMain == LIST_EGGS && MealBelowBudget(50))
        AddFromChoiceList(LIST_BACON);
    // Grapes stand twice among the fruit, so they come twice as often.
    if (m_nClass == 0)
        AddFromChoiceList(LIST_TANGELO);
    else if (MealBelowBudget(70))
        AddFromChoiceList(
            OneOf({LIST_MANDARIN_TANGELO, LIST_JUICES, LIST_GRAPES, LIST_BREAKFAST_TANGELO, LIST_GRAPES}));
    // With a budget of 400 kcal, a pastry is added only while the meal holds less than 200 kcal.
    if (MealBelowBudget(50))
        AddFromChoiceList(OneOf({LIST_BREAKFAST_ROLLS, LIST_STRUDEL}));
    AddFromChoiceList(OneOf({LIST_TEA, LIST_COFFEE}));
}

void CMenuGenerator::ComposeLunch()
{
    const int c = m_nClass;
    // The list has eleven places in every class, so the draw is over the same count and only what
    // stands in the places changes. Below class 3 the omelets' place goes to light sandwiches,
    // which classes 0 and 1 therefore have in two places of eleven.
    const int nMain = OneOf({
        c >= 2 ? LIST_SANDWICHES : LIST_LIGHT_SANDWICHES,
        c == 3   ? LIST_QUARTER_POUNDER
        : c == 2 ? LIST_BURGERS
                 : LIST_SMALL_BURGERS,
        c >= 2 ? LIST_BEEF_DISHES : LIST_POULTRY_DISHES,
        c >= 2 ? LIST_FRANKFURTERS : LIST_CHICKEN_FRANKFURTER,
        c == 0 ? LIST_BEAN_BURRITO : LIST_BURRITOS,
        c == 0 ? LIST_MEAT_SALADS : LIST_LASAGNA,
        LIST_PIZZA,
        LIST_HAM,
        c == 3 ? LIST_OMELETS : LIST_LIGHT_SANDWICHES,
        LIST_TACOS,
        LIST_PASTA_DISHES,
    });
    AddFromChoiceList(nMain);
    if (MealBelowBudget(30))
        AddFromChoiceList(LIST_SOUPS);
    // Sandwiches and burgers come on bread and need none.
    const bool bOnBread = nMain == LIST_SANDWICHES || nMain == LIST_LIGHT_SANDWICHES ||
                          nMain == LIST_BURGERS || nMain == LIST_QUARTER_POUNDER ||
                          nMain == LIST_SMALL_BURGERS;
    if (MealBelowBudget(70) && !bOnBread)
        AddFromChoiceList(OneOf({LIST_SLICED_BREADS, LIST_DINNER_ROLLS}));
    if (MealBelowBudget(80))
        AddFromChoiceList(OneOf({LIST_SALADS, LIST_BROCCOLI}));
    // Repeats act as weights: in classes 0 and 1, LIST_GRAPES_TANGELO fills three of the six
    // places, while from class 2 on the six lists all differ.
    if (MealBelowBudget(80))
        AddFromChoiceList(OneOf({
            LIST_GRAPES_TANGELO,
            LIST_PUDDING,
            c >= 2 ? LIST_PIES : LIST_GRAPES,
            c >= 2 ? LIST_DESSERT_FRUIT : LIST_GRAPES_TANGELO,
            c >= 2 ? LIST_CAKES : LIST_GRAPES_TANGELO,
            c >= 2 ? LIST_RICH_ICE_CREAM : LIST_ICE_CREAM,
        }));
    // Milk takes the place of the drink when milk is the least served group and the meal is under
    // 90% of its budget; it then uses no draw among drinks.
    if (LeastServedGroup() == PYRAMID_MILK && MealBelowBudget(90))
        AddFromChoiceList(LIST_MILK);
    else
        AddFromChoiceList(OneOf({LIST_TEA, LIST_COFFEE, c == 3 ? LIST_SOFT_DRINKS : LIST_CARBONATED_WATER}));
}

void CMenuGenerator::ComposeDinner()
{
    const int c = m_nClass;
    // Taken before dinner adds anything, so the soft drink depends on the energy left at the start
    // of the meal. Testing it at the drink itself would give a different choice.
    const bool bSweetDrink = c >= 2 && CaloriesLeft();
    AddFromChoiceList(OneOf({
        LIST_BEEF_DISHES,   LIST_SEAFOOD_DISHES, LIST_LAMB_STEW,
        LIST_SHELLFISH,     LIST_POULTRY_DISHES, c >= 2 ? LIST_BEEF_STEAKS : LIST_LEAN_BEEF,
        LIST_VENISON,       LIST_LAMB,           LIST_PORK_DISHES,
        LIST_SHRIMP_DISHES, LIST_VEAL,           LIST_PORK,
        LIST_CHICKEN,       LIST_DUCK_GAME_HEN,  LIST_SHRIMP,
        LIST_CRAYFISH,      LIST_VEAL_STEWS,     LIST_TURKEY,
        LIST_LIVER,
    }));
    AddFromChoiceList(OneOf({LIST_RICE, LIST_MACARONI, LIST_SPAGHETTI, LIST_RICE_DISHES}));
    if (MealBelowBudget(40))
        AddFromChoiceList(LIST_SOUPS);
    if (MealBelowBudget(50) && CaloriesLeft())
        AddFromChoiceList(LIST_DINNER_ROLLS);
    AddFromChoiceList(OneOf({LIST_COOKED_VEGETABLES, LIST_TOMATO_SIDES}));
    if (MealBelowBudget(60) && CaloriesLeft())
    {
        // Read only now, so that the rice or pasta and the vegetable just added count. When milk,
        // meat or fruit is least served, nothing is added here.
        const int nGroup = LeastServedGroup();
        if (nGroup == PYRAMID_BREAD)
            AddFromChoiceList(LIST_EGG_NOODLES);
        else if (nGroup == PYRAMID_VEGETABLE)
            AddFromChoiceList(OneOf({LIST_POTATOES, LIST_TURNIP_GREENS}));
    }
    if (MealBelowBudget(80) && CaloriesLeft())
    {
        // Lacking fruit settles the dessert without a draw among lists; otherwise the lists get
        // richer with the class, from mostly fruit in class 0 to pies in class 3.
        if (FruitLacking())
            AddFromChoiceList(LIST_GRAPES_TANGELO);
        else
            AddFromChoiceList(OneOf({
                LIST_GRAPES,
                LIST_PUDDING,
                c == 3 ? LIST_PIES : LIST_GRAPES_TANGELO,
                c >= 2 ? LIST_DESSERT_FRUIT : LIST_GRAPES_TANGELO,
                c == 0 ? LIST_GRAPES_TANGELO : LIST_CAKES,
                c == 0 ? LIST_TANGELO : LIST_ICE_CREAM,
            }));
    }
    AddFromChoiceList(OneOf({LIST_TEA, LIST_COFFEE, bSweetDrink ? LIST_SOFT_DRINKS : LIST_CARBONATED_WATER}));
}

// Adds from a single list, aimed at the weakest group. The order of the tests matters: least
// served bread wins even when fruit is lacking, but lacking fruit goes before milk and meat. The
// last branch is left for vegetables.
void CMenuGenerator::ComposeSnack()
{
    const int nGroup = LeastServedGroup();
    if (nGroup == PYRAMID_BREAD)
        AddFromChoiceList(OneOf({LIST_POPCORN, LIST_CRACKERS}));
    else if (nGroup == PYRAMID_FRUIT || FruitLacking())
        AddFromChoiceList(OneOf({LIST_JUICES, LIST_GRAPES_TANGELO}));
    else if (nGroup == PYRAMID_MILK)
        AddFromChoiceList(OneOf({LIST_CHEESES, LIST_MILK, LIST_CHOCOLATE_MILK}));
    else if (nGroup == PYRAMID_MEAT)
        AddFromChoiceList(LIST_PEANUTS);
    else
        AddFromChoiceList(OneOf({LIST_RAW_CARROT, LIST_WATER_CHESTNUT}));
}
