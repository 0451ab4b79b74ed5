/*
 * Defines how one line of a settings file is read and how names compare, without keeping any
 * state. The returned views point into the text passed in, so they are valid only as long as that
 * text.
 */
#include "settings/SettingsSyntax.h"

#include "common/AsciiText.h"

namespace
{
// The CR counts as a blank, so one left at the end of a line never becomes part of a name or
// value.
constexpr std::string_view kBlanks = " \t\r";
} // namespace

std::string_view TrimSettingBlanks(std::string_view text)
{
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

bool SettingNamesMatch(std::string_view a, std::string_view b)
{
    return IsSameIgnoringAsciiCase(a, b);
}

std::size_t HashSettingName(std::string_view name)
{
    // FNV-1a over the lowered bytes.
    std::size_t hash = 14695981039346656037ULL;
    // Folding the case first gives names that differ only in case the same hash, which a hash map
    // needs to find them as equal.
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(FoldAsciiCase(c))) * 1099511628211ULL;
    return hash;
}

std::optional<std::string_view> ParseSectionHeading(std::string_view line)
{
    line = TrimSettingBlanks(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    // Text after the "]" is ignored, and without a "]" the rest of the line is the name: "[A] x"
    // and "[A" both give "A".
    const auto close = line.find(']');
    return TrimSettingBlanks(
        line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

std::optional<SettingKeyLine> ParseSettingKeyLine(std::string_view line)
{
    // The first "=" divides the line, so "a=b=c" has the key "a" and the value "b=c".
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return SettingKeyLine{TrimSettingBlanks(line.substr(0, equals)),
                          TrimSettingBlanks(line.substr(equals + 1))};
}
