/*
 * Prints day files as an aligned text table or as a JSON array. One shared loop reads each file
 * and passes the document to a callback, so both formats treat unreadable files and the exit
 * status alike. The two writers walk the meals and their entries in the same order and take entry,
 * meal and day nutrients from the same functions, so they differ only in presentation. Output
 * appears file by file, so days before an unreadable one have already been written when its error
 * is reported.
 */
#include "DayReport.h"
#include "ReportText.h"

#include "analysis/AnalysisText.h"
#include "analysis/EnergyShares.h"
#include "document/DayFile.h"
#include "fooddb/FoodTable.h"
#include "fooddb/NutrientMath.h"
#include "strings/StringTable.h"
#include "summary/DaySummary.h"

#include <iomanip>

namespace
{
constexpr std::size_t kNameWidth = 48;
// A minimum width: a longer value is printed whole and pushes the rest of its row to the right.
constexpr int kValueWidth = 7;

// A label too wide for its column gets a line of its own, the numbers go on the next.
void WriteTextRow(std::ostream& out, const std::string& label, const std::string& amount,
                  const NutrientVector& nutrients)
{
    // A label of 48 bytes still fits on the row; one of 49 gets its own line.
    const bool bWide = label.size() > kNameWidth;
    if (bWide)
        out << "  " << label << '\n';
    // After a wide label the empty string is still padded to 48, which keeps the numbers under
    // their headings. The setw calls are repeated because a width applies only to the next item,
    // while left and right stay in force until changed.
    out << "  " << std::left << std::setw(kNameWidth) << (bWide ? "" : label) << std::right
        << std::setw(kValueWidth) << amount;
    for (std::int32_t value : nutrients.values)
        out << std::setw(kValueWidth) << FormatNutrientValue(value);
    out << '\n';
}

void WriteDayText(std::ostream& out, const std::string& path, const CTallyDoc& day)
{
    out << path << '\n';
    out << "  " << std::left << std::setw(kNameWidth) << "" << std::right << std::setw(kValueWidth) << "Amount";
    // Relies on the short names having consecutive string ids in the order of
    // NutrientVector::values; otherwise the headings would stand over the wrong columns.
    for (int n = 0; n < NUTRIENT_COUNT; ++n)
        out << std::setw(kValueWidth) << LoadString(NUTRIENT_SHORT_NAME_ID + n);
    out << '\n';
    for (int m = 0; m < MEAL_COUNT; ++m)
    {
        const CMeal& meal = day.GetMeal(m);
        out << LoadString(MEAL_NAME_ID + m) << '\n';
        for (int i = 0; i < meal.Count(); ++i)
        {
            const CFood& entry = meal.At(i);
            WriteTextRow(out, GetFoodName(entry.GetId()), std::to_string(entry.GetAmount()) + "g",
                         ComputeEntryNutrients(entry.GetId(), entry.GetAmount()));
        }
        // Written for an empty meal too, so every meal shows a heading and a total.
        const NutrientVector total = ComputeMealNutrients(meal);
        WriteTextRow(out, "Total, " + std::to_string(FatShare(total)) + "% of energy from fat", "", total);
    }
    WriteTextRow(out, "Day total", "", ComputeDayNutrients(day));
}

// Writes one object without a line break or separator after it; the caller places the commas
// between days. Inside, a comma goes before every item except the first, so an empty meal gives
// "entries":[].
void WriteDayJson(std::ostream& out, const std::string& path, const CTallyDoc& day)
{
    out << "{\"file\":" << JsonString(path) << ",\"meals\":[";
    for (int m = 0; m < MEAL_COUNT; ++m)
    {
        const CMeal& meal = day.GetMeal(m);
        out << (m ? "," : "") << "{\"name\":" << JsonString(LoadString(MEAL_NAME_ID + m)) << ",\"entries\":[";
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
        // Created anew for each path, so nothing from one file can reach the next. The callback
        // gets a reference that ends with this pass and must not keep it.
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
    // The flag records whether a day has been written, which the position in paths cannot tell: if
    // the first file is unreadable and the second is good, the second must not start with a comma.
    // With no readable day the output is still a valid empty array.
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
