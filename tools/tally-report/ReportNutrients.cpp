/*
 * Prints a text table of tracked nutrients for each day file that can be read. PrintDayNutrients
 * fetches the food records and the reference intakes once, then gives ForEachReadableDay a
 * callback that totals one day and passes it to WriteDayNutrients. CollectNutrientRows turns the
 * figures into strings first, so that WriteNutrientTable can measure the columns before it writes
 * a line. A group heading is a row of a single cell, and the number of cells is what tells it from
 * the data rows.
 */
#include "ReportNutrients.h"
#include "DayReport.h"
#include "ReportText.h"

#include "common/DecimalText.h"
#include "common/Utf8Text.h"
#include "nutrients/DayNutrients.h"
#include "nutrients/ReferenceIntakes.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"
#include "summary/DaySummary.h"

#include <algorithm>
#include <filesystem>

namespace
{
constexpr char NO_NUTRIENT_TABLE[] = "tally-report: this build has no USDA nutrient table\n";

constexpr char INDENT[] = "  ";
constexpr std::size_t COLUMN_GAP = 2;
// Name and unit read from the left, the numbers from the right.
constexpr bool LEFT_ALIGNED[] = {true, false, true, false, false, false};

// Characters as a terminal shows them: one per UTF-8 sequence ("µg" takes two).
std::size_t CountCharacters(std::string_view text)
{
    std::size_t count = 0;
    // A length of 0, which JsonString treats as a byte that is not UTF-8, is stepped over as one
    // character; without the max the loop would never end.
    for (std::size_t i = 0; i < text.size(); i += std::max<std::size_t>(Utf8SequenceLength(text, i), 1))
        ++count;
    return count;
}

// Rows of one cell (a group's heading) stand alone; the others fill the aligned columns.
void WriteNutrientTable(std::ostream& out, const std::vector<TextRow>& rows)
{
    // LEFT_ALIGNED fixes the number of columns, so no row may have more cells than it has entries.
    std::vector<std::size_t> widths(std::size(LEFT_ALIGNED));
    for (const TextRow& row : rows)
        for (std::size_t c = 0; c < row.size() && row.size() > 1; ++c)
            widths[c] = std::max(widths[c], CountCharacters(row[c]));
    for (const TextRow& row : rows)
    {
        std::string line;
        for (std::size_t c = 0; c < row.size(); ++c)
        {
            // The same rows were measured above, so the width is never below the cell's own count
            // and the unsigned subtraction cannot wrap. In a column 6 wide, "µg" gets 4 spaces
            // although it takes 3 bytes.
            const std::string padding(row.size() > 1 ? widths[c] - CountCharacters(row[c]) : 0, ' ');
            line += std::string(c ? COLUMN_GAP : 0, ' ') +
                    (LEFT_ALIGNED[c] ? row[c] + padding : padding + row[c]);
        }
        // Drops the padding that empty last cells leave behind. For a line of spaces only,
        // find_last_not_of gives npos, npos + 1 is 0, and the whole line is erased.
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    }
}

std::string FormatKnown(const std::optional<double>& value, const std::function<std::string(double)>& format)
{
    return value ? format(*value) : LoadString(IDS_NOT_KNOWN);
}

std::string FormatReference(const std::optional<ReferenceIntake>& intake)
{
    if (!intake)
        return "";
    // An amount of 90 of kind Rda gives "90 " and the IDS_RDA text; a kind other than Rda gets the
    // IDS_AI text.
    return FormatShortestDecimal(intake->dAmount) + " " +
           LoadString(intake->kind == IntakeKind::Rda ? IDS_RDA : IDS_AI);
}

std::vector<TextRow> CollectNutrientRows(const NutrientTotals& totals, const ReferenceIntakes& reference)
{
    // The header's six cells set the column order, which the data rows below and LEFT_ALIGNED have
    // to follow.
    std::vector<TextRow> rows = {{LoadString(IDS_NUTRIENT_HEADER), LoadString(IDS_AMOUNT_HEADER),
                                  LoadString(IDS_UNIT_HEADER), LoadString(IDS_PERCENT_HEADER),
                                  LoadString(IDS_REFERENCE_HEADER), LoadString(IDS_UPPER_LEVEL_HEADER)}};
    for (int group = 0; group < NUTRIENT_GROUP_COUNT; ++group)
    {
        rows.push_back({GetNutrientGroupName(static_cast<NutrientGroup>(group))});
        for (const TrackedNutrientInfo& info : GetTrackedNutrients())
        {
            // The whole list is scanned once per group, so the nutrients need not be stored in
            // group order.
            if (info.group != group)
                continue;
            const std::optional<double> amount = totals.Get(info.nutrient);
            const std::optional<ReferenceIntake>& intake = reference.Get(info.nutrient);
            // Two kinds of gap look different here: without a reference intake the percent cell
            // stays empty, while an intake with an unknown amount shows the IDS_NOT_KNOWN text.
            rows.push_back({INDENT + GetTrackedNutrientName(info.nutrient),
                            FormatKnown(amount, FormatTrackedAmount), GetTrackedNutrientUnit(info.nutrient),
                            intake ? FormatKnown(ComputeIntakePercent(amount, intake), FormatPercent) : "",
                            FormatReference(intake),
                            intake && intake->upperLimit ? FormatShortestDecimal(*intake->upperLimit) : ""});
        }
    }
    return rows;
}

void WriteDayNutrients(std::ostream& out, const std::string& path, const NutrientTotals& totals,
                       const ReferenceIntakes& reference)
{
    out << FormatString(IDS_NUTRIENT_REPORT_TITLE,
                        {std::filesystem::path(path).filename().string(), DescribeLifeStage(reference.stage)})
        << '\n';
    const std::optional<double> share = totals.GetKnownFoodEnergyShare();
    out << (share ? FormatString(IDS_KNOWN_ENERGY, {FormatShareAsPercent(*share)})
                  : LoadString(IDS_DAY_WITHOUT_ENERGY))
        << "\n\n";
    WriteNutrientTable(out, CollectNutrientRows(totals, reference));
}
} // namespace

int PrintDayNutrients(std::ostream& out, std::ostream& err, const std::vector<std::string>& paths)
{
    const std::optional<CFoodNutrients> foods = GetReportFoodNutrients();
    if (!foods)
    {
        err << NO_NUTRIENT_TABLE;
        return 2;
    }
    // The person comes from the settings and not from the day files, so one set of reference
    // intakes serves every day.
    const PersonFacts person = ReadStoredSummaryIntake().person;
    const ReferenceIntakes reference = GetReferenceIntakes(person.nAge, person.nGroup);
    bool bFirst = true;
    return ForEachReadableDay(paths, err,
                              [&](const std::string& path, const CTallyDoc& day)
                              {
                                  // The separator goes before a day and not after it, and the flag
                                  // changes only in the callback, so the first day printed has no
                                  // blank line above it even if earlier files failed.
                                  out << (bFirst ? "" : "\n");
                                  bFirst = false;
                                  WriteDayNutrients(out, path, ComputeDayNutrients(day, *foods).totals,
                                                    reference);
                              });
}
