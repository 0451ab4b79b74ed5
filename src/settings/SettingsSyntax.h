#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

// The line syntax of sectioned settings files, shared by the reader and the editor: "[Section]"
// heading lines, each followed by "key=value" lines. Names match without regard to ASCII case,
// and blanks around names and values do not count.

inline constexpr std::string_view SETTINGS_BYTE_ORDER_MARK = "\xEF\xBB\xBF";

std::string_view TrimSettingBlanks(std::string_view text);
bool SettingNamesMatch(std::string_view a, std::string_view b);
// The same number for names that match.
std::size_t HashSettingName(std::string_view name);

// The name of a heading line, if the line is one.
std::optional<std::string_view> ParseSectionHeading(std::string_view line);

struct SettingKeyLine
{
    std::string_view key;
    std::string_view value;
};

// The key and value of a line that holds an "=", both trimmed.
std::optional<SettingKeyLine> ParseSettingKeyLine(std::string_view line);
