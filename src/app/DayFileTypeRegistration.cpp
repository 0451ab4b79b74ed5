#include "app/DayFileTypeRegistration.h"

#include "app/DocumentType.h"
#include "strings/StringTable.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <optional>

namespace
{
constexpr int IDS_APP_TITLE = 2;
constexpr char MIME_PACKAGE_FILE[] = "lipotrak-dwdmy.xml";
constexpr char DESKTOP_ENTRY_FILE[] = "lipotrak-counter.desktop";
constexpr char ICON_NAME[] = "lipotrak-counter";
// Field code of the Exec key: one local file name.
constexpr char EXEC_FILE_ARGUMENT[] = " %f";

std::string ToLower(std::string_view text)
{
    std::string lower(text);
    std::ranges::transform(lower, lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower;
}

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

std::optional<std::string> ReadTextFile(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Writes through a temporary file beside the target, so a reader never sees half a file.
bool WriteFileWhenDifferent(const std::filesystem::path& path, const std::string& text)
{
    if (ReadTextFile(path) == text)
        return false;
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    std::filesystem::path temporary = path;
    temporary += ".new";
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (out)
        std::filesystem::rename(temporary, path, error);
    if (!out || error)
    {
        std::filesystem::remove(temporary, error);
        return false;
    }
    return true;
}

bool IsDayGlobClaimedByAnotherType(const std::vector<std::filesystem::path>& globFiles)
{
    return std::ranges::any_of(globFiles,
                               [](const std::filesystem::path& path)
                               {
                                   const std::string owner =
                                       FindGlobOwner(ReadTextFile(path).value_or(""), GetDayGlob());
                                   return !owner.empty() && owner != GetDayMimeType();
                               });
}
} // namespace

std::string GetDayMimeType()
{
    return "application/x-" + ToLower(GetDocumentTypeField(DocumentTypeField::FileTypeId));
}

std::string MakeDayMimePackageText()
{
    return JoinLines({
        R"(<?xml version="1.0" encoding="UTF-8"?>)",
        R"(<mime-info xmlns="http://www.freedesktop.org/standards/shared-mime-info">)",
        "  <!-- file type " + GetDocumentTypeField(DocumentTypeField::FileTypeId) + ": days of " +
            LoadString(IDS_APP_TITLE) + " -->",
        R"(  <mime-type type=")" + GetDayMimeType() + R"(">)",
        "    <comment>" + GetDocumentTypeField(DocumentTypeField::FileTypeName) + "</comment>",
        R"(    <glob pattern=")" + GetDayGlob() + R"("/>)",
        "  </mime-type>",
        "</mime-info>",
    });
}

std::string MakeDayDesktopEntryText(std::string_view programPath)
{
    // Listed only as the handler of day files, as a registered file type is, not as a menu item.
    return JoinLines({
        "[Desktop Entry]",
        "Type=Application",
        "Name=" + LoadString(IDS_APP_TITLE),
        "Exec=" + QuoteDesktopExecArgument(programPath) + EXEC_FILE_ARGUMENT,
        "MimeType=" + GetDayMimeType() + ";",
        std::string("Icon=") + ICON_NAME,
        "Terminal=false",
        "NoDisplay=true",
    });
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
        if (bCaseSensitive ? lineGlob == glob : ToLower(lineGlob) == ToLower(glob))
            return std::string(line.substr(typeStart + 1, globStart - (typeStart + 1)));
    }
    return {};
}

DayFileTypeChanges RegisterDayFileType(const DayFileTypeSetup& setup)
{
    DayFileTypeChanges changes;
    if (!IsDayGlobClaimedByAnotherType(setup.globFiles))
        changes.bMimePackage =
            WriteFileWhenDifferent(GetDayMimePackagePath(setup.dataHome), MakeDayMimePackageText());
    changes.bDesktopEntry = WriteFileWhenDifferent(GetDayDesktopEntryPath(setup.dataHome),
                                                   MakeDayDesktopEntryText(setup.programPath));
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

std::filesystem::path GetProgramIconPath(const std::filesystem::path& dataHome)
{
    return dataHome / "icons" / "hicolor" / "32x32" / "apps" / (std::string(ICON_NAME) + ".png");
}
