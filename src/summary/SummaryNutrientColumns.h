#pragma once

#include "nutrients/TrackedNutrients.h"

#include <bitset>

// Which tracked nutrients the summary of days shows as columns. They are kept in the settings
// section "Summary Columns", one key per nutrient named as in the data files ("fibre", "vitaminC"):
// 1 shown, 0 not; a nutrient without its key is shown when it is one of the defaults.
using TrackedNutrientSet = std::bitset<TRACKED_NUTRIENT_COUNT>;

inline constexpr const char* SUMMARY_COLUMNS_SECTION = "Summary Columns";

// Fibre, calcium, iron, potassium, vitamin C and vitamin D.
TrackedNutrientSet GetDefaultSummaryNutrients();
TrackedNutrientSet ReadSummaryNutrients();
void WriteSummaryNutrients(const TrackedNutrientSet& shown);
