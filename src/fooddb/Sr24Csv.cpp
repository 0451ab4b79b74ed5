/*
 * Turns one CSV line into a typed row, or into a text saying what is wrong with it. ParseSr24Line
 * splits the line, takes the fields by position and reads the measures from the last one, which
 * has its own syntax inside the CSV. The splitting and measure helpers signal failure with an
 * empty optional, whereas a filled one from CheckRow is the fault. The first failing step decides
 * the message.
 */
#include "fooddb/Sr24Csv.h"

#include "common/DecimalText.h"

#include <optional>

namespace
{
constexpr std::size_t kColumnCount = 3 + SR24_NUTRIENT_COLUMN_COUNT;
constexpr std::string_view kMeasureSeparator = "; ";

// Splits one CSV line; quoted fields may hold commas and doubled quotes.
std::optional<std::vector<std::string>> SplitCsvLine(std::string_view line)
{
    // Starting with one field makes an empty line give one empty field, and a comma at the very
    // end adds an empty last one.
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

// "1.0 cup, chopped = 91.0 g"
std::optional<Sr24Measure> ParseMeasure(std::string_view text)
{
    // In the example the first blank is at 3 and the last " = " at 16, so the name is "cup,
    // chopped"; the 5 taken off below covers " = " and " g". Searching from the right lets a name
    // hold " = " itself.
    const auto space = text.find(' ');
    const auto equals = text.rfind(" = ");
    if (space == std::string_view::npos || equals == std::string_view::npos || equals <= space ||
        !text.ends_with(" g"))
        return std::nullopt;
    const auto amount = ParseNumberText<double>(text.substr(0, space));
    const auto grams = ParseNumberText<double>(text.substr(equals + 3, text.size() - equals - 5));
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
        // With "1 cup; sliced = 50 g", "1 cup" does not parse and waits with its separator; the
        // next round reads the name "cup; sliced".
        if (auto measure = ParseMeasure(pending))
        {
            measures.push_back(std::move(*measure));
            pending.clear();
        }
        else if (!text.empty())
            pending += kMeasureSeparator;
    }
    // A remainder that never reached its grams refuses the whole list, while an empty text gives
    // an empty list.
    if (!pending.empty())
        return std::nullopt;
    return measures;
}

std::optional<std::string> CheckRow(const Sr24Row& row)
{
    if (row.ndb.size() != 5 || !ParseWholeNumber(row.ndb))
        return "NDB number '" + row.ndb + "' is not five digits";
    for (const std::string& value : row.nutrients)
        if (!ScaleDecimalText(value, 0))
            return "nutrient value '" + value + "' is not a decimal number";
    return std::nullopt;
}
} // namespace

std::variant<Sr24Row, std::string> ParseSr24Line(std::string_view line)
{
    const auto fields = SplitCsvLine(line);
    if (!fields || fields->size() != kColumnCount)
        return "expected " + std::to_string(kColumnCount) + " CSV fields";
    Sr24Row row;
    row.ndb = (*fields)[0];
    row.description = (*fields)[1];
    // Fields 2 to 8 of the ten; the count check above keeps these indices valid.
    for (std::size_t i = 0; i < SR24_NUTRIENT_COLUMN_COUNT; ++i)
        row.nutrients[i] = (*fields)[2 + i];
    auto measures = ParseMeasures(fields->back());
    if (!measures)
        return "unreadable measures '" + fields->back() + "'";
    row.measures = std::move(*measures);
    if (auto problem = CheckRow(row))
        return *problem;
    return row;
}
