#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Texts of the analysis pane.

// A nutrient value: its digits, or "NA " when it is negative (not available).
std::string FormatNutrientValue(std::int32_t nValue);

// A percentage: its digits followed by "%".
std::string FormatPercentage(std::int32_t nPercent);

// The longest of the long, medium and short name of the nutrient whose measured width fits the
// cell width; the short name when none fits.
std::string ChooseNutrientName(int nNutrient, int nCellWidth,
                               const std::function<int(std::string_view)>& measureWidth);

// Column header k: two spaces and the column's name.
std::string GetColumnHeader(int nColumn);

// The unit word of the nutrient ("gram", "Calories", "mg") where it fits the cell width, else its
// symbol ("g", "Cal", "mg").
std::string ChooseNutrientUnit(int nNutrient, int nCellWidth,
                               const std::function<int(std::string_view)>& measureWidth);

// The servings text ("1.5 units") where it fits the cell width, else its figure alone ("1.5").
std::string ChooseServingsText(std::string_view text, int nCellWidth,
                               const std::function<int(std::string_view)>& measureWidth);
