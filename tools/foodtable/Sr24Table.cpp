#include "Sr24Table.h"

#include "DecimalText.h"

#include <charconv>
#include <fstream>

namespace
{
constexpr std::string_view kHeader = "ndb,description,energy_kcal,protein_g,carbohydrate_g,total_fat_g,"
                                     "saturated_fat_g,cholesterol_mg,sodium_mg,measures";
constexpr std::size_t kColumnCount = 3 + SR24_NUTRIENT_COLUMN_COUNT;
constexpr std::string_view kMeasureSeparator = "; ";
// USDA writes the tablespoon both ways.
constexpr std::string_view kTablespoon = "tbsp";
constexpr std::string_view kTablespoonLong = "tablespoon";

// Splits one CSV line; quoted fields may hold commas and doubled quotes.
std::optional<std::vector<std::string>> SplitCsvLine(std::string_view line)
{
    std::vector<std::string> fields(1);
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i)
    {
        const char c = line[i];
        if (quoted)
        {
            if (c != '"')
                fields.back() += c;
            else if (i + 1 < line.size() && line[i + 1] == '"')
                fields.back() += line[++i];
            else
                quoted = false;
        }
        else if (c == '"' && fields.back().empty())
            quoted = true;
        else if (c == ',')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    if (quoted)
        return std::nullopt;
    return fields;
}

std::optional<double> ParseDecimal(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// "1.0 cup, chopped = 91.0 g"
std::optional<Sr24Measure> ParseMeasure(std::string_view text)
{
    const auto space = text.find(' ');
    const auto equals = text.rfind(" = ");
    if (space == std::string_view::npos || equals == std::string_view::npos || equals <= space ||
        !text.ends_with(" g"))
        return std::nullopt;
    const auto amount = ParseDecimal(text.substr(0, space));
    const auto grams = ParseDecimal(text.substr(equals + 3, text.size() - equals - 5));
    if (!amount || !grams || *amount <= 0)
        return std::nullopt;
    return Sr24Measure{*amount, std::string(text.substr(space + 1, equals - space - 1)), *grams};
}

// Measures are separated by "; ", which may also occur inside a measure's name, so a piece
// joins the next one until it ends in "= <grams> g".
std::optional<std::vector<Sr24Measure>> ParseMeasures(std::string_view text)
{
    std::vector<Sr24Measure> measures;
    std::string pending;
    while (!text.empty())
    {
        const auto separator = text.find(kMeasureSeparator);
        pending += text.substr(0, separator);
        text = separator == std::string_view::npos ? std::string_view{}
                                                   : text.substr(separator + kMeasureSeparator.size());
        if (auto measure = ParseMeasure(pending))
        {
            measures.push_back(std::move(*measure));
            pending.clear();
        }
        else if (!text.empty())
            pending += kMeasureSeparator;
    }
    if (!pending.empty())
        return std::nullopt;
    return measures;
}

std::optional<std::string> CheckFood(const Sr24Food& food)
{
    if (food.ndb.size() != 5 || !ParseWholeNumber(food.ndb))
        return "NDB number '" + food.ndb + "' is not five digits";
    for (const std::string& value : food.nutrients)
        if (!ScaleDecimalText(value, 0))
            return "nutrient value '" + value + "' is not a decimal number";
    return std::nullopt;
}
} // namespace

bool CSr24Table::Load(const std::string& path, CDiagnostics& diagnostics)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
    {
        diagnostics.Report(path, "cannot open the USDA SR24 table");
        return false;
    }
    const int errorsBefore = diagnostics.ErrorCount();
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line))
    {
        ++lineNumber;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const std::string where = FormatLocation(path, lineNumber);
        if (lineNumber == 1)
        {
            if (line != kHeader)
                diagnostics.Report(where, "header must be: " + std::string(kHeader));
            m_header = line;
            continue;
        }
        const auto fields = SplitCsvLine(line);
        if (!fields || fields->size() != kColumnCount)
        {
            diagnostics.Report(where, "expected " + std::to_string(kColumnCount) + " CSV fields");
            continue;
        }
        Sr24Food food;
        food.ndb = (*fields)[0];
        food.description = (*fields)[1];
        for (int i = 0; i < SR24_NUTRIENT_COLUMN_COUNT; ++i)
            food.nutrients[static_cast<std::size_t>(i)] = (*fields)[static_cast<std::size_t>(2 + i)];
        auto measures = ParseMeasures(fields->back());
        if (!measures)
        {
            diagnostics.Report(where, "unreadable measures '" + fields->back() + "'");
            continue;
        }
        food.measures = std::move(*measures);
        food.line = line;
        if (const auto problem = CheckFood(food))
        {
            diagnostics.Report(where, *problem);
            continue;
        }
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
    return found->grams / found->amount;
}
