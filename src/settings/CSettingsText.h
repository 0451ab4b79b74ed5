#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The text of a sectioned settings file ("[Section]" headings followed by "key=value" lines),
// edited with the usual profile-file rules (SettingsSyntax.h): every line that is not touched stays
// as it was. CSettingsIndex reads such a text.
class CSettingsText
{
public:
    explicit CSettingsText(std::string_view text = {});

    // Replaces the key's line in place, or adds the key at the end of its section, or adds the
    // section at the end of the text.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);

    std::string ToText() const;

private:
    struct Range
    {
        std::size_t begin; // index of the heading line
        std::size_t end;   // one past the section's last line
    };

    std::optional<Range> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindKeyLine(const Range& range, std::string_view key) const;
    std::size_t FindSectionInsertPoint(const Range& range) const;

    std::string m_byteOrderMark;
    std::vector<std::string> m_lines;
    bool m_bEndsWithNewline = true;
    std::string m_newline = "\n";
};
