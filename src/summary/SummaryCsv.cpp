/*
 * Writes a summary as CSV: a row of titles, then a row for each readable day. WriteSummaryCsv
 * builds each row as a list of texts, and WriteCsvRow passes every one through QuoteCsvField, so
 * the code that fills a row needn't care about commas or quotes. Titles and fields are appended
 * separately and have to walk the same columns in the same order. Statistics and unreadable files
 * are not written.
 */
#include "summary/SummaryCsv.h"

#include "common/AsciiText.h"
#include "common/Utf8Text.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <algorithm>

namespace
{
// The first characters that make a spreadsheet read a cell as a formula.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";

// A decimal number with an optional sign ("-12", "+3.5", "0.25"): data to a spreadsheet.
bool IsSignedDecimal(std::string_view text)
{
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
        text.remove_prefix(1);
    // Digits and at most one point must make up all that is left after the sign: "-.5" passes,
    // while "-1+2", "1.2.3" and "-" don't.
    const auto nDigits = std::ranges::count_if(text, IsAsciiDigit);
    const auto nPoints = std::ranges::count(text, '.');
    return nDigits > 0 && nPoints <= 1 && nDigits + nPoints == std::ssize(text);
}

bool IsReadAsFormula(std::string_view text)
{
    // A leading sign alone doesn't decide: "-12" stays a number, "-day" counts as a formula.
    return !text.empty() && kFormulaStarts.find(text.front()) != std::string_view::npos &&
           !IsSignedDecimal(text);
}

// Each tracked nutrient's amount and, where it has a reference intake, its percent of that, then
// the share of the day's energy from foods whose tracked nutrients are known; empty where not known.
void AppendTrackedTitles(std::vector<std::string>& fields, const ReferenceIntakes& reference)
{
    for (const TrackedNutrientInfo& info : GetTrackedNutrients())
    {
        const std::string name = GetTrackedNutrientName(info.nutrient);
        fields.push_back(FormatString(IDS_NAME_WITH_UNIT, {name, GetTrackedNutrientUnit(info.nutrient)}));
        // This test decides whether the percent column exists, and AppendTrackedFields repeats it
        // for the same reference; if the two differed, later fields would stand under the wrong
        // titles.
        if (reference.Get(info.nutrient))
            fields.push_back(FormatString(IDS_TRACKED_PERCENT_TITLE, {name}));
    }
    fields.push_back(LoadString(IDS_KNOWN_ENERGY_TITLE));
}

void AppendTrackedFields(std::vector<std::string>& fields, const NutrientTotals& totals,
                         const ReferenceIntakes& reference)
{
    for (const TrackedNutrientInfo& info : GetTrackedNutrients())
    {
        const std::optional<double> amount = totals.Get(info.nutrient);
        const std::optional<double> percent = ComputeIntakePercent(amount, reference.Get(info.nutrient));
        fields.push_back(amount ? FormatTrackedAmount(*amount) : "");
        // An unknown percent still gets an empty field, so the columns after it don't shift.
        if (reference.Get(info.nutrient))
            fields.push_back(percent ? FormatPercent(*percent) : "");
    }
    const std::optional<double> share = totals.GetKnownFoodEnergyShare();
    fields.push_back(share ? FormatShareAsPercent(*share) : "");
}
} // namespace

std::string QuoteCsvField(std::string_view field)
{
    // Converted first, so that the tests below see the text that is written.
    std::string text = ToValidUtf8(field);
    // With the apostrophe in front the text no longer starts like a formula, and it is quoted
    // whatever else it holds: =A1 becomes "'=A1".
    if (IsReadAsFormula(text))
        text.insert(0, 1, '\'');
    else if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (const char c : text)
    {
        // A quote inside the field is doubled: 5" bar becomes "5"" bar".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void WriteCsvRow(std::ostream& out, const std::vector<std::string>& fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i)
        out << (i ? "," : "") << QuoteCsvField(fields[i]);
    out << "\r\n";
}

void WriteSummaryCsv(std::ostream& out, const DaySummary& summary)
{
    std::vector<std::string> fields = {LoadString(IDS_DAY_HEADER), LoadString(IDS_MODIFIED_HEADER)};
    for (int figure = 0; figure < FIGURE_COUNT; ++figure)
        fields.push_back(GetFigureTitle(figure));
    if (summary.trackedNutrients)
        AppendTrackedTitles(fields, summary.trackedNutrients->reference);
    WriteCsvRow(out, fields);
    for (const SummaryDay& day : summary.days)
    {
        fields = {day.fileName, FormatModifiedTime(day.modified)};
        for (int figure = 0; figure < FIGURE_COUNT; ++figure)
            fields.push_back(FormatFigure(figure, GetFigure(day.figures, figure)));
        // Each day must have its totals when the summary has tracked nutrients.
        if (summary.trackedNutrients)
            AppendTrackedFields(fields, *day.trackedNutrients, summary.trackedNutrients->reference);
        WriteCsvRow(out, fields);
    }
}
