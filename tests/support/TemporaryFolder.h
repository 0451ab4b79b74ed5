/*
 * Gives tests files of their own on disk, so that nothing they write outlives them or touches a
 * person's settings. ScopedSettingsFile builds on TemporaryFolder and hands its path to the code
 * under test through the environment, which child processes inherit as well.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

// A fresh folder under the system's temporary folder, removed with everything in it.
class TemporaryFolder
{
public:
    TemporaryFolder()
    {
        // mkdtemp writes the final name over the six X's, so the pattern has to be a modifiable
        // string and must end in them.
        std::string pattern = (std::filesystem::temp_directory_path() / "lipotrak-test-XXXXXX").string();
        m_path = ::mkdtemp(pattern.data());
    }
    ~TemporaryFolder()
    {
        std::error_code ignored;
        // A folder without owner write permission would not let its entries go. Errors go into the
        // code because a destructor must not throw.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::string PathOf(std::string_view name) const { return (m_path / name).string(); }

    std::string Write(std::string_view name, std::string_view bytes) const
    {
        const std::string path = PathOf(name);
        // The unnamed stream closes at the end of this statement, so the bytes are in the file
        // before the path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

private:
    std::filesystem::path m_path;
};

// The names of the entries in the folder, sorted.
inline std::vector<std::string> ListFolder(const TemporaryFolder& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder.PathOf("")))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

inline std::string ReadFileBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Points the settings store at a file of its own for the lifetime of the object.
class ScopedSettingsFile
{
public:
    explicit ScopedSettingsFile(std::string_view initialText = {}) : m_path(m_folder.PathOf("TALLY.INI"))
    {
        // With no text the file is not created, only named: the settings start out missing rather
        // than empty.
        if (!initialText.empty())
            m_folder.Write("TALLY.INI", initialText);
        ::setenv("TALLY_INI", m_path.c_str(), 1);
    }
    ~ScopedSettingsFile() { ::unsetenv("TALLY_INI"); }

    const std::string& Path() const { return m_path; }
    std::string Text() const { return ReadFileBytes(m_path); }

private:
    // Must stay declared before m_path, whose initializer asks this folder for the path.
    TemporaryFolder m_folder;
    std::string m_path;
};
