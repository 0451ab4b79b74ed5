#pragma once

#include "summary/DaySummary.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated values for spreadsheets: UTF-8, fields quoted where they hold a comma, a double
// quote or a line break (quotes inside doubled), lines ending in CR LF.

std::string QuoteCsvField(std::string_view field);
void WriteCsvRow(std::ostream& out, const std::vector<std::string>& fields);

// A header row, then one row per readable day: its file name, modification time and figures.
void WriteSummaryCsv(std::ostream& out, const DaySummary& summary);
