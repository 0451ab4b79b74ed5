/*
 * Runs the registration of the day file type against temporary folders and compares the files it
 * leaves behind. RegisterDayFileType takes its folders and program path from a DayFileTypeSetup
 * and reports in DayFileTypeChanges which of package, desktop entry and icon it changed, so the
 * tests call it repeatedly and alter the folder or the setup in between. A mark in the text tells
 * files the program wrote from those of an installation or the user, and that decides whether they
 * are rewritten, removed or kept. The last tests check the text and path functions on plain
 * strings.
 */
#include "app/DayFileTypeRegistration.h"

#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace
{
// The whole entry as it must stand on disk, compared byte for byte. The raw string ends right
// after the key so that the version macro and the newline join it as neighbouring literals.
const char kDesktopEntry[] = R"([Desktop Entry]
Type=Application
Name=Lipotrak Counter
Exec="/opt/lipotrak/bin/tally" %f
MimeType=application/x-dwdmy;
Icon=lipotrak-counter
Terminal=false
NoDisplay=true
X-Lipotrak-Generated=)" LIPOTRAK_VERSION "\n";

// The constructor only names paths below a fresh temporary folder; a test creates the files it
// wants found. The user's data folder is also listed among the install folders, so an installation
// into it can be recognized.
class DayFileTypeRegistrationTest : public testing::Test
{
protected:
    DayFileTypeRegistrationTest()
    {
        m_setup.dataHome = m_folder.PathOf("home");
        m_setup.programPath = "/opt/lipotrak/bin/tally";
        // The hex escape ends before the P, which is no hex digit, so the first byte is 0x89.
        m_setup.iconPng = "\x89PNG icon";
        m_setup.globFiles = {m_folder.PathOf("home/mime/globs2"), m_folder.PathOf("system/globs2")};
        m_setup.installFolders = {m_folder.PathOf("home"), m_folder.PathOf("system")};
    }

    std::string Read(const std::filesystem::path& path) const { return ReadFileBytes(path.string()); }
    static bool Exists(const std::filesystem::path& path) { return std::filesystem::exists(path); }

    TemporaryFolder m_folder;
    DayFileTypeSetup m_setup;
};
} // namespace

TEST_F(DayFileTypeRegistrationTest, WritesPackageEntryAndIconOnceInTheDataFolder)
{
    std::filesystem::create_directories(m_folder.PathOf("system"));
    m_folder.Write("system/globs2", "# comment\n50:text/plain:*.txt\n50:application/x-other:*.dmz\n");

    // The glob file names *.dmz but not *.dmy, so the extension has no owner yet and all three
    // files are written.
    const DayFileTypeChanges first = RegisterDayFileType(m_setup);
    EXPECT_TRUE(first.bMimePackage && first.bDesktopEntry && first.bIcon);
    EXPECT_EQ(GetDayMimePackagePath(m_setup.dataHome),
              m_folder.PathOf("home/mime/packages/lipotrak-dwdmy.xml"));
    EXPECT_EQ(GetDayDesktopEntryPath(m_setup.dataHome),
              m_folder.PathOf("home/applications/lipotrak-counter.desktop"));
    EXPECT_EQ(Read(GetDayMimePackagePath(m_setup.dataHome)), MakeGeneratedDayMimePackageText());
    EXPECT_EQ(Read(GetDayDesktopEntryPath(m_setup.dataHome)), kDesktopEntry);
    EXPECT_EQ(Read(m_folder.PathOf("home/icons/hicolor/32x32/apps/lipotrak-counter.png")), m_setup.iconPng);

    // Once the desktop's database knows our type, the next start finds everything as it should be.
    m_folder.Write("home/mime/globs2", "50:application/x-dwdmy:*.dmy\n");
    // The flags report changes, not presence: with the files up to date and the type known, all
    // three are false.
    const DayFileTypeChanges second = RegisterDayFileType(m_setup);
    EXPECT_FALSE(second.bMimePackage || second.bDesktopEntry || second.bIcon);
    // Our own type in the database does not keep a lost package from being written again.
    std::filesystem::remove(GetDayMimePackagePath(m_setup.dataHome));
    EXPECT_TRUE(RegisterDayFileType(m_setup).bMimePackage);
    EXPECT_EQ(Read(GetDayMimePackagePath(m_setup.dataHome)), MakeGeneratedDayMimePackageText());

    // A program that moved points the entry at its new place; the package stays.
    m_setup.programPath = "/home/ann/bin/tally";
    // The program path appears in the Exec line of the entry but not in the package, so just the
    // entry differs from what is wanted.
    const DayFileTypeChanges moved = RegisterDayFileType(m_setup);
    EXPECT_FALSE(moved.bMimePackage);
    EXPECT_TRUE(moved.bDesktopEntry);
    EXPECT_NE(Read(GetDayDesktopEntryPath(m_setup.dataHome)).find("\nExec=\"/home/ann/bin/tally\" %f\n"),
              std::string::npos);
    // No file under the entry's name with .new added may remain once the entry is in place.
    EXPECT_FALSE(Exists(GetDayDesktopEntryPath(m_setup.dataHome).string() + ".new"));
}

TEST_F(DayFileTypeRegistrationTest, AnotherTypeKeepsTheExtension)
{
    // The second line has a low weight, an upper-case pattern and an empty flags field, and still
    // counts as an owner of *.dmy.
    for (const char* pszGlobs : {"50:application/x-dmy-maker:*.dmy\n", "10:text/x-other:*.DMY:\n"})
    {
        // A folder for each case keeps the files of one from showing up in the next. The install
        // folders still point into the fixture's folder, where this test creates nothing, so no
        // installation is found.
        TemporaryFolder folder;
        m_setup.dataHome = folder.PathOf("home");
        m_setup.globFiles = {folder.Write("globs2", pszGlobs)};

        const DayFileTypeChanges changes = RegisterDayFileType(m_setup);
        EXPECT_FALSE(changes.bMimePackage) << pszGlobs;
        EXPECT_FALSE(Exists(GetDayMimePackagePath(m_setup.dataHome))) << pszGlobs;
        // The program is still registered as a handler of its own type.
        EXPECT_TRUE(changes.bDesktopEntry) << pszGlobs;
    }
}

TEST_F(DayFileTypeRegistrationTest, AnInstallationLeavesTheUserFolderAlone)
{
    struct Case
    {
        const char* pszEntryFolder;   // where the installation's desktop entry is, if anywhere
        const char* pszPackageFolder; // where the MIME package is, if anywhere
        bool bRegisters;
    };
    // A package installs into the system's folder; an install of the build may go to the user's own.
    const Case cases[] = {
        {"system", "system", false},
        {"home", "home", false},
        {"system", nullptr, true}, // the entry alone does not declare the type
        {nullptr, "system", true}, // nor does the package alone list the program
    };
    for (const Case& c : cases)
    {
        TemporaryFolder folder;
        // Creates the parent folders first, as a stream does not. The temporary stream closes at
        // the end of its statement, so the text is on disk before the registration looks for it.
        const auto plant = [&](const std::filesystem::path& path, std::string_view text)
        {
            std::filesystem::create_directories(path.parent_path());
            std::ofstream(path, std::ios::binary) << text;
        };
        m_setup.dataHome = folder.PathOf("home");
        // The user's folder is searched too, which is what makes the second case count as
        // installed.
        m_setup.installFolders = {m_setup.dataHome, folder.PathOf("system")};
        if (c.pszEntryFolder != nullptr)
            plant(GetInstalledDesktopEntryPath(folder.PathOf(c.pszEntryFolder)), "[Desktop Entry]\n");
        // This has to be the installation's text; the generated one carries the program's mark and
        // would not count as installed.
        if (c.pszPackageFolder != nullptr)
            plant(GetDayMimePackagePath(folder.PathOf(c.pszPackageFolder)), MakeDayMimePackageText());

        const DayFileTypeChanges changes = RegisterDayFileType(m_setup);
        // Labels a failure by its two folders, such as "system -" for an entry without a package.
        const std::string where = std::string(c.pszEntryFolder ? c.pszEntryFolder : "-") + " " +
                                  (c.pszPackageFolder ? c.pszPackageFolder : "-");
        EXPECT_EQ(changes.bDesktopEntry, c.bRegisters) << where;
        EXPECT_EQ(changes.bIcon, c.bRegisters) << where;
        EXPECT_EQ(Exists(GetDayDesktopEntryPath(m_setup.dataHome)), c.bRegisters) << where;
    }
    // An installed entry has another file name than the one the program writes, so both can stand
    // in the same applications folder.
    EXPECT_EQ(GetInstalledDesktopEntryPath("/usr/share"),
              "/usr/share/applications/io.github.lipotrak.Counter.desktop");
}

TEST_F(DayFileTypeRegistrationTest, AnInstallationTakesOverFromWhatTheProgramWroteEarlier)
{
    // Puts an entry and an unmarked package below the given folder; both are needed to count as an
    // installation.
    const auto install = [this](const char* pszFolder)
    {
        const std::filesystem::path folder = m_folder.PathOf(pszFolder);
        std::filesystem::create_directories(GetInstalledDesktopEntryPath(folder).parent_path());
        std::filesystem::create_directories(GetDayMimePackagePath(folder).parent_path());
        m_folder.Write(std::string(pszFolder) + "/applications/io.github.lipotrak.Counter.desktop",
                       "[Desktop Entry]\n");
        m_folder.Write(std::string(pszFolder) + "/mime/packages/lipotrak-dwdmy.xml",
                       MakeDayMimePackageText());
    };
    const std::filesystem::path entry = GetDayDesktopEntryPath(m_setup.dataHome);
    const std::filesystem::path package = GetDayMimePackagePath(m_setup.dataHome);

    // Our package in the user's folder is no installation's, even beside an installed entry.
    RegisterDayFileType(m_setup);
    m_folder.Write("home/applications/io.github.lipotrak.Counter.desktop", "[Desktop Entry]\n");
    // The user's folder now holds an installed entry and a package, but the package is marked as
    // generated, so the pair is incomplete and nothing is removed.
    EXPECT_FALSE(RegisterDayFileType(m_setup).bMimePackage);
    EXPECT_TRUE(Exists(entry) && Exists(package));

    // The package installed: what this program wrote gives way, and the desktop's databases are
    // to be updated.
    install("system");
    const DayFileTypeChanges removed = RegisterDayFileType(m_setup);
    // Here the flags stand for removed files: a caller learns of a change either way.
    EXPECT_TRUE(removed.bMimePackage && removed.bDesktopEntry);
    EXPECT_FALSE(Exists(entry) || Exists(package));
    // Nothing is left to remove, so a repeated run reports no change.
    EXPECT_FALSE(RegisterDayFileType(m_setup).bMimePackage);

    // An entry the user edited, and a package without our key, stay.
    const std::string edited = "[Desktop Entry]\nType=Application\nExec=\"/opt/lipotrak/bin/tally\" -x %f\n";
    m_folder.Write("home/applications/lipotrak-counter.desktop", edited);
    m_folder.Write("home/mime/packages/lipotrak-dwdmy.xml", MakeDayMimePackageText());
    // The installation in the system folder is still there, so this run would remove both files if
    // they carried the mark.
    const DayFileTypeChanges kept = RegisterDayFileType(m_setup);
    EXPECT_FALSE(kept.bMimePackage || kept.bDesktopEntry);
    EXPECT_EQ(Read(entry), edited);
    EXPECT_EQ(Read(package), MakeDayMimePackageText());
}

TEST_F(DayFileTypeRegistrationTest, AnEntryTheUserMadeIsLeftAlone)
{
    const std::filesystem::path entry = GetDayDesktopEntryPath(m_setup.dataHome);
    std::filesystem::create_directories(entry.parent_path());
    const std::string own =
        "[Desktop Entry]\nType=Application\nName=My days\nExec=\"/opt/lipotrak/bin/tally\" -x %f\n";
    m_folder.Write("home/applications/lipotrak-counter.desktop", own);
    // The file has the name the program uses and even starts the same program, but lacks the
    // X-Lipotrak-Generated key, so it belongs to the user.
    EXPECT_FALSE(RegisterDayFileType(m_setup).bDesktopEntry);
    EXPECT_EQ(Read(entry), own);

    // One an earlier version wrote is brought up to date.
    m_folder.Write("home/applications/lipotrak-counter.desktop",
                   "[Desktop Entry]\nX-Lipotrak-Generated=0.9\n");
    // The key itself marks the file as the program's, whatever version it holds; 0.9 differs from
    // the current text, so the whole entry is replaced.
    EXPECT_TRUE(RegisterDayFileType(m_setup).bDesktopEntry);
    EXPECT_EQ(Read(entry), kDesktopEntry);
}

TEST_F(DayFileTypeRegistrationTest, FilesPlantedWhereTheEntryIsWrittenAreNotWrittenThrough)
{
    const std::string victim = m_folder.Write("victim.txt", "precious");
    const std::filesystem::path entry = GetDayDesktopEntryPath(m_setup.dataHome);
    std::filesystem::create_directories(entry.parent_path());
    // The link has the entry's name with .new added and points at a file outside the folder.
    // Writing through it would change that file.
    std::filesystem::create_symlink(victim, entry.string() + ".new");

    EXPECT_TRUE(RegisterDayFileType(m_setup).bDesktopEntry);
    EXPECT_EQ(Read(entry), kDesktopEntry);
    EXPECT_EQ(Read(victim), "precious");
    // Nothing but the entry and the planted link is left in the folder.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(entry.parent_path()), {}), 2);
}

TEST(DayFileTypeFolders, RelativeValuesAreIgnored)
{
    EXPECT_EQ(GetUserDataHome("/home/ann/data", "/home/ann"), "/home/ann/data");
    EXPECT_EQ(GetUserDataHome("", "/home/ann"), "/home/ann/.local/share");
    // A value that does not begin with a slash is treated like an empty one, and the default below
    // the home folder is used.
    EXPECT_EQ(GetUserDataHome("--data", "/home/ann"), "/home/ann/.local/share");
    // With the home folder relative as well there is nothing to build on, and the result is empty.
    EXPECT_EQ(GetUserDataHome("data", "home/ann"), "");
    EXPECT_EQ(GetUserDataHome("", ""), "");

    using Folders = std::vector<std::filesystem::path>;
    // Relative parts of the colon-separated list are dropped and the others keep their order. The
    // two defaults step in when no part remains.
    EXPECT_EQ(GetSystemDataFolders("/opt/share:relative:-x:/usr/share"),
              (Folders{"/opt/share", "/usr/share"}));
    EXPECT_EQ(GetSystemDataFolders(""), (Folders{"/usr/local/share", "/usr/share"}));
    EXPECT_EQ(GetSystemDataFolders("relative"), (Folders{"/usr/local/share", "/usr/share"}));
}

TEST(DayFileTypeTexts, MimePackageDeclaresTheDayTypeForItsExtension)
{
    // The one written for the user says so; the installation's does not.
    EXPECT_TRUE(IsGeneratedDesktopFile(MakeGeneratedDayMimePackageText()));
    EXPECT_FALSE(IsGeneratedDesktopFile(MakeDayMimePackageText()));
    // An XML declaration has to be the very start of a document, so the comment can come only
    // after it.
    EXPECT_TRUE(
        MakeGeneratedDayMimePackageText().starts_with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- "));
    const std::string package = MakeGeneratedDayMimePackageText();
    EXPECT_NE(package.find("<mime-type type=\"" + GetDayMimeType() + "\">"), std::string::npos) << package;
    EXPECT_NE(package.find("<glob pattern=\"*.dmy\"/>"), std::string::npos) << package;
}

TEST(DayFileTypeTexts, GlobOwner)
{
    // The order of the lines matters: *.dmy has to pass over *.Dmy, which the cs flag makes
    // case-sensitive, and then take x-day, the first of two matches, rather than x-later.
    const char kGlobs[] = "# generated\n"
                          "80:text/x-readme:README*\n"
                          "50:application/x-cs-only:*.Dmy:cs\n"
                          "50:application/x-day:*.dmy\n"
                          "50:application/x-later:*.dmy\n";
    EXPECT_EQ(FindGlobOwner(kGlobs, "*.dmy"), "application/x-day");
    EXPECT_EQ(FindGlobOwner(kGlobs, "*.Dmy"), "application/x-cs-only");
    EXPECT_EQ(FindGlobOwner(kGlobs, "README*"), "text/x-readme");
    // The pattern is compared as a whole, so the beginning of a listed one finds nothing.
    EXPECT_EQ(FindGlobOwner(kGlobs, "*.dm"), "");
    // Lines without all the fields are skipped and do not end the search with an error.
    EXPECT_EQ(FindGlobOwner("malformed line\n50:no-glob\n", "*.dmy"), "");
    EXPECT_EQ(FindGlobOwner("", "*.dmy"), "");
}

TEST(DayFileTypeTexts, ExecArgumentQuoting)
{
    struct Case
    {
        const char* pszPath;
        const char* pszExec;
    };
    // Two layers of escaping add up: quoting puts a backslash before a quote, dollar sign,
    // backtick or backslash, and the entry file's string rules double each backslash. A quote thus
    // gets two in front and one backslash becomes four. A percent sign is doubled because it
    // starts a field code, and a newline becomes a backslash and an n, which keeps Exec on one
    // line.
    const Case cases[] = {
        {"/usr/bin/tally", R"("/usr/bin/tally")"},
        {"/home/ann/my programs/tally", R"("/home/ann/my programs/tally")"},
        {"/opt/a\"b/tally", R"("/opt/a\\"b/tally")"},
        {"/opt/$HOME/tally", R"("/opt/\\$HOME/tally")"},
        {"/opt/`x`/tally", R"("/opt/\\`x\\`/tally")"},
        {"/opt/back\\slash/tally", R"("/opt/back\\\\slash/tally")"},
        {"/opt/100%/tally", R"("/opt/100%%/tally")"},
        {"/opt/new\nline/tally", R"("/opt/new\nline/tally")"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QuoteDesktopExecArgument(c.pszPath), c.pszExec) << c.pszPath;
}
