/*
 * Reads day files one at a time and prints each as an aligned table or as an object in a JSON
 * array. The table is built in two passes, because column widths depend on all lines of the day:
 * the lines are collected first, then measured and written. JSON needs no widths and goes straight
 * to the stream. Both forms run through ForEachReadableDay, which passes over unreadable files and
 * keeps the failure for the exit status.
 */
#include "DayReport.h"
#include "ReportText.h"

#include "analysis/AnalysisText.h"
#include "analysis/EnergyShares.h"
#include "document/DayFile.h"
#include "fooddb/FoodTable.h"
#include "fooddb/NutrientMath.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"
#include "summary/DaySummary.h"

#include <algorithm>
#include <iomanip>

namespace
{
constexpr std::size_t kNameWidth = 48;
// A lower limit for the whole column, with the gap counted in.
constexpr std::size_t kNarrowestValueColumn = 7;
constexpr std::size_t kValueGap = 1;
constexpr char kIndent[] = "  ";

// A meal's name stands alone on its line (no cells); the other lines are a label, the amount and
// the eight values.
struct DayTextLine
{
    std::string label;
    TextRow cells;
};

// An empty amount, as the totals have, still takes a cell, so that the values stay under their
// headings.
DayTextLine ValueLine(std::string label, std::string amount, const NutrientVector& nutrients)
{
    TextRow cells = {std::move(amount)};
    for (std::int32_t value : nutrients.values)
        cells.push_back(FormatNutrientValue(value));
    return {std::move(label), std::move(cells)};
}

// Puts the headings first, then each meal's name, entries and total, and the day's total last. A
// meal without entries still gets its name and total.
std::vector<DayTextLine> CollectDayLines(const CTallyDoc& day)
{
    TextRow header = {"Amount"};
    for (int n = 0; n < NUTRIENT_COUNT; ++n)
        header.push_back(LoadString(IDS_NUTRIENT_SHORT_NAME + n));
    std::vector<DayTextLine> lines = {{"", std::move(header)}};
    for (int m = 0; m < MEAL_COUNT; ++m)
    {
        const CMeal& meal = day.GetMeal(m);
        lines.push_back({LoadString(IDS_MEAL_NAME + m), {}});
        for (int i = 0; i < meal.Count(); ++i)
        {
            const CFood& entry = meal.At(i);
            lines.push_back(ValueLine(GetFoodName(entry.GetId()), std::to_string(entry.GetAmount()) + "g",
                                      ComputeEntryNutrients(entry.GetId(), entry.GetAmount())));
        }
        const NutrientVector total = ComputeMealNutrients(meal);
        lines.push_back(
            ValueLine("Total, " + std::to_string(FatShare(total)) + "% of energy from fat", "", total));
    }
    lines.push_back(ValueLine("Day total", "", ComputeDayNutrients(day)));
    return lines;
}

// Each value column is as wide as its widest value and a blank, so that no two values meet.
std::vector<std::size_t> MeasureValueColumns(const std::vector<DayTextLine>& lines)
{
    // Labels are left out, as they have a fixed column; a meal's name adds a row without cells.
    std::vector<TextRow> rows;
    for (const DayTextLine& line : lines)
        rows.push_back(line.cells);
    std::vector<std::size_t> widths = MeasureColumnWidths(rows);
    // A widest value of 4 characters gives 4 + 1 = 5, raised to 7; one of 9 gives 10.
    for (std::size_t& width : widths)
        width = std::max(width + kValueGap, kNarrowestValueColumn);
    return widths;
}

// A label too wide for its column gets a line of its own, the values go on the next.
void WriteDayTextLine(std::ostream& out, const DayTextLine& line, const std::vector<std::size_t>& widths)
{
    if (line.cells.empty())
    {
        out << line.label << '\n';
        return;
    }
    // A label of exactly 48 bytes still shares the line with its values; one of 49 does not.
    const bool bWide = line.label.size() > kNameWidth;
    if (bWide)
        out << kIndent << line.label << '\n';
    // std::setw holds for one output only, but std::left stays in force, so std::right has to be
    // set again for the cells.
    out << kIndent << std::left << std::setw(kNameWidth) << (bWide ? "" : line.label) << std::right;
    // The widths must have been measured from the same day's lines, so that there is one for each
    // cell.
    for (std::size_t c = 0; c < line.cells.size(); ++c)
        out << std::setw(static_cast<int>(widths[c])) << line.cells[c];
    out << '\n';
}

void WriteDayText(std::ostream& out, const std::string& path, const CTallyDoc& day)
{
    out << path << '\n';
    const std::vector<DayTextLine> lines = CollectDayLines(day);
    const std::vector<std::size_t> widths = MeasureValueColumns(lines);
    for (const DayTextLine& line : lines)
        WriteDayTextLine(out, line, widths);
}

// Writes one object with no separator or line break around it; PrintDays puts the commas between
// days. Inside, the first item of a list has index 0 and so gets no comma in front.
void WriteDayJson(std::ostream& out, const std::string& path, const CTallyDoc& day)
{
    out << "{\"file\":" << JsonString(path) << ",\"meals\":[";
    for (int m = 0; m < MEAL_COUNT; ++m)
    {
        const CMeal& meal = day.GetMeal(m);
        out << (m ? "," : "") << "{\"name\":" << JsonString(LoadString(IDS_MEAL_NAME + m))
            << ",\"entries\":[";
        for (int i = 0; i < meal.Count(); ++i)
        {
            const CFood& entry = meal.At(i);
            out << (i ? "," : "") << "{\"id\":" << entry.GetId()
                << ",\"food\":" << JsonString(GetFoodName(entry.GetId()))
                << ",\"amount\":" << entry.GetAmount()
                << ",\"nutrients\":" << JsonNutrients(ComputeEntryNutrients(entry.GetId(), entry.GetAmount()))
                << "}";
        }
        const NutrientVector total = ComputeMealNutrients(meal);
        out << "],\"total\":" << JsonNutrients(total) << ",\"fatShare\":" << FatShare(total) << "}";
    }
    out << "],\"total\":" << JsonNutrients(ComputeDayNutrients(day)) << "}";
}
} // namespace

int ForEachReadableDay(const std::vector<std::string>& paths, std::ostream& err,
                       const std::function<void(const std::string& path, const CTallyDoc& day)>& write)
{
    int exitCode = 0;
    for (const std::string& path : paths)
    {
        // A new document for each file, so that nothing from an earlier day or a failed read
        // carries over.
        CTallyDoc day;
        if (std::string error = ReadDayFile(day, path); !error.empty())
        {
            err << DescribeUnreadableDayFile({path, std::move(error)}) << '\n';
            exitCode = 1;
            continue;
        }
        write(path, day);
    }
    return exitCode;
}

int PrintDays(std::ostream& out, std::ostream& err, const std::vector<std::string>& paths, bool bJson)
{
    if (!bJson)
        return ForEachReadableDay(paths, err,
                                  [&out](const std::string& path, const CTallyDoc& day)
                                  { WriteDayText(out, path, day); });
    // Commas follow the days written, not the positions in paths: if the first of three files
    // cannot be read, the second still opens the array without a comma. If none can be read, the
    // output is an empty array.
    bool bFirst = true;
    out << "[";
    const int exitCode = ForEachReadableDay(paths, err,
                                            [&](const std::string& path, const CTallyDoc& day)
                                            {
                                                out << (bFirst ? "" : ",");
                                                WriteDayJson(out, path, day);
                                                bFirst = false;
                                            });
    out << "]\n";
    return exitCode;
}
