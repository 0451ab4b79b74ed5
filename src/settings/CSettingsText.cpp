#include "settings/CSettingsText.h"

#include "common/TextLines.h"

#include <algorithm>
#include <cctype>

namespace
{
constexpr std::string_view kBlanks = " \t\r";
constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

std::string_view Trim(std::string_view text)
{
    const auto first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos)
        return {};
    const auto last = text.find_last_not_of(kBlanks);
    return text.substr(first, last - first + 1);
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](unsigned char x, unsigned char y) {
        return std::tolower(x) == std::tolower(y);
    });
}

// The name of a "[Section]" heading line, if the line is one.
std::optional<std::string_view> SectionName(std::string_view line)
{
    line = Trim(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    const auto close = line.find(']');
    return Trim(line.substr(1, close == std::string_view::npos ? std::string_view::npos : close - 1));
}

struct KeyLine
{
    std::string_view key;
    std::string_view value;
};

std::optional<KeyLine> ParseKeyLine(std::string_view line)
{
    const auto equals = line.find('=');
    if (equals == std::string_view::npos)
        return std::nullopt;
    return KeyLine{Trim(line.substr(0, equals)), Trim(line.substr(equals + 1))};
}
} // namespace

CSettingsText::CSettingsText(std::string_view text)
{
    // Editors may start a UTF-8 file with a byte order mark; it must not hide the first heading.
    if (text.starts_with(kByteOrderMark))
    {
        m_byteOrderMark = kByteOrderMark;
        text.remove_prefix(kByteOrderMark.size());
    }
    if (text.find("\r\n") != std::string_view::npos)
        m_newline = "\r\n";
    m_bEndsWithNewline = text.empty() || text.back() == '\n';
    const std::vector<std::string_view> lines = SplitLines(text);
    m_lines.assign(lines.begin(), lines.end());
}

std::optional<CSettingsText::Range> CSettingsText::FindSection(std::string_view section) const
{
    for (std::size_t i = 0; i < m_lines.size(); ++i)
    {
        const auto name = SectionName(m_lines[i]);
        if (!name || !EqualsIgnoringCase(*name, Trim(section)))
            continue;
        std::size_t end = i + 1;
        while (end < m_lines.size() && !SectionName(m_lines[end]))
            ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> CSettingsText::FindKeyLine(const Range& range, std::string_view key) const
{
    for (std::size_t i = range.begin + 1; i < range.end; ++i)
    {
        const auto keyLine = ParseKeyLine(m_lines[i]);
        if (keyLine && EqualsIgnoringCase(keyLine->key, Trim(key)))
            return i;
    }
    return std::nullopt;
}

std::size_t CSettingsText::FindSectionInsertPoint(const Range& range) const
{
    std::size_t end = range.end;
    while (end > range.begin + 1 && Trim(m_lines[end - 1]).empty())
        --end;
    return end;
}

std::optional<std::string> CSettingsText::FindValue(std::string_view section, std::string_view key) const
{
    const auto range = FindSection(section);
    if (!range)
        return std::nullopt;
    const auto line = FindKeyLine(*range, key);
    if (!line)
        return std::nullopt;
    return std::string(ParseKeyLine(m_lines[*line])->value);
}

void CSettingsText::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    std::string keyLine = std::string(Trim(key)) + "=" + std::string(Trim(value));
    const auto range = FindSection(section);
    if (!range)
    {
        m_lines.push_back("[" + std::string(Trim(section)) + "]");
        m_lines.push_back(std::move(keyLine));
        return;
    }
    if (const auto line = FindKeyLine(*range, key))
        m_lines[*line] = std::move(keyLine);
    else
        m_lines.insert(m_lines.begin() + static_cast<std::ptrdiff_t>(FindSectionInsertPoint(*range)),
                       std::move(keyLine));
}

std::string CSettingsText::ToText() const
{
    std::string text = m_byteOrderMark;
    for (std::size_t i = 0; i < m_lines.size(); ++i)
    {
        text += m_lines[i];
        if (i + 1 < m_lines.size() || m_bEndsWithNewline)
            text += m_newline;
    }
    return text;
}
