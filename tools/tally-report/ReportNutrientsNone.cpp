/*
 * Supplies no food nutrients, so PrintDayNutrients ends with status 2.
 */
#include "ReportNutrients.h"

std::optional<CFoodNutrients> GetReportFoodNutrients()
{
    return std::nullopt;
}
