/*
 * Supplies the food nutrients by passing on the result of GetFoodNutrients.
 */
#include "ReportNutrients.h"

#include "nutrients/qt/NutrientAsset.h"

std::optional<CFoodNutrients> GetReportFoodNutrients()
{
    return GetFoodNutrients();
}
