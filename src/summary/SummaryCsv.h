#pragma once

#include "summary/DaySummary.h"

#include <ostream>
#include <string>
#include <string_view>
#include <vector>

// Comma-separated values for spreadsheets: UTF-8, fields quoted where they hold a comma, a double
// quote or a line break (quotes inside doubled), lines ending in CR LF. A field that a spreadsheet
// would run as a formula (it begins with "=", "+", "-", "@", a tab or a carriage return and is not
// a number as a whole) is written quoted with a "'" before it, so it shows as the text it is.

std::string QuoteCsvField(std::string_view field);
void WriteCsvRow(std::ostream& out, const std::vector<std::string>& fields);

// A header row, then one row per readable day: its file name, modification time and figures.
void WriteSummaryCsv(std::ostream& out, const DaySummary& summary);
