#include "app/DayFileTypeRegistration.h"

#include "common/AsciiText.h"
#include "common/FileAccess.h"
#include "common/TextLines.h"
#include "document/DocumentType.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include "ProgramVersionNumber.h"

#include <algorithm>
#include <initializer_list>

extern const char g_szDayMimePackage[];

namespace
{
constexpr char MIME_PACKAGE_FILE[] = "lipotrak-dwdmy.xml";
constexpr char DESKTOP_ENTRY_FILE[] = "lipotrak-counter.desktop";
// The installation's entry has a name of its own, so the entry written here, which lists the
// program only as a handler of day files, never hides it from the desktop's menu.
constexpr char INSTALLED_DESKTOP_ENTRY_ID[] = "io.github.lipotrak.Counter";
constexpr char ICON_NAME[] = "lipotrak-counter";
// Field code of the Exec key: one local file name.
constexpr char EXEC_FILE_ARGUMENT[] = " %f";
// The key that tells a desktop entry this program wrote from one the user made or edited.
constexpr std::string_view GENERATED_KEY = "X-Lipotrak-Generated=";
// A MIME package carries the key in an XML comment.
constexpr std::string_view GENERATED_COMMENT_START = "<!-- ";
constexpr char DEFAULT_SYSTEM_DATA_FOLDERS[] = "/usr/local/share:/usr/share";

std::string JoinLines(std::initializer_list<std::string> lines)
{
    std::string text;
    for (const std::string& line : lines)
        text += line + '\n';
    return text;
}

std::string GetDayGlob()
{
    return "*" + GetDocumentTypeField(DocumentTypeField::Extension);
}

// Writes through a fresh temporary file beside the target and a rename, so a reader never sees
// half a file and no file of a name known in advance is written through.
bool WriteFileWhenDifferent(const std::filesystem::path& path, const std::string& text)
{
    const FileContents current = ReadWholeFile(path.string());
    if (current.error == FileError::None && current.bytes == text)
        return false;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    return WriteFileAtomically(path.string(), text) == FileError::None;
}

bool IsDayGlobClaimedByAnotherType(const std::vector<std::filesystem::path>& globFiles)
{
    return std::ranges::any_of(globFiles,
                               [](const std::filesystem::path& path)
                               {
                                   const std::string owner =
                                       FindGlobOwner(ReadWholeFile(path.string()).bytes, GetDayGlob());
                                   return !owner.empty() && owner != GetDayMimeType();
                               });
}

bool IsWrittenByThisProgram(const std::filesystem::path& path)
{
    const FileContents current = ReadWholeFile(path.string());
    return current.error == FileError::None && IsGeneratedDesktopFile(current.bytes);
}

// The desktop entry is ours to write when there is none yet or it still carries our key: one the
// user made, or edited and dropped the key from, is left as it is.
bool IsDesktopEntryOurs(const std::filesystem::path& path)
{
    std::error_code ignored;
    return !std::filesystem::exists(path, ignored) || IsWrittenByThisProgram(path);
}

// The installation's package has the name of the one written for the user: in the user's own data
// folder only a package without our key is an installation's.
bool IsInstalledInAny(const std::vector<std::filesystem::path>& folders)
{
    return std::ranges::any_of(
        folders,
        [](const std::filesystem::path& folder)
        {
            std::error_code ignored;
            const std::filesystem::path package = GetDayMimePackagePath(folder);
            return std::filesystem::exists(GetInstalledDesktopEntryPath(folder), ignored) &&
                   std::filesystem::exists(package, ignored) && !IsWrittenByThisProgram(package);
        });
}

bool RemoveWhenWrittenByThisProgram(const std::filesystem::path& path)
{
    std::error_code ignored;
    return IsWrittenByThisProgram(path) && std::filesystem::remove(path, ignored);
}

std::filesystem::path AbsoluteOrEmpty(std::string_view path)
{
    const std::filesystem::path folder(path);
    return folder.is_absolute() ? folder : std::filesystem::path();
}
} // namespace

std::string GetDayMimeType()
{
    return "application/x-" + FoldAsciiTextCase(GetDocumentTypeField(DocumentTypeField::FileTypeId));
}

std::string GetInstalledDesktopEntryId()
{
    return INSTALLED_DESKTOP_ENTRY_ID;
}

std::string MakeDayMimePackageText()
{
    return g_szDayMimePackage;
}

std::string MakeGeneratedDayMimePackageText()
{
    // The key goes in a comment on the line after the XML declaration, which must come first.
    std::string text = MakeDayMimePackageText();
    const std::size_t secondLine = text.find('\n') + 1;
    return text.insert(secondLine, std::string(GENERATED_COMMENT_START) + std::string(GENERATED_KEY) +
                                       PROGRAM_VERSION + " -->\n");
}

std::string MakeDayDesktopEntryText(std::string_view programPath)
{
    // Listed only as the handler of day files, as a registered file type is, not as a menu item.
    return JoinLines({
        "[Desktop Entry]",
        "Type=Application",
        "Name=" + LoadString(IDS_PROGRAM_TITLE),
        "Exec=" + QuoteDesktopExecArgument(programPath) + EXEC_FILE_ARGUMENT,
        "MimeType=" + GetDayMimeType() + ";",
        std::string("Icon=") + ICON_NAME,
        "Terminal=false",
        "NoDisplay=true",
        std::string(GENERATED_KEY) + PROGRAM_VERSION,
    });
}

bool IsGeneratedDesktopFile(std::string_view text)
{
    for (std::string_view line : SplitLines(text))
    {
        if (line.starts_with(GENERATED_COMMENT_START))
            line.remove_prefix(GENERATED_COMMENT_START.size());
        if (line.starts_with(GENERATED_KEY))
            return true;
    }
    return false;
}

std::string QuoteDesktopExecArgument(std::string_view argument)
{
    // Inside double quotes of an Exec argument '"', '`', '$' and '\' take a backslash and '%'
    // doubles; the key's value as a whole then escapes backslashes and control characters.
    std::string quoted = "\"";
    for (const char c : argument)
    {
        if (c == '"' || c == '`' || c == '$' || c == '\\')
            quoted += '\\';
        if (c == '%')
            quoted += '%';
        quoted += c;
    }
    quoted += '"';

    std::string value;
    for (const char c : quoted)
    {
        switch (c)
        {
        case '\\':
            value += "\\\\";
            break;
        case '\n':
            value += "\\n";
            break;
        case '\t':
            value += "\\t";
            break;
        case '\r':
            value += "\\r";
            break;
        default:
            value += c;
            break;
        }
    }
    return value;
}

std::string FindGlobOwner(std::string_view globs2Text, std::string_view glob)
{
    // Lines of "weight:type:glob" with optional ":flags"; the flag "cs" makes the glob case-sensitive.
    std::size_t start = 0;
    while (start < globs2Text.size())
    {
        std::size_t end = globs2Text.find('\n', start);
        if (end == std::string_view::npos)
            end = globs2Text.size();
        const std::string_view line = globs2Text.substr(start, end - start);
        start = end + 1;
        if (line.empty() || line.front() == '#')
            continue;

        const std::size_t typeStart = line.find(':');
        const std::size_t globStart =
            typeStart == std::string_view::npos ? typeStart : line.find(':', typeStart + 1);
        if (globStart == std::string_view::npos)
            continue;
        const std::size_t flagsStart = line.find(':', globStart + 1);
        const std::string_view lineGlob = line.substr(globStart + 1, flagsStart - (globStart + 1));
        const std::string_view flags =
            flagsStart == std::string_view::npos ? std::string_view() : line.substr(flagsStart + 1);
        const bool bCaseSensitive = flags.find("cs") != std::string_view::npos;
        if (bCaseSensitive ? lineGlob == glob : IsSameIgnoringAsciiCase(lineGlob, glob))
            return std::string(line.substr(typeStart + 1, globStart - (typeStart + 1)));
    }
    return {};
}

DayFileTypeChanges RegisterDayFileType(const DayFileTypeSetup& setup)
{
    DayFileTypeChanges changes;
    const std::filesystem::path packagePath = GetDayMimePackagePath(setup.dataHome);
    const std::filesystem::path entryPath = GetDayDesktopEntryPath(setup.dataHome);
    if (IsInstalledInAny(setup.installFolders))
    {
        changes.bMimePackage = RemoveWhenWrittenByThisProgram(packagePath);
        changes.bDesktopEntry = RemoveWhenWrittenByThisProgram(entryPath);
        return changes;
    }
    if (!IsDayGlobClaimedByAnotherType(setup.globFiles))
        changes.bMimePackage = WriteFileWhenDifferent(packagePath, MakeGeneratedDayMimePackageText());
    if (IsDesktopEntryOurs(entryPath))
        changes.bDesktopEntry = WriteFileWhenDifferent(entryPath, MakeDayDesktopEntryText(setup.programPath));
    if (!setup.iconPng.empty())
        changes.bIcon = WriteFileWhenDifferent(GetProgramIconPath(setup.dataHome), setup.iconPng);
    return changes;
}

std::filesystem::path GetDayMimePackagePath(const std::filesystem::path& dataHome)
{
    return dataHome / "mime" / "packages" / MIME_PACKAGE_FILE;
}

std::filesystem::path GetDayDesktopEntryPath(const std::filesystem::path& dataHome)
{
    return dataHome / "applications" / DESKTOP_ENTRY_FILE;
}

std::filesystem::path GetInstalledDesktopEntryPath(const std::filesystem::path& dataFolder)
{
    return dataFolder / "applications" / (std::string(INSTALLED_DESKTOP_ENTRY_ID) + ".desktop");
}

std::filesystem::path GetProgramIconPath(const std::filesystem::path& dataHome)
{
    return dataHome / "icons" / "hicolor" / "32x32" / "apps" / (std::string(ICON_NAME) + ".png");
}

std::filesystem::path GetUserDataHome(std::string_view dataHome, std::string_view home)
{
    // Relative values are ignored, as the freedesktop base directory rules ask.
    if (std::filesystem::path folder = AbsoluteOrEmpty(dataHome); !folder.empty())
        return folder;
    const std::filesystem::path homeFolder = AbsoluteOrEmpty(home);
    return homeFolder.empty() ? homeFolder : homeFolder / ".local" / "share";
}

std::vector<std::filesystem::path> GetSystemDataFolders(std::string_view dataFolders)
{
    std::vector<std::filesystem::path> folders;
    for (const std::string_view list : {dataFolders, std::string_view(DEFAULT_SYSTEM_DATA_FOLDERS)})
    {
        for (std::size_t start = 0; start <= list.size();)
        {
            const std::size_t end = std::min(list.find(':', start), list.size());
            if (std::filesystem::path folder = AbsoluteOrEmpty(list.substr(start, end - start));
                !folder.empty())
                folders.push_back(std::move(folder));
            start = end + 1;
        }
        if (!folders.empty())
            break;
    }
    return folders;
}
