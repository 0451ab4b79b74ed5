/*
 * Builds JSON fragments and measures text columns for the reports; the functions are independent
 * and share no state.
 */
#include "ReportText.h"

#include "common/Utf8Text.h"

#include <algorithm>
#include <cstdio>

std::string JsonString(std::string_view text)
{
    std::string quoted = "\"";
    for (std::size_t i = 0; i < text.size();)
    {
        const char c = text[i];
        const std::size_t length = Utf8SequenceLength(text, i);
        if (c == '"' || c == '\\')
            quoted += {'\\', c};
        else if (length == 0 || static_cast<unsigned char>(c) < 0x20)
        {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned char>(c));
            quoted += escape;
        }
        else
        {
            quoted.append(text.substr(i, length));
            i += length;
            continue;
        }
        ++i;
    }
    return quoted + '"';
}

std::string JsonNutrients(const NutrientVector& nutrients)
{
    std::string json = "[";
    for (std::size_t i = 0; i < nutrients.values.size(); ++i)
    {
        // A negative value marks a nutrient that is not available; 0 is a real amount and is
        // written as a number.
        const std::int32_t value = nutrients.values[i];
        json += (i ? "," : "") + (value < 0 ? std::string("null") : std::to_string(value));
    }
    return json + "]";
}

std::vector<std::size_t> MeasureColumnWidths(const std::vector<TextRow>& rows)
{
    std::vector<std::size_t> widths;
    for (const TextRow& row : rows)
    {
        // Rows may differ in length: the list grows to the longest row so far, with new columns
        // starting at 0. Widths count bytes, not characters.
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], row[c].size());
    }
    return widths;
}
