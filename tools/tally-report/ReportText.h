#pragma once

#include "fooddb/NutrientVector.h"

#include <string>
#include <string_view>
#include <vector>

// Texts shared by the reports of tally-report.

// A JSON string literal of the text. Bytes that are not UTF-8 (a personal food file saved in a
// Windows code page, say) are read as Latin-1, so the output is always valid JSON.
std::string JsonString(std::string_view text);

// The eight values as a JSON array, null for a value that is not available.
std::string JsonNutrients(const NutrientVector& nutrients);

// One row of a text table, a cell per column.
using TextRow = std::vector<std::string>;

// The width of each column: its widest cell over all the rows.
std::vector<std::size_t> MeasureColumnWidths(const std::vector<TextRow>& rows);
