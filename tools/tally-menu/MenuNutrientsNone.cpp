/*
 * Supplies the empty result on which WriteBalancedMenus stops with status 2.
 */
#include "BalancedMenu.h"

std::optional<CFoodNutrients> GetMenuFoodNutrients()
{
    return std::nullopt;
}
