#pragma once

#include "document/CMeal.h"

#include <string>

// The meal clipboard: copies of the entries of the meal last copied or cut, shared by every open
// day and kept until the next copy or cut. Pasting leaves it as it is.
extern CMeal g_mealClipboard;

// Replaces the clipboard's entries by copies of the meal's, in order.
void CopyMealToClipboard(const CMeal& meal);

// The meal as plain text for other programs (a mail, a spreadsheet): a heading line, then one line
// per entry with the food's name and serving, the grams and the energy in kcal ("NA" when not
// known), separated by tabs.
std::string FormatMealAsText(const CMeal& meal);
