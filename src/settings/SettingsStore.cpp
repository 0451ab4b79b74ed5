#include "settings/SettingsStore.h"

#include "common/FileAccess.h"
#include "common/TextFormat.h"
#include "settings/CSettingsText.h"

#include <cstdlib>
#include <filesystem>
#include <optional>

namespace
{
std::optional<std::string> ReadSetting(std::string_view section, std::string_view key)
{
    const FileContents contents = ReadWholeFile(GetSettingsFilePath());
    if (contents.error != FileError::None)
        return std::nullopt;
    return CSettingsText(contents.bytes).FindValue(section, key);
}

std::string EnvironmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}
} // namespace

std::string GetSettingsFilePath()
{
    if (std::string path = EnvironmentValue("TALLY_INI"); !path.empty())
        return path;
    std::filesystem::path folder = EnvironmentValue("XDG_CONFIG_HOME");
    if (folder.empty())
        folder = std::filesystem::path(EnvironmentValue("HOME")) / ".config";
    return (folder / "TALLY.INI").string();
}

std::int16_t GetSettingInt(std::string_view section, std::string_view key, int nDefault)
{
    const auto value = ReadSetting(section, key);
    return static_cast<std::int16_t>(value ? ParseLeadingInteger(*value, false) : nDefault);
}

std::string GetSettingString(std::string_view section, std::string_view key, std::string_view defaultText)
{
    std::string value = ReadSetting(section, key).value_or(std::string(defaultText));
    if (value.size() > MAX_SETTING_STRING_LENGTH)
        value.resize(MAX_SETTING_STRING_LENGTH);
    return value;
}

void WriteSettingInt(std::string_view section, std::string_view key, int nValue)
{
    WriteSettingString(section, key, std::to_string(static_cast<std::int16_t>(nValue)));
}

void WriteSettingString(std::string_view section, std::string_view key, std::string_view text)
{
    const std::string path = GetSettingsFilePath();
    const FileContents contents = ReadWholeFile(path);
    if (contents.error != FileError::None && contents.error != FileError::NotFound)
        return; // an unreadable file is left alone rather than replaced by a near-empty one
    CSettingsText settings(contents.bytes);
    settings.SetValue(section, key, text);
    const std::filesystem::path folder = std::filesystem::path(path).parent_path();
    std::error_code ignored;
    if (!folder.empty())
        std::filesystem::create_directories(folder, ignored);
    WriteFileAtomically(path, settings.ToText());
}
