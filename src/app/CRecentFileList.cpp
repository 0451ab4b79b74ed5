/*
 * Holds the list in memory between Load and Save: Add and Remove change only m_paths, and nothing
 * reaches the settings until Save writes it.
 */
#include "app/CRecentFileList.h"

#include "app/DayPaths.h"
#include "settings/SettingsStore.h"

#include <algorithm>

namespace
{
constexpr char SECTION_RECENT_FILES[] = "Recent File List";

std::string MakeEntryKey(int nIndex)
{
    // Index 0 gives "File1".
    return "File" + std::to_string(nIndex + 1);
}
} // namespace

void CRecentFileList::Add(const std::string& path)
{
    if (!IsWritableSettingText(path))
        return;
    // Erasing before inserting moves a known path to the front: adding B to A, B, C gives B, A, C.
    std::erase_if(m_paths, [&](const std::string& entry) { return IsSameDayPath(entry, path); });
    m_paths.insert(m_paths.begin(), path);
    if (m_paths.size() > CAPACITY)
        m_paths.resize(CAPACITY);
}

void CRecentFileList::Remove(int nIndex)
{
    // An index outside the list is ignored.
    if (nIndex >= 0 && nIndex < static_cast<int>(m_paths.size()))
        m_paths.erase(m_paths.begin() + nIndex);
}

void CRecentFileList::Load()
{
    m_paths.clear();
    for (int nIndex = 0; nIndex < CAPACITY; ++nIndex)
    {
        // Gaps close up here: with "File2" empty, the path of "File3" becomes the second entry and
        // is saved as "File2".
        const std::string path = GetSettingString(SECTION_RECENT_FILES, MakeEntryKey(nIndex));
        const bool bRepeated = std::ranges::any_of(m_paths, [&](const std::string& entry)
                                                   { return IsSameDayPath(entry, path); });
        if (!path.empty() && !bRepeated)
            m_paths.push_back(path);
    }
}

void CRecentFileList::Save() const
{
    std::vector<SettingValue> entries;
    for (int nIndex = 0; nIndex < static_cast<int>(m_paths.size()); ++nIndex)
        entries.push_back({MakeEntryKey(nIndex), m_paths[static_cast<std::size_t>(nIndex)]});
    WriteSettingValues(SECTION_RECENT_FILES, entries);
}
