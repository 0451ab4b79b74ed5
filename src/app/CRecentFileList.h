#pragma once

#include <string>
#include <vector>

// The File menu's list of the last days opened or saved, most recent first, at most four full
// paths without repeats (paths compare without regard to case).
class CRecentFileList
{
public:
    static constexpr int CAPACITY = 4;

    const std::vector<std::string>& GetPaths() const { return m_paths; }

    // Puts the path first, dropping an older entry of the same path or, when full, the oldest. A
    // path that the settings file cannot hold (one with a line break) is not listed.
    void Add(const std::string& path);
    void Remove(int nIndex);

    // "Recent File List", "File1" .. "File4": reading skips empty and repeated entries; writing
    // stores the entries from "File1" on.
    void Load();
    void Save() const;

private:
    std::vector<std::string> m_paths;
};
