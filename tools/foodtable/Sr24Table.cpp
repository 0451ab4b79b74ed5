/*
 * Holds the USDA foods in a vector in file order, with a map from NDB to vector position beside
 * it. Loading fills both, after which a lookup goes through the map, and writing a subset walks
 * the vector to keep the order. Each food also keeps its source line, so a subset repeats the
 * input instead of formatting numbers again. The unit search needs no table: it works on the
 * measures of a single food.
 */
#include "Sr24Table.h"

#include "common/FileAccess.h"
#include "common/TextLines.h"

#include <fstream>

namespace
{
// USDA writes the tablespoon both ways.
constexpr std::string_view kTablespoon = "tbsp";
constexpr std::string_view kTablespoonLong = "tablespoon";
} // namespace

bool CSr24Table::Load(const std::string& path, CDiagnostics& diagnostics)
{
    const FileContents contents = ReadWholeFile(path);
    if (contents.error != FileError::None)
    {
        diagnostics.Report(path, "cannot open the USDA SR24 table");
        return false;
    }
    const int errorsBefore = diagnostics.ErrorCount();
    int lineNumber = 0;
    for (const std::string_view line : SplitLines(contents.bytes))
    {
        ++lineNumber;
        const std::string where = FormatLocation(path, lineNumber);
        if (lineNumber == 1)
        {
            if (line != SR24_CSV_HEADER)
                diagnostics.Report(where, "header must be: " + std::string(SR24_CSV_HEADER));
            m_header = line;
            continue;
        }
        auto parsed = ParseSr24Line(line);
        if (const auto* problem = std::get_if<std::string>(&parsed))
        {
            diagnostics.Report(where, *problem);
            continue;
        }
        Sr24Food food{std::move(std::get<Sr24Row>(parsed)), std::string(line)};
        // The position stored is the one push_back gives the food below: with three foods held,
        // the next gets 3. A repeated NDB leaves the first entry alone and is dropped, so map and
        // vector stay in step.
        if (!m_indexByNdb.emplace(food.ndb, m_foods.size()).second)
        {
            diagnostics.Report(where, "NDB " + food.ndb + " occurs twice");
            continue;
        }
        m_foods.push_back(std::move(food));
    }
    if (lineNumber == 0)
        diagnostics.Report(path, "the USDA SR24 table is empty");
    return diagnostics.ErrorCount() == errorsBefore;
}

// The pointer leads into m_foods, so a later Load that grows the vector can invalidate it.
const Sr24Food* CSr24Table::Find(std::string_view ndb) const
{
    const auto it = m_indexByNdb.find(ndb);
    return it == m_indexByNdb.end() ? nullptr : &m_foods[it->second];
}

bool CSr24Table::WriteSubset(const std::string& path, const std::set<std::string>& ndbs) const
{
    std::ofstream out(path, std::ios::binary);
    out << m_header << '\n';
    for (const Sr24Food& food : m_foods)
        if (ndbs.contains(food.ndb))
            out << food.line << '\n';
    return static_cast<bool>(out.flush());
}

std::optional<double> FindGramsPerUnit(const Sr24Food& food, std::string_view unit)
{
    const std::string_view otherSpelling = unit == kTablespoon ? kTablespoonLong : unit;
    auto namesUnit = [](std::string_view name, std::string_view spelling)
    {
        return name.starts_with(spelling) && name.size() > spelling.size() &&
               std::string_view(" ,(").find(name[spelling.size()]) != std::string_view::npos;
    };
    // An exact name wins wherever it stands; otherwise the first prefix match is kept. Given "cup,
    // chopped" and then "cup", the second is taken.
    const Sr24Measure* found = nullptr;
    for (const Sr24Measure& measure : food.measures)
    {
        const std::string_view name = measure.name;
        if (name == unit || name == otherSpelling)
        {
            found = &measure;
            break;
        }
        if (!found && (namesUnit(name, unit) || namesUnit(name, otherSpelling)))
            found = &measure;
    }
    if (!found)
        return std::nullopt;
    // A measure of 2 tbsp weighing 32 g gives 16 g per unit.
    return found->grams / found->amount;
}
