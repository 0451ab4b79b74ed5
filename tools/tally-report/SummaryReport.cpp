/*
 * Writes the summary of many days as text, JSON or CSV, and the single food entries as CSV.
 * PrintDaySummary obtains a DaySummary from the given summariser, reports the unreadable files on
 * err and hands the summary to one writer. The text and JSON writers read days and statistics
 * alike through a FigureSource, a function from figure number to value, so the same row and object
 * builders serve both. Those sources refer to the summary instead of copying it, so it has to stay
 * alive while they are used.
 */
#include "SummaryReport.h"
#include "DayReport.h"
#include "ReportNutrients.h"
#include "ReportText.h"

#include "common/DecimalText.h"
#include "fooddb/FoodTable.h"
#include "fooddb/NutrientMath.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"
#include "summary/DaySummary.h"
#include "summary/SummaryCsv.h"

#include <functional>
#include <iomanip>

namespace
{
constexpr std::size_t kColumnGap = 2;

// The text report shows the figures in three tables of related columns.
struct FigureBlock
{
    int nTitleId;
    int nFirstFigure;
    // One past the last figure, so a block holds nEndFigure - nFirstFigure columns of figures.
    int nEndFigure;
};
// Each block ends where the next begins, so no figure from FIGURE_FIRST_NUTRIENT up to
// FIGURE_COUNT is left out or shown twice. WriteFigureBlock recognises the first two blocks by
// their first figure, so a changed start also moves the extra column or row it adds.
constexpr FigureBlock kBlocks[] = {
    {IDS_NUTRIENTS_BLOCK, FIGURE_FIRST_NUTRIENT, FIGURE_FIRST_RDA_PERCENT},
    {IDS_RDA_BLOCK, FIGURE_FIRST_RDA_PERCENT, FIGURE_FIRST_PYRAMID},
    {IDS_PYRAMID_BLOCK, FIGURE_FIRST_PYRAMID, FIGURE_COUNT},
};

using FigureSource = std::function<double(int)>;

// The returned function keeps a reference to the day and must not outlive it.
FigureSource DayFigureSource(const SummaryDay& day)
{
    return [&day](int figure) { return GetFigure(day.figures, figure); };
}

// Holds references to both arguments, so the statistic has to be an element of a lasting table
// such as SUMMARY_STATISTICS, not a temporary.
FigureSource StatisticSource(const DaySummary& summary, const SummaryStatistic& statistic)
{
    return [&summary, &statistic](int figure) { return GetStatisticValue(summary, statistic, figure); };
}

// The first column left-aligned, the others right-aligned, each as wide as its widest cell.
void WriteTextTable(std::ostream& out, const std::vector<TextRow>& rows)
{
    const std::vector<std::size_t> widths = MeasureColumnWidths(rows);
    for (const TextRow& row : rows)
    {
        for (std::size_t c = 0; c < row.size(); ++c)
        {
            // The alignment stays set on the stream while setw covers only the next output, so
            // right alignment is restored at once for the columns that follow. With a widest cell
            // of 5, a later column is written 7 wide, which includes the gap.
            if (c == 0)
                out << std::left << std::setw(static_cast<int>(widths[c])) << row[c] << std::right;
            else
                out << std::setw(static_cast<int>(widths[c] + kColumnGap)) << row[c];
        }
        out << '\n';
    }
}

TextRow FigureRow(std::string label, const FigureBlock& block, const FigureSource& figureOf)
{
    TextRow row = {std::move(label)};
    // Cells are added in figure order, the same order in which WriteFigureBlock adds the headers;
    // the two loops must stay alike or values end up under the wrong heading.
    for (int figure = block.nFirstFigure; figure < block.nEndFigure; ++figure)
        row.push_back(FormatFigure(figure, figureOf(figure)));
    return row;
}

void WriteFigureBlock(std::ostream& out, const DaySummary& summary, const FigureBlock& block)
{
    // Only the first table has the column with the modified time. The header, the day rows and the
    // statistic rows each make room for it at position 1, and have to do so together.
    const bool bFirstBlock = block.nFirstFigure == FIGURE_FIRST_NUTRIENT;
    TextRow header = {LoadString(IDS_DAY_HEADER)};
    if (bFirstBlock)
        header.push_back(LoadString(IDS_MODIFIED_HEADER));
    for (int figure = block.nFirstFigure; figure < block.nEndFigure; ++figure)
        header.push_back(GetFigureHeader(figure));

    std::vector<TextRow> rows = {header};
    for (const SummaryDay& day : summary.days)
    {
        TextRow row = FigureRow(day.fileName, block, DayFigureSource(day));
        if (bFirstBlock)
            row.insert(row.begin() + 1, FormatModifiedTime(day.modified));
        rows.push_back(std::move(row));
    }
    for (const SummaryStatistic& statistic : SUMMARY_STATISTICS)
    {
        TextRow row = FigureRow(LoadString(statistic.nLabelId), block, StatisticSource(summary, statistic));
        // A statistic has no file time; the empty cell keeps its figures under their headers.
        if (bFirstBlock)
            row.insert(row.begin() + 1, "");
        rows.push_back(std::move(row));
    }
    // The counts are kept per nutrient, so this closing row belongs under the RDA percentages,
    // whose columns it fills from NUTRIENT_ENERGY on.
    if (block.nFirstFigure == FIGURE_FIRST_RDA_PERCENT)
    {
        TextRow row = {LoadString(IDS_DAYS_ABOVE_RANGE)};
        for (int nutrient = NUTRIENT_ENERGY; nutrient < NUTRIENT_COUNT; ++nutrient)
            row.push_back(
                std::to_string(summary.daysAbovePreferredRange[static_cast<std::size_t>(nutrient)]));
        rows.push_back(std::move(row));
    }
    out << '\n' << LoadString(block.nTitleId) << '\n';
    // The table is written only now because the column widths depend on all the rows, the
    // statistics included.
    WriteTextTable(out, rows);
}

// "2027-01-03, 2027-01-05"
std::string ListDayNames(const std::vector<std::string>& names)
{
    std::string list;
    for (const std::string& name : names)
        list += (list.empty() ? "" : ", ") + name;
    return list;
}

void WriteSummaryText(std::ostream& out, const DaySummary& summary)
{
    const std::size_t nDays = summary.days.size();
    // Only a count of exactly 1 takes the singular text; 0 days use the same text as 2 or more,
    // with the number filled in.
    out << (nDays == 1 ? LoadString(IDS_SUMMARY_OF_ONE_DAY)
                       : FormatString(IDS_SUMMARY_OF_DAYS, {std::to_string(nDays)}))
        << '\n';
    if (!summary.notLogged.empty())
        out << FormatString(IDS_NOT_LOGGED, {ListDayNames(summary.notLogged)}) << '\n';
    // Dates not logged are listed before this return, so a diary range without any logged day
    // still names them. The tables are skipped, as there are no days to take statistics of.
    if (nDays == 0)
        return;
    for (const FigureBlock& block : kBlocks)
        WriteFigureBlock(out, summary, block);
}

// JSON numbers of the figures first .. end - 1.
std::string JsonFigures(int nFirst, int nEnd, const FigureSource& figureOf)
{
    std::string json = "[";
    // For nFirst 3 and nEnd 6 this writes figures 3, 4 and 5 with two commas between them; an
    // empty range gives "[]".
    for (int figure = nFirst; figure < nEnd; ++figure)
        json += (figure > nFirst ? "," : "") + FormatFigure(figure, figureOf(figure));
    return json + "]";
}

// One day's tracked nutrients, or one statistic of them over all days.
struct TrackedFigures
{
    // Looks the amount up on each call in data owned by the summary, which must outlive this
    // object; the share below is a copy.
    std::function<std::optional<double>(TrackedNutrient)> amountOf;
    std::optional<double> knownFoodEnergyShare;
};

std::string JsonNumber(const std::optional<double>& value, std::string (*format)(double))
{
    // The formatted text goes into the JSON without quotes, so the format function has to return a
    // plain number.
    return value ? format(*value) : "null";
}

// Each tracked nutrient's amount and percent of the reference intake, and the share of the energy
// from foods whose tracked nutrients are known, in percent; null where not known.
std::string JsonTrackedFigures(const TrackedFigures& figures, const ReferenceIntakes& reference)
{
    std::string json = "{";
    for (const TrackedNutrientInfo& info : GetTrackedNutrients())
    {
        const std::optional<double> amount = figures.amountOf(info.nutrient);
        // Each nutrient ends with a comma, which is valid because the knownEnergyPercent member
        // always follows the last one.
        json += "\"" + std::string(info.key) + "\":{\"amount\":" + JsonNumber(amount, FormatTrackedAmount) +
                ",\"percentOfReference\":" +
                JsonNumber(ComputeIntakePercent(amount, reference.Get(info.nutrient)), FormatPercent) + "},";
    }
    return json + "\"knownEnergyPercent\":" + JsonNumber(figures.knownFoodEnergyShare, FormatShareAsPercent) +
           "}";
}

TrackedFigures DayTrackedFigures(const SummaryDay& day)
{
    // The totals are read without a check, so this may be called only for a day that has them.
    // WriteSummaryJson asks for them only when the summary as a whole has tracked nutrients.
    const NutrientTotals& totals = *day.trackedNutrients;
    return {[&totals](TrackedNutrient nutrient) { return totals.Get(nutrient); },
            totals.GetKnownFoodEnergyShare()};
}

TrackedFigures StatisticTrackedFigures(const TrackedNutrientSummary& tracked,
                                       const SummaryStatistic& statistic)
{
    // statistic.value is a pointer to a member of FigureStatistics, so this one lambda picks the
    // right field for every statistic. An amount without statistics stays empty and ends up as
    // null.
    const auto valueOf = [&statistic](const std::optional<FigureStatistics>& statistics)
    { return statistics ? std::optional((*statistics).*statistic.value) : std::nullopt; };
    // valueOf is copied into the returned function but still refers to the statistic, so both
    // arguments have to outlive the result.
    return {[&tracked, valueOf](TrackedNutrient nutrient) { return valueOf(tracked.amounts[nutrient]); },
            valueOf(tracked.knownFoodEnergyShare)};
}

// The intakes the tracked nutrients are measured against, of the nutrients that have one.
std::string JsonReferenceIntakes(const ReferenceIntakes& reference)
{
    std::string json =
        "{\"lifeStage\":" + JsonString(DescribeLifeStage(reference.stage)) + ",\"nutrients\":{";
    // A flag decides on the comma because nutrients without an intake are skipped, so the first
    // one written need not be the first in the list.
    bool bFirst = true;
    for (const TrackedNutrientInfo& info : GetTrackedNutrients())
    {
        const std::optional<ReferenceIntake>& intake = reference.Get(info.nutrient);
        if (!intake)
            continue;
        json += (bFirst ? "\"" : ",\"") + std::string(info.key) +
                "\":{\"intake\":" + FormatShortestDecimal(intake->dAmount) +
                ",\"kind\":" + (intake->kind == IntakeKind::Rda ? "\"RDA\"" : "\"AI\"") +
                ",\"upperLimit\":" + JsonNumber(intake->upperLimit, FormatShortestDecimal) + "}";
        bFirst = false;
    }
    return json + "}}";
}

// One day's figures, or one statistic of all days, as a JSON object, with the tracked nutrients
// when the summary has them.
std::string JsonFigureObject(const FigureSource& figureOf, const std::string& trackedFigures)
{
    // The nutrient array stops before FIGURE_PROTEIN_SHARE, since the three energy shares follow
    // as named members. The tracked figures have to be finished JSON already; an empty text leaves
    // their member out altogether.
    return "{\"nutrients\":" + JsonFigures(FIGURE_FIRST_NUTRIENT, FIGURE_PROTEIN_SHARE, figureOf) +
           ",\"energyShares\":{\"protein\":" +
           FormatFigure(FIGURE_PROTEIN_SHARE, figureOf(FIGURE_PROTEIN_SHARE)) + ",\"carbohydrate\":" +
           FormatFigure(FIGURE_CARBOHYDRATE_SHARE, figureOf(FIGURE_CARBOHYDRATE_SHARE)) +
           ",\"fat\":" + FormatFigure(FIGURE_FAT_SHARE, figureOf(FIGURE_FAT_SHARE)) +
           "},\"rdaPercent\":" + JsonFigures(FIGURE_FIRST_RDA_PERCENT, FIGURE_FIRST_PYRAMID, figureOf) +
           ",\"pyramidServings\":" + JsonFigures(FIGURE_FIRST_PYRAMID, FIGURE_COUNT, figureOf) +
           (trackedFigures.empty() ? "" : ",\"trackedNutrients\":" + trackedFigures) + "}";
}

void WriteSummaryJson(std::ostream& out, const DaySummary& summary)
{
    // Whether this is set decides on the tracked nutrients of the days, those of the statistics
    // and the referenceIntakes member, so the three appear together or not at all.
    const std::optional<TrackedNutrientSummary>& tracked = summary.trackedNutrients;
    out << "{\"days\":[";
    for (std::size_t d = 0; d < summary.days.size(); ++d)
    {
        const SummaryDay& day = summary.days[d];
        out << (d ? "," : "") << "{\"file\":" << JsonString(day.path)
            << ",\"name\":" << JsonString(day.fileName)
            << ",\"modified\":" << JsonString(FormatModifiedTime(day.modified)) << ",\"figures\":"
            << JsonFigureObject(DayFigureSource(day),
                                tracked ? JsonTrackedFigures(DayTrackedFigures(day), tracked->reference) : "")
            << "}";
    }
    out << "],\"notLogged\":[";
    for (std::size_t d = 0; d < summary.notLogged.size(); ++d)
        out << (d ? "," : "") << JsonString(summary.notLogged[d]);
    out << "]";
    // Without days the statistic members are missing, not null, so a reader of the JSON has to
    // allow for their absence. The members after them are written in either case.
    if (!summary.days.empty())
    {
        // Each statistic becomes a member of the outermost object under its pszName, which is
        // written unescaped and so must be plain text that no other member there uses.
        for (const SummaryStatistic& statistic : SUMMARY_STATISTICS)
            out << ",\"" << statistic.pszName << "\":"
                << JsonFigureObject(StatisticSource(summary, statistic),
                                    tracked ? JsonTrackedFigures(StatisticTrackedFigures(*tracked, statistic),
                                                                 tracked->reference)
                                            : "");
    }
    out << ",\"daysOverPreferredRange\":[";
    for (int nutrient = NUTRIENT_ENERGY; nutrient < NUTRIENT_COUNT; ++nutrient)
        out << (nutrient > NUTRIENT_ENERGY ? "," : "")
            << summary.daysAbovePreferredRange[static_cast<std::size_t>(nutrient)];
    out << "],\"recommended\":" << JsonNutrients(summary.intake.recommended)
        << ",\"preferredLow\":" << JsonNutrients(summary.intake.preferred.low)
        << ",\"preferredHigh\":" << JsonNutrients(summary.intake.preferred.high) << ",\"unreadable\":[";
    for (std::size_t u = 0; u < summary.unreadable.size(); ++u)
        out << (u ? "," : "") << "{\"file\":" << JsonString(summary.unreadable[u].path)
            << ",\"message\":" << JsonString(summary.unreadable[u].message) << "}";
    out << "]";
    if (tracked)
        out << ",\"referenceIntakes\":" << JsonReferenceIntakes(tracked->reference);
    out << "}\n";
}
} // namespace

int PrintDaySummary(std::ostream& out, std::ostream& err, const std::vector<std::string>& paths,
                    ReportFormat format)
{
    // Wraps the plain list of files as a summariser, so both overloads share one path. Capturing
    // paths by reference is enough, as the summariser is called before this function returns.
    return PrintDaySummary(out, err, format,
                           [&paths](const SummaryIntake& intake, const CFoodNutrients* pTracked)
                           { return SummariseDayFiles(paths, intake, pTracked); });
}

int PrintDaySummary(std::ostream& out, std::ostream& err, ReportFormat format, const DaySummariser& summarise)
{
    // The tracked nutrients go into the CSV and JSON files only.
    const std::optional<CFoodNutrients> trackedNutrients =
        format == ReportFormat::Text ? std::nullopt : GetReportFoodNutrients();
    // The summariser gets a pointer into the local optional, valid until this function ends, or
    // null when the report is text or this build has no nutrient table. A missing table is thus no
    // error here, unlike in PrintDayNutrients.
    const DaySummary summary =
        summarise(ReadStoredSummaryIntake(), trackedNutrients ? &*trackedNutrients : nullptr);
    for (const UnreadableDayFile& file : summary.unreadable)
        err << DescribeUnreadableDayFile(file) << '\n';
    switch (format)
    {
    case ReportFormat::Text:
        WriteSummaryText(out, summary);
        break;
    case ReportFormat::Json:
        WriteSummaryJson(out, summary);
        break;
    case ReportFormat::Csv:
        WriteSummaryCsv(out, summary);
        break;
    }
    // The report of the remaining days has been written by now; status 1 only tells that it is
    // incomplete.
    return summary.unreadable.empty() ? 0 : 1;
}

int PrintEntriesCsv(std::ostream& out, std::ostream& err, const std::vector<std::string>& paths)
{
    std::vector<std::string> fields = {LoadString(IDS_FILE_HEADER), LoadString(IDS_MEAL_HEADER),
                                       LoadString(IDS_FOOD_HEADER), LoadString(IDS_GRAMS_HEADER)};
    for (int nutrient = 0; nutrient < NUTRIENT_COUNT; ++nutrient)
        fields.push_back(GetFigureTitle(NutrientFigure(nutrient)));
    // The header goes out before any file is opened, so the output has its column names even if no
    // day can be read.
    WriteCsvRow(out, fields);

    const auto writeEntries = [&](const std::string& path, const CTallyDoc& day)
    {
        // Entries are written meal by meal in their stored order, and a meal without entries adds
        // no row.
        for (int m = 0; m < MEAL_COUNT; ++m)
        {
            const CMeal& meal = day.GetMeal(m);
            for (int i = 0; i < meal.Count(); ++i)
            {
                const CFood& entry = meal.At(i);
                // Starts the row afresh, so nothing of the header or the previous entry remains.
                // The string ids of the meal names have to be consecutive from IDS_MEAL_NAME for
                // the sum to find them.
                fields = {path, LoadString(IDS_MEAL_NAME + m), GetFoodName(entry.GetId()),
                          std::to_string(entry.GetAmount())};
                // The nutrients come for the entry's own amount, not per fixed weight, and follow
                // in the order of the header's nutrient columns.
                for (const std::int32_t value :
                     ComputeEntryNutrients(entry.GetId(), entry.GetAmount()).values)
                    fields.push_back(std::to_string(value));
                WriteCsvRow(out, fields);
            }
        }
    };
    return ForEachReadableDay(paths, err, writeEntries);
}
