/*
 * Gives balanced menus the nutrient table that GetFoodNutrients returns.
 */
#include "BalancedMenu.h"

#include "nutrients/qt/NutrientAsset.h"

std::optional<CFoodNutrients> GetMenuFoodNutrients()
{
    return GetFoodNutrients();
}
