#include "settings/SettingsStore.h"

#include "common/Environment.h"
#include "common/FileAccess.h"
#include "common/FileStamp.h"
#include "common/TextFormat.h"
#include "settings/CSettingsIndex.h"
#include "settings/CSettingsText.h"

#include <algorithm>
#include <filesystem>
#include <optional>

namespace
{
// The settings file as last read, parsed; it stands while the file's stamp stays the same, so a
// read costs one look at the file's stamp, and the file is read again only when it has changed
// (the program's own writes replace it, so they always change its stamp).
class CSettingsCopy
{
public:
    CSettingsIndex* GetCurrent(const std::string& path)
    {
        const std::optional<FileStamp> stamp = ReadFileStamp(path);
        if (!stamp)
            m_index.reset();
        else if (!m_index || path != m_path || *stamp != m_stamp)
            Read(path, *stamp);
        return m_index ? &*m_index : nullptr;
    }

    // The program wrote the text to the file, which now has the stamp.
    void Replace(const std::string& path, const std::optional<FileStamp>& stamp, std::string text)
    {
        m_index.reset();
        if (stamp)
            Store(path, *stamp, std::move(text));
    }

private:
    void Read(const std::string& path, const FileStamp& stamp)
    {
        // Read after the stamp was taken: a change made meanwhile gives the next read another stamp.
        FileContents contents = ReadWholeFile(path);
        m_index.reset();
        if (contents.error == FileError::None)
            Store(path, stamp, std::move(contents.bytes));
    }

    void Store(const std::string& path, const FileStamp& stamp, std::string text)
    {
        m_path = path;
        m_stamp = stamp;
        m_index.emplace(std::move(text));
    }

    std::string m_path;
    FileStamp m_stamp;
    std::optional<CSettingsIndex> m_index;
};

CSettingsCopy& GetSettingsCopy()
{
    static CSettingsCopy copy;
    return copy;
}

std::optional<std::string_view> ReadSetting(std::string_view section, std::string_view key)
{
    CSettingsIndex* pSettings = GetSettingsCopy().GetCurrent(GetSettingsFilePath());
    return pSettings ? pSettings->FindValue(section, key) : std::nullopt;
}
} // namespace

std::string GetSettingsFilePath()
{
    if (std::string path = GetEnvironmentValue("TALLY_INI"); !path.empty())
        return path;
    std::filesystem::path folder = GetEnvironmentValue("XDG_CONFIG_HOME");
    if (folder.empty())
        folder = std::filesystem::path(GetEnvironmentValue("HOME")) / ".config";
    return (folder / "TALLY.INI").string();
}

std::int16_t GetSettingInt(std::string_view section, std::string_view key, int nDefault)
{
    const auto value = ReadSetting(section, key);
    return static_cast<std::int16_t>(value ? ParseLeadingInteger(*value, false) : nDefault);
}

std::string GetSettingString(std::string_view section, std::string_view key, std::string_view defaultText)
{
    return std::string(ReadSetting(section, key).value_or(defaultText).substr(0, MAX_SETTING_STRING_LENGTH));
}

std::string FormatSettingInt(int nValue)
{
    return std::to_string(static_cast<std::int16_t>(nValue));
}

void WriteSettingInt(std::string_view section, std::string_view key, int nValue)
{
    WriteSettingString(section, key, FormatSettingInt(nValue));
}

bool IsWritableSettingText(std::string_view text)
{
    return text.find_first_of("\r\n") == std::string_view::npos;
}

void WriteSettingString(std::string_view section, std::string_view key, std::string_view text)
{
    WriteSettingValues(section, {{std::string(key), std::string(text)}});
}

void WriteSettingValues(std::string_view section, const std::vector<SettingValue>& values)
{
    const auto writable = [](const SettingValue& value) { return IsWritableSettingText(value.text); };
    if (std::ranges::none_of(values, writable))
        return;
    const std::string path = GetSettingsFilePath();
    const FileContents contents = ReadWholeFile(path);
    if (contents.error != FileError::None && contents.error != FileError::NotFound)
        return; // an unreadable file is left alone rather than replaced by a near-empty one
    CSettingsText settings(contents.bytes);
    for (const SettingValue& value : values)
    {
        if (writable(value))
            settings.SetValue(section, value.key, value.text);
    }
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ignored;
    if (!folder.empty())
        std::filesystem::create_directories(folder, ignored);
    std::string newText = settings.ToText();
    if (WriteFileAtomically(path, newText) == FileError::None)
        GetSettingsCopy().Replace(path, ReadFileStamp(path), std::move(newText));
}
