#include "diary/DiarySettings.h"

#include "common/Environment.h"
#include "common/FileAccess.h"
#include "common/TextLines.h"
#include "diary/CDiary.h"
#include "settings/SettingsStore.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <filesystem>

namespace
{
constexpr std::string_view HOME_VARIABLE = "$HOME";

// $HOME without "." or ".." steps or a closing "/", or "/" when unset.
std::string GetHomeFolder()
{
    std::string home = std::filesystem::path(GetEnvironmentValue("HOME")).lexically_normal().string();
    while (home.size() > 1 && home.ends_with('/'))
        home.pop_back();
    return home.empty() ? "/" : home;
}

// The value of a line XDG_DOCUMENTS_DIR="$HOME/Documents" of user-dirs.dirs: without its quotes,
// $HOME at its start replaced, without a closing "/".
std::string ReadUserDirValue(std::string_view value)
{
    if (value.size() > 2 && value.starts_with('"') && value.ends_with('"'))
        value = value.substr(1, value.size() - 2);
    std::string folder = value.starts_with(HOME_VARIABLE)
                             ? GetHomeFolder() + std::string(value.substr(HOME_VARIABLE.size()))
                             : std::string(value);
    if (folder.size() > 1 && folder.ends_with('/'))
        folder.pop_back();
    return folder;
}

// Why the settings cannot hold the folder's path, or empty text when they can.
std::string DescribeUnkeptFolder(const std::string& folder)
{
    if (folder.size() > MAX_SETTING_STRING_LENGTH || !IsWritableSettingText(folder))
        return FormatString(IDS_FOLDER_NOT_KEPT, {folder, std::to_string(MAX_SETTING_STRING_LENGTH)});
    return {};
}
} // namespace

std::string GetDocumentsFolder()
{
    std::filesystem::path configuration = GetEnvironmentValue("XDG_CONFIG_HOME");
    if (!configuration.is_absolute())
        configuration = std::filesystem::path(GetHomeFolder()) / ".config";
    const FileContents userDirs = ReadWholeFile((configuration / "user-dirs.dirs").string());
    constexpr std::string_view KEY = "XDG_DOCUMENTS_DIR=";
    std::string folder;
    // The last line that names the folder counts.
    for (const std::string_view line : SplitLines(userDirs.bytes))
        if (line.starts_with(KEY))
            folder = ReadUserDirValue(line.substr(KEY.size()));
    return folder.empty() ? GetHomeFolder() + "/Documents" : folder;
}

std::string GetDefaultDiaryFolder()
{
    return (std::filesystem::path(GetDocumentsFolder()) / DEFAULT_DIARY_FOLDER_NAME).string();
}

std::string ReadDiaryFolder()
{
    const std::string folder = GetSettingString(DIARY_SECTION, DIARY_FOLDER_KEY);
    return folder.empty() ? GetDefaultDiaryFolder() : folder;
}

std::string WriteDiaryFolder(const std::string& folder)
{
    if (std::string problem = DescribeUnkeptFolder(folder); !problem.empty())
        return problem;
    WriteSettingString(DIARY_SECTION, DIARY_FOLDER_KEY, folder);
    return {};
}

std::string ChangeDiaryFolder(const std::string& folder)
{
    const std::string kept = folder == GetDefaultDiaryFolder() ? std::string() : folder;
    if (std::string problem = DescribeUnkeptFolder(kept); !problem.empty())
        return problem;
    // Only the folder matters here, not which day is today.
    if (std::string problem = CDiary(folder, {}).PrepareFolder(); !problem.empty())
        return problem;
    return WriteDiaryFolder(kept);
}

bool ReadDiarySavesAutomatically()
{
    return GetSettingInt(DIARY_SECTION, DIARY_SAVES_AUTOMATICALLY_KEY, 1) != 0;
}

void WriteDiarySavesAutomatically(bool bAutomatically)
{
    WriteSettingInt(DIARY_SECTION, DIARY_SAVES_AUTOMATICALLY_KEY, bAutomatically ? 1 : 0);
}
