#pragma once

#include "document/CFood.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Texts of the printed analysis.

using MeasureTextWidth = std::function<int(std::string_view)>;

// Breaks the text into lines no wider than the width, at blanks; a word wider than a whole line is
// broken between two characters. The blanks at a break are dropped. An empty text is one empty line.
std::vector<std::string> WrapText(std::string_view text, int nWidth, const MeasureTextWidth& measureWidth);

// The entry as the report lists it: the food's name with its serving, then " x " and the servings
// for a built-in food, or " [ x ", the servings and "]" for a personal food.
std::string FormatReportFoodText(const CFood& entry);
