/*
 * Runs the settings functions against real files on disk and checks both the values read back and
 * the exact text left behind. ScopedSettingsFile gives a test its own file with a starting text,
 * while the tests of odd paths and of the file's location set environment variables themselves and
 * change them back before the next step or test. Those variables belong to the whole process, so
 * tests that change them must not run at the same time in one process. Reads are expected to fall
 * back on the caller's default, and writes to leave every line they do not concern as it was.
 */
#include "settings/SettingsStore.h"
#include "support/Fifo.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <sys/stat.h>

namespace
{
// Holds what a rewrite could easily lose: a comment line, blanks around a key and its value, an
// empty line between sections and a second section.
constexpr std::string_view kUserFile = "; kept by hand\n"
                                       "[Options]\n"
                                       "Fat Warning Percent=30\n"
                                       "  Culino calories  =  1800  \n"
                                       "\n"
                                       "[Color]\n"
                                       "View LW=12\n";
}

TEST(SettingsStore, MissingFileReadsDefaults)
{
    ScopedSettingsFile settings;
    EXPECT_EQ(GetSettingInt("Options", "Fat Warning Percent", 30), 30);
    // Without a default argument a missing string reads as empty.
    EXPECT_EQ(GetSettingString("Recent File List", "File1"), "");
    EXPECT_EQ(GetSettingString("Printer Font", "FaceName", "Arial"), "Arial");
}

TEST(SettingsStore, ASettingsFileThatIsAFifoReadsDefaultsAndStays)
{
    TemporaryFolder folder;
    // Opening a FIFO for reading normally waits until some process opens it for writing. The read
    // and the write therefore run inside ReturnsWithoutWriter, which tells whether they came back
    // with no writer there.
    const std::string fifo = MakeFifo(folder.PathOf("TALLY.INI"));
    ::setenv("TALLY_INI", fifo.c_str(), 1);
    // Starts at 0, so the 30 expected below can only come from the default handed to
    // GetSettingInt.
    int nRead = 0;
    EXPECT_TRUE(ReturnsWithoutWriter(fifo,
                                     [&]
                                     {
                                         nRead = GetSettingInt("Options", "Fat Warning Percent", 30);
                                         WriteSettingInt("Options", "Fat Warning Percent", 40);
                                     }));
    ::unsetenv("TALLY_INI");
    EXPECT_EQ(nRead, 30);
    // A write that moved a new file into place would have left a regular file here.
    EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);
}

TEST(SettingsStore, IntegersRoundTripAsSixteenBits)
{
    ScopedSettingsFile settings;
    // 49344 does not fit a signed 16-bit number, so the file gets 49344 - 65536 = -16192. The cast
    // to std::uint16_t below turns that back into 49344.
    WriteSettingInt("Color", "View HW", 49344);
    EXPECT_NE(settings.Text().find("View HW=-16192"), std::string::npos) << settings.Text();
    EXPECT_EQ(static_cast<std::uint16_t>(GetSettingInt("Color", "View HW", 0)), 49344);
    WriteSettingInt("Color", "View HW", -1);
    // The default is 0, so the -1 has to come from the file and is not taken for a missing value.
    EXPECT_EQ(GetSettingInt("Color", "View HW", 0), -1);
}

TEST(SettingsStore, NamesMatchWithoutCaseAndBlanks)
{
    ScopedSettingsFile settings(kUserFile);
    EXPECT_EQ(GetSettingInt("options", "CULINO CALORIES", 0), 1800);
    // Blanks are ignored in the name asked for as well as in the file, and the value comes back
    // without those around it.
    EXPECT_EQ(GetSettingString(" Options ", "culino calories"), "1800");
}

TEST(SettingsStore, ValuesReadAsLeadingNumber)
{
    // A key that is present never yields the default here: "35 years" gives 35 and "-2x" gives -2,
    // while "abc" has no leading number and gives 0, not the 7 passed in.
    ScopedSettingsFile settings("[Caloric Need]\nAge=35 years\nWeight=abc\nSex=-2x\n");
    EXPECT_EQ(GetSettingInt("Caloric Need", "Age", 0), 35);
    EXPECT_EQ(GetSettingInt("Caloric Need", "Weight", 7), 0);
    EXPECT_EQ(GetSettingInt("Caloric Need", "Sex", 0), -2);
}

TEST(SettingsStore, WriteReplacesTheLineInPlaceAndKeepsTheRest)
{
    ScopedSettingsFile settings(kUserFile);
    // The section is found despite its case and its heading stays "[Options]". The key's line is
    // written afresh in the caller's spelling and without the old blanks.
    WriteSettingInt("OPTIONS", "culino calories", 2200);
    EXPECT_EQ(settings.Text(), "; kept by hand\n"
                               "[Options]\n"
                               "Fat Warning Percent=30\n"
                               "culino calories=2200\n"
                               "\n"
                               "[Color]\n"
                               "View LW=12\n");
}

TEST(SettingsStore, NewKeysGoToTheEndOfTheirSectionAndNewSectionsToTheEnd)
{
    ScopedSettingsFile settings(kUserFile);
    // The new key goes after the section's last key, before the empty line that separates it from
    // [Color]. Put after that line it would look like part of the next block.
    WriteSettingString("Options", "Print nutrients", "255");
    WriteSettingString("Recent File List", "File1", "/home/ann/monday.dmy");
    EXPECT_EQ(settings.Text(), "; kept by hand\n"
                               "[Options]\n"
                               "Fat Warning Percent=30\n"
                               "  Culino calories  =  1800  \n"
                               "Print nutrients=255\n"
                               "\n"
                               "[Color]\n"
                               "View LW=12\n"
                               "[Recent File List]\n"
                               "File1=/home/ann/monday.dmy\n");
    EXPECT_EQ(GetSettingString("recent file list", "file1"), "/home/ann/monday.dmy");
}

TEST(SettingsStore, SeveralKeysOfASectionAreWrittenAsOneChange)
{
    ScopedSettingsFile settings(kUserFile);
    // One call does three things: it replaces the value of a key that exists, appends one that
    // does not, and leaves out "Split", whose line feed would break the value over two lines. The
    // refused key does not stop the other two.
    WriteSettingValues("Options",
                       {{"Fat Warning Percent", "35"}, {"Split", "a\nb"}, {"Print nutrients", "255"}});
    const std::string written = "; kept by hand\n"
                                "[Options]\n"
                                "Fat Warning Percent=35\n"
                                "  Culino calories  =  1800  \n"
                                "Print nutrients=255\n"
                                "\n"
                                "[Color]\n"
                                "View LW=12\n";
    EXPECT_EQ(settings.Text(), written);

    // With nothing that may be written the file is not replaced.
    struct stat before = {};
    // A file moved into place would have another inode number, which the text alone could not
    // show.
    ASSERT_EQ(::stat(settings.Path().c_str(), &before), 0);
    // A carriage return is refused just like the line feed above, which leaves this call nothing
    // to write.
    WriteSettingValues("Options", {{"Split", "a\rb"}});
    struct stat after = {};
    ASSERT_EQ(::stat(settings.Path().c_str(), &after), 0);
    EXPECT_EQ(after.st_ino, before.st_ino);
    EXPECT_EQ(settings.Text(), written);
}

TEST(SettingsStore, HandEditedFilesAreReadAndWrittenAsTheyStand)
{
    // A byte order mark, a heading with a remark after it, comment lines, a value holding '='
    // and Windows line ends.
    ScopedSettingsFile settings("\xEF\xBB\xBF[Printer Font] ; from the old machine\r\n"
                                "; FaceName=Courier\r\n"
                                "FaceName = Font=Odd \r\n"
                                "Height=-13\r\n");
    // The commented-out Courier line is passed over, and the value is split off at the first '='
    // only. The blank and the carriage return at the line's end are not part of it.
    EXPECT_EQ(GetSettingString("Printer Font", "FaceName"), "Font=Odd");
    EXPECT_EQ(GetSettingInt("Printer Font", "Height", 0), -13);

    // Both the replaced line and the added one must end in \r\n like the rest of the file, and the
    // byte order mark and the remark after the heading must survive.
    WriteSettingInt("Printer Font", "Height", 16);
    WriteSettingInt("Printer Font", "Weight", 700);
    EXPECT_EQ(settings.Text(), "\xEF\xBB\xBF[Printer Font] ; from the old machine\r\n"
                               "; FaceName=Courier\r\n"
                               "FaceName = Font=Odd \r\n"
                               "Height=16\r\n"
                               "Weight=700\r\n");
}

TEST(SettingsStore, StringsAreCutTo259Characters)
{
    ScopedSettingsFile settings;
    // Of 300 characters 259 come back. Only the value read is checked, so the test does not tell
    // whether the cut is made on writing or on reading.
    WriteSettingString("Printer Font", "FaceName", std::string(300, 'x'));
    EXPECT_EQ(GetSettingString("Printer Font", "FaceName"), std::string(259, 'x'));
}

TEST(SettingsStore, FileLocation)
{
    // Copied into a string, because the setenv calls below may invalidate the pointer getenv
    // returns. The check for null is needed as a std::string cannot be built from a null pointer.
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::unsetenv("TALLY_INI");
    ::setenv("XDG_CONFIG_HOME", "/tmp/lipotrak-config", 1);
    EXPECT_EQ(GetSettingsFilePath(), "/tmp/lipotrak-config/TALLY.INI");
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", "/home/ann", 1);
    // HOME is used, with .config added, only once XDG_CONFIG_HOME is gone.
    EXPECT_EQ(GetSettingsFilePath(), "/home/ann/.config/TALLY.INI");
    ::setenv("TALLY_INI", "/tmp/portable/TALLY.INI", 1);
    // TALLY_INI names the file itself, not a folder, and wins over the HOME still set here.
    EXPECT_EQ(GetSettingsFilePath(), "/tmp/portable/TALLY.INI");
    ::unsetenv("TALLY_INI");
    ::setenv("HOME", home.c_str(), 1);
}

TEST(SettingsStore, AnUnusableFileReadsDefaultsAndWritesFailSilently)
{
    TemporaryFolder folder;
    ::setenv("TALLY_INI", folder.PathOf("").c_str(), 1); // a folder, not a file
    WriteSettingInt("Options", "Fat Warning Percent", 40);
    // Reads 30 and not 40: the failed write leaves no trace that a later read could pick up.
    EXPECT_EQ(GetSettingInt("Options", "Fat Warning Percent", 30), 30);
    EXPECT_TRUE(std::filesystem::is_directory(folder.PathOf("")));
    ::unsetenv("TALLY_INI");
}

namespace
{
void SetModifiedTime(const std::string& path, std::time_t seconds)
{
    // The first entry is the access time, the second the modification time, both in whole seconds.
    const struct timespec times[2] = {{seconds, 0}, {seconds, 0}};
    ::utimensat(AT_FDCWD, path.c_str(), times, 0);
}

std::time_t ModifiedTime(const std::string& path)
{
    struct stat status
    {
    };
    ::stat(path.c_str(), &status);
    return status.st_mtime;
}
} // namespace

// However the file is edited by hand between two reads, the second read sees the edit.
TEST(SettingsStore, AHandEditedFileIsSeenAtTheNextRead)
{
    // Each edit leaves the store fewer signs of a change. The value 125 makes the file longer; 45
    // keeps the size and moves the time; 55 keeps size and time, to the second, but is a different
    // file. Deleting the file must bring back the default, -1.
    const struct
    {
        const char* how;
        std::function<void(const std::string& path)> edit;
        int nExpected;
    } cases[] = {
        {"rewritten in place, longer",
         [](const std::string& path) { std::ofstream(path) << "[Options]\nFat Warning Percent=125\n"; }, 125},
        {"rewritten in place, same size, saved later",
         [](const std::string& path)
         {
             const std::time_t before = ModifiedTime(path);
             // The temporary stream is closed at the end of this statement. Its text is thus on
             // file before the time is set, and no later flush can overwrite that time.
             std::ofstream(path) << "[Options]\nFat Warning Percent=45\n";
             SetModifiedTime(path, before + 10);
         },
         45},
        {"replaced by another file of the same size and time",
         [](const std::string& path)
         {
             const std::string other = path + ".new";
             std::ofstream(other) << "[Options]\nFat Warning Percent=55\n";
             // The old file's time has to be read before the rename, after which the path names
             // the new file.
             SetModifiedTime(other, ModifiedTime(path));
             std::filesystem::rename(other, path);
         },
         55},
        {"deleted", [](const std::string& path) { std::filesystem::remove(path); }, -1},
    };
    for (const auto& c : cases)
    {
        ScopedSettingsFile settings("[Options]\nFat Warning Percent=35\n");
        // This read is part of the test: it gives the store the chance to keep 35, which the read
        // after the edit must not return.
        EXPECT_EQ(GetSettingInt("Options", "Fat Warning Percent", -1), 35) << c.how;
        c.edit(settings.Path());
        EXPECT_EQ(GetSettingInt("Options", "Fat Warning Percent", -1), c.nExpected) << c.how;
    }
}

// Reads and writes agree on which line holds a key when a file repeats sections or keys.
TEST(SettingsStore, TheFirstSectionAndKeyOfANameCount)
{
    // The 99 stands before any heading and so belongs to no section. In the first [Caloric Need]
    // the 30 wins over the 31, and the second section of that name is not read at all, which is
    // why Weight gives the default -1.
    ScopedSettingsFile settings("Age=99\n"
                                "[Caloric Need]\nAge=30\nage=31\n"
                                "[Options]\nAge=50\n"
                                "[caloric need]\nAge=40\nWeight=150\n");
    EXPECT_EQ(GetSettingInt("Caloric Need", "Age", 0), 30);
    EXPECT_EQ(GetSettingInt("Caloric Need", "Weight", -1), -1);
    WriteSettingInt("Caloric Need", "Age", 32);
    // Had the write gone to one of the later Age lines, this would still read 30.
    EXPECT_EQ(GetSettingInt("Caloric Need", "Age", 0), 32);
    EXPECT_EQ(GetSettingInt("Options", "Age", 0), 50);
}
