#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Registration of the day file type with a freedesktop desktop: a shared-mime-info package that
// declares the type for "*.dmy", a desktop entry that opens such files with this program, and the
// program icon the entry names. All of them go to the user's data folder ($XDG_DATA_HOME), unless
// an installation of the program (its Debian package, or an install of the build) has put its own
// desktop entry and the MIME package into a data folder already; then the entry and the package
// written there earlier give way to the installation's.

struct DayFileTypeSetup
{
    std::filesystem::path dataHome; // the user's data folder
    std::string programPath;        // the program's full path, for the desktop entry
    std::string iconPng;            // the program icon as a 32 x 32 PNG image
    // The globs2 files of the installed MIME database: a type there other than ours that claims
    // "*.dmy" keeps it, and the package is not written.
    std::vector<std::filesystem::path> globFiles;
    // The data folders an installation may have put its files into: the user's and the system's.
    std::vector<std::filesystem::path> installFolders;
};

// What RegisterDayFileType wrote or removed.
struct DayFileTypeChanges
{
    bool bMimePackage = false;
    bool bDesktopEntry = false;
    bool bIcon = false;
};

// "application/x-dwdmy": the MIME type named after the document type's file type id.
std::string GetDayMimeType();
// The name of an installation's desktop entry without ".desktop", which also names the program's
// windows to a Wayland compositor.
std::string GetInstalledDesktopEntryId();

// The MIME package that an installation puts into mime/packages (resources/desktop).
std::string MakeDayMimePackageText();
// The package as this program writes it for the user: the installation's, with the key
// X-Lipotrak-Generated and the program's version in a comment.
std::string MakeGeneratedDayMimePackageText();
// The entry carries the key X-Lipotrak-Generated with the program's version.
std::string MakeDayDesktopEntryText(std::string_view programPath);
// Whether the text of a desktop entry or a MIME package carries that key, so this program wrote it.
bool IsGeneratedDesktopFile(std::string_view text);

// The argument quoted for the Exec key of a desktop entry, escaped as the key's string value.
std::string QuoteDesktopExecArgument(std::string_view argument);

// The MIME type that a globs2 file's lines give the glob (compared without regard to case),
// empty when none does.
std::string FindGlobOwner(std::string_view globs2Text, std::string_view glob);

// Writes each file that is missing or differs from what it should hold; the MIME package only
// while no other installed type claims the day file extension, the desktop entry only while it is
// missing or one this program wrote. Where an installation holds both its desktop entry and the
// MIME package, writes nothing and removes the entry and the package that this program wrote into
// the user's data folder; files without the key stay.
DayFileTypeChanges RegisterDayFileType(const DayFileTypeSetup& setup);

// The user's data folder from $XDG_DATA_HOME and $HOME (values as given, empty when unset): the
// first when it is an absolute path, else ~/.local/share; empty when neither gives one.
std::filesystem::path GetUserDataHome(std::string_view dataHome, std::string_view home);
// The absolute folders of $XDG_DATA_DIRS, or /usr/local/share and /usr/share when it names none.
std::vector<std::filesystem::path> GetSystemDataFolders(std::string_view dataFolders);

// Where RegisterDayFileType puts its files inside the data folder.
std::filesystem::path GetDayMimePackagePath(const std::filesystem::path& dataHome);
std::filesystem::path GetDayDesktopEntryPath(const std::filesystem::path& dataHome);
std::filesystem::path GetInstalledDesktopEntryPath(const std::filesystem::path& dataFolder);
std::filesystem::path GetProgramIconPath(const std::filesystem::path& dataHome);
