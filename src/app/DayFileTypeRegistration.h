#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Registration of the day file type with a freedesktop desktop: a shared-mime-info package that
// declares the type for "*.dmy", a desktop entry that opens such files with this program, and the
// program icon the entry names. All of them go to the user's data folder ($XDG_DATA_HOME).

struct DayFileTypeSetup
{
    std::filesystem::path dataHome; // the user's data folder
    std::string programPath;        // the program's full path, for the desktop entry
    std::string iconPng;            // the program icon as a 32 x 32 PNG image
    // The globs2 files of the installed MIME database: a type there other than ours that claims
    // "*.dmy" keeps it, and the package is not written.
    std::vector<std::filesystem::path> globFiles;
};

// What RegisterDayFileType wrote.
struct DayFileTypeChanges
{
    bool bMimePackage = false;
    bool bDesktopEntry = false;
    bool bIcon = false;
};

// "application/x-dwdmy": the MIME type named after the document type's file type id.
std::string GetDayMimeType();

std::string MakeDayMimePackageText();
std::string MakeDayDesktopEntryText(std::string_view programPath);

// The argument quoted for the Exec key of a desktop entry, escaped as the key's string value.
std::string QuoteDesktopExecArgument(std::string_view argument);

// The MIME type that a globs2 file's lines give the glob (compared without regard to case),
// empty when none does.
std::string FindGlobOwner(std::string_view globs2Text, std::string_view glob);

// Writes each file that is missing or differs from what it should hold; the MIME package only
// while no other installed type claims the day file extension.
DayFileTypeChanges RegisterDayFileType(const DayFileTypeSetup& setup);

// Where RegisterDayFileType puts its files inside the data folder.
std::filesystem::path GetDayMimePackagePath(const std::filesystem::path& dataHome);
std::filesystem::path GetDayDesktopEntryPath(const std::filesystem::path& dataHome);
std::filesystem::path GetProgramIconPath(const std::filesystem::path& dataHome);
