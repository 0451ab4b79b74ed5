/*
 * Turns the string table's text into a map from id to text, in one pass over its lines. Each
 * line's id, optional name and text are checked in turn, and the first bad line ends the parse
 * with an exception, so a caller gets the whole table or none. Skipped lines count towards the
 * line number in the message.
 */
#include "strings/StringTableParser.h"

#include "common/AsciiText.h"
#include "common/TextLines.h"

#include <algorithm>
#include <charconv>

namespace
{
// The text with its escapes replaced, copied a run of plain characters at a time: the table is
// read as the program starts.
std::string Unescape(std::string_view text, int lineNumber)
{
    std::string result;
    // Each escape turns two characters into one, so the result never outgrows this.
    result.reserve(text.size());
    for (std::size_t escape = text.find('\\'); escape != std::string_view::npos; escape = text.find('\\'))
    {
        result.append(text.substr(0, escape));
        // A backslash at the end gives '\0' and is refused below, so removing escape + 2
        // characters never passes the end.
        const char next = escape + 1 < text.size() ? text[escape + 1] : '\0';
        switch (next)
        {
        case 'n':
            result += '\n';
            break;
        case 't':
            result += '\t';
            break;
        case '\\':
            result += '\\';
            break;
        default:
            throw StringTableError("string table line " + std::to_string(lineNumber) + ": bad escape");
        }
        text.remove_prefix(escape + 2);
    }
    result.append(text);
    return result;
}

bool IsNameCharacter(char c)
{
    return (c >= 'A' && c <= 'Z') || IsAsciiDigit(c) || c == '_';
}

// Empty, or the IDS_ name the code knows the text by.
bool IsTextName(std::string_view name)
{
    return name.empty() ||
           (name.starts_with("IDS_") && std::all_of(name.begin(), name.end(), IsNameCharacter));
}
} // namespace

std::map<int, std::string> ParseStringTable(std::string_view text)
{
    std::map<int, std::string> strings;
    int lineNumber = 0;
    for (const std::string_view line : SplitLines(text))
    {
        ++lineNumber;
        if (line.empty() || line.front() == '#')
            continue;

        const auto tab = line.find('\t');
        int id = -1;
        const auto [ptr, ec] = std::from_chars(line.data(), line.data() + std::min(tab, line.size()), id);
        // A missing TAB is tested first, as tab is no valid offset then. The number must fill the
        // whole field: "12x" stops at the x and is refused, and so is "-3".
        if (tab == std::string_view::npos || ec != std::errc() || ptr != line.data() + tab || id < 0)
            throw StringTableError("string table line " + std::to_string(lineNumber) +
                                   ": expected id<TAB>name<TAB>text");
        std::string_view text = line.substr(tab + 1);
        // A second TAB ends a name, so a TAB within the text has to be written as an escape. An id
        // followed by two TABs and "Hi" has an empty name and the text "Hi".
        if (const auto nameEnd = text.find('\t'); nameEnd != std::string_view::npos)
        {
            if (!IsTextName(text.substr(0, nameEnd)))
                throw StringTableError("string table line " + std::to_string(lineNumber) + ": bad name");
            text.remove_prefix(nameEnd + 1);
        }
        if (!strings.emplace(id, Unescape(text, lineNumber)).second)
            throw StringTableError("string table line " + std::to_string(lineNumber) + ": repeated id " +
                                   std::to_string(id));
    }
    return strings;
}
