#pragma once

#include "nutrients/FoodNutrients.h"

#include <optional>
#include <ostream>
#include <string>
#include <vector>

// The tracked nutrients of the foods, with the personal foods' records beside userfood.txt;
// nothing when this build of tally-report has no USDA nutrient table (it comes with Qt).
std::optional<CFoodNutrients> GetReportFoodNutrients();

// Each day's tracked nutrients as a text table: grouped, with amount, unit and the percent of the
// reference intake of the person the settings describe, NA where not known, and the share of the
// day's energy from foods whose tracked nutrients are known. Returns the exit status: 2 when this
// build has no nutrient table, else as ForEachReadableDay does.
int PrintDayNutrients(std::ostream& out, std::ostream& err, const std::vector<std::string>& paths);
