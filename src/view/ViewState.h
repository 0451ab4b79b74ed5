#pragma once

#include <cstdint>

// Process-wide state of the day views, one copy shared by every open day.

// The group list shows groups 0..29 (true) or 29..0 (false).
extern bool g_bNormalGroupOrder;

// The food list's sort: the direction last chosen, whether the list shows a sorted list, and the
// nutrient sorted by.
extern bool g_bSortAscending;
extern bool g_bListSorted;
extern std::int16_t g_nSortNutrient;

// The calorie level handed to the menu generator (0: none configured).
extern std::int16_t g_nMenuCalories;

// List position k of the group list stands for this group in the current order.
int GetGroupAtListPosition(int nPosition);

// Loads the fat warning level and the menu calorie level, as a view does when it is created.
void LoadViewOptions();

// Loads the quick-input modes of the two mouse buttons.
void LoadMouseOptions();
