#pragma once

#include "summary/DaySummary.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

enum class ReportFormat
{
    Text,
    Json,
    Csv,
};

// The summary of the day files: a table per kind of figure with the days, their average, minimum
// and maximum (text), one object (JSON) or one row per day (CSV). Files that cannot be read are
// reported on err and left out. Returns the exit status: 1 when a file could not be read, else 0.
int PrintDaySummary(std::ostream& out, std::ostream& err, const std::vector<std::string>& paths,
                    ReportFormat format);

// The same for a summary made otherwise, of the dates of a diary say, which also lists the dates
// not logged.
using DaySummariser = std::function<DaySummary(const SummaryIntake& intake, const CFoodNutrients* pTracked)>;
int PrintDaySummary(std::ostream& out, std::ostream& err, ReportFormat format,
                    const DaySummariser& summarise);

// One CSV row per food entry of the day files: file, meal, food, grams and the eight nutrients.
int PrintEntriesCsv(std::ostream& out, std::ostream& err, const std::vector<std::string>& paths);
