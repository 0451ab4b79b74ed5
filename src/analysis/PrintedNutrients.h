#pragma once

#include <string_view>
#include <vector>

// The nutrients that get a column in the printed analysis, in nutrient order. Character i of the
// selection decides nutrient i: '1' prints it, any other character leaves it out; positions past
// the end of the selection are printed.
std::vector<int> ParsePrintedNutrients(std::string_view selection);

// The selection of the "Print nutrients" setting in section "Options" (missing or empty: all).
std::vector<int> ReadPrintedNutrients();
