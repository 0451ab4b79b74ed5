/*
 * Holds a settings text as a list of lines and changes only the lines a new value needs. The
 * constructor takes off the byte order mark and notes the newline style and whether the text ended
 * in a newline; SetValue replaces or inserts a line, and ToText joins everything again with those
 * noted details.
 */
#include "settings/CSettingsText.h"

#include "common/TextLines.h"
#include "settings/SettingsSyntax.h"

CSettingsText::CSettingsText(std::string_view text)
{
    // Editors may start a UTF-8 file with a byte order mark; it must not hide the first heading.
    if (text.starts_with(SETTINGS_BYTE_ORDER_MARK))
    {
        m_byteOrderMark = SETTINGS_BYTE_ORDER_MARK;
        text.remove_prefix(SETTINGS_BYTE_ORDER_MARK.size());
    }
    // One CRLF anywhere is enough to make ToText end its lines with CRLF.
    if (text.find("\r\n") != std::string_view::npos)
        m_newline = "\r\n";
    // Empty text counts as ended, so a file built from nothing gets a final newline.
    m_bEndsWithNewline = text.empty() || text.back() == '\n';
    const std::vector<std::string_view> lines = SplitLines(text);
    m_lines.assign(lines.begin(), lines.end());
}

std::optional<CSettingsText::Range> CSettingsText::FindSection(std::string_view section) const
{
    for (std::size_t i = 0; i < m_lines.size(); ++i)
    {
        const auto name = ParseSectionHeading(m_lines[i]);
        if (!name || !SettingNamesMatch(*name, TrimSettingBlanks(section)))
            continue;
        std::size_t end = i + 1;
        while (end < m_lines.size() && !ParseSectionHeading(m_lines[end]))
            ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> CSettingsText::FindKeyLine(const Range& range, std::string_view key) const
{
    for (std::size_t i = range.begin + 1; i < range.end; ++i)
    {
        const auto keyLine = ParseSettingKeyLine(m_lines[i]);
        if (keyLine && SettingNamesMatch(keyLine->key, TrimSettingBlanks(key)))
            return i;
    }
    return std::nullopt;
}

std::size_t CSettingsText::FindSectionInsertPoint(const Range& range) const
{
    std::size_t end = range.end;
    while (end > range.begin + 1 && TrimSettingBlanks(m_lines[end - 1]).empty())
        --end;
    return end;
}

void CSettingsText::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    // The whole line is rebuilt, so the key takes the caller's spelling and any blanks around the
    // "=" go.
    std::string keyLine = std::string(TrimSettingBlanks(key)) + "=" + std::string(TrimSettingBlanks(value));
    const auto range = FindSection(section);
    if (!range)
    {
        m_lines.push_back("[" + std::string(TrimSettingBlanks(section)) + "]");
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
