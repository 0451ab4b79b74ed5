/*
 * Turns the table's text into a map from id to text, stopping with an exception at the first bad
 * line. ParseStringTable checks each line's id and passes what follows the tab to Unescape.
 */
#include "strings/StringTableParser.h"

#include "common/TextLines.h"

#include <algorithm>
#include <charconv>

namespace
{
std::string Unescape(std::string_view text, int lineNumber)
{
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '\\')
        {
            result += text[i];
            continue;
        }
        // A backslash at the very end yields a NUL here, which falls to the default case and is
        // refused like an unknown escape.
        const char next = i + 1 < text.size() ? text[++i] : '\0';
        switch (next)
        {
        case 'n': result += '\n'; break;
        case 't': result += '\t'; break;
        case '\\': result += '\\'; break;
        default:
            throw StringTableError("string table line " + std::to_string(lineNumber) + ": bad escape");
        }
    }
    return result;
}
} // namespace

std::map<int, std::string> ParseStringTable(std::string_view text)
{
    std::map<int, std::string> strings;
    int lineNumber = 0;
    for (const std::string_view line : SplitLines(text))
    {
        // Skipped lines are counted too, so the number in an error matches the line in the text.
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;

        const auto tab = line.find('\t');
        int id = -1;
        // The minimum keeps the end within the line when there is no tab. The id must fill
        // everything before the tab: "12x" stops the parse at the "x", so ptr falls short of the
        // tab and the line is refused.
        const auto [ptr, ec] = std::from_chars(line.data(), line.data() + std::min(tab, line.size()), id);
        if (tab == std::string_view::npos || ec != std::errc() || ptr != line.data() + tab || id < 0)
            throw StringTableError("string table line " + std::to_string(lineNumber) + ": expected id<TAB>text");
        // emplace does not overwrite, so a false result means that the id was already there.
        if (!strings.emplace(id, Unescape(line.substr(tab + 1), lineNumber)).second)
            throw StringTableError("string table line " + std::to_string(lineNumber) + ": repeated id " +
                                   std::to_string(id));
    }
    return strings;
}
