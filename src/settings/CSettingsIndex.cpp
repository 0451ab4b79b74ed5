/*
 * Splits a settings text into sections once, then answers lookups by section and key. The
 * constructor records each heading's name and the stretch of text below it; FindValue goes through
 * FindSectionKeys, which parses a section's lines into a map on the first request and keeps that
 * map for later ones. Every view stored for sections, keys and values points into m_text.
 */
#include "settings/CSettingsIndex.h"

#include "common/TextLines.h"
#include "settings/SettingsSyntax.h"

#include <algorithm>

std::size_t CSettingsIndex::NameHash::operator()(std::string_view name) const
{
    return HashSettingName(name);
}

bool CSettingsIndex::NameEqual::operator()(std::string_view a, std::string_view b) const
{
    return SettingNamesMatch(a, b);
}

CSettingsIndex::CSettingsIndex(std::string text) : m_text(std::move(text))
{
    std::string_view rest = m_text;
    if (rest.starts_with(SETTINGS_BYTE_ORDER_MARK))
        rest.remove_prefix(SETTINGS_BYTE_ORDER_MARK.size());
    while (!rest.empty())
    {
        const char* pLineStart = rest.data();
        const auto heading = ParseSectionHeading(TakeLine(rest));
        if (!heading)
            continue;
        // The previous section was stored as running to the end of the text; now that the next
        // heading is known, it is cut off just before that heading's line. The last section keeps
        // its open end.
        if (!m_sections.empty())
            m_sections.back().lines = {m_sections.back().lines.data(), pLineStart};
        m_sections.push_back({*heading, rest});
    }
}

const CSettingsIndex::KeyValues* CSettingsIndex::FindSectionKeys(std::string_view section)
{
    section = TrimSettingBlanks(section);
    auto asked = m_askedSections.find(section);
    if (asked == m_askedSections.end())
    {
        std::optional<KeyValues> keys;
        const auto found = std::ranges::find_if(m_sections, [section](const Section& candidate)
                                                { return SettingNamesMatch(candidate.name, section); });
        if (found != m_sections.end())
        {
            // try_emplace ignores a key already in the map, so of "a=1" and "A=2" the value 1
            // stays.
            keys.emplace();
            for (std::string_view lines = found->lines; !lines.empty();)
                if (const auto keyLine = ParseSettingKeyLine(TakeLine(lines)))
                    keys->try_emplace(keyLine->key, keyLine->value);
        }
        // An absent section is stored as an empty optional, so asking again does not search the
        // headings again. The name is copied because the caller's view may not outlive the call.
        asked = m_askedSections.emplace(std::string(section), std::move(keys)).first;
    }
    return asked->second ? &*asked->second : nullptr;
}

std::optional<std::string_view> CSettingsIndex::FindValue(std::string_view section, std::string_view key)
{
    const KeyValues* pKeys = FindSectionKeys(section);
    if (pKeys == nullptr)
        return std::nullopt;
    const auto found = pKeys->find(TrimSettingBlanks(key));
    return found == pKeys->end() ? std::nullopt : std::optional(found->second);
}
