#include "settings/SettingsStore.h"
#include "support/Fifo.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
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
    EXPECT_EQ(GetSettingString("Recent File List", "File1"), "");
    EXPECT_EQ(GetSettingString("Printer Font", "FaceName", "Arial"), "Arial");
}

TEST(SettingsStore, ASettingsFileThatIsAFifoReadsDefaultsAndStays)
{
    TemporaryFolder folder;
    const std::string fifo = MakeFifo(folder.PathOf("TALLY.INI"));
    ::setenv("TALLY_INI", fifo.c_str(), 1);
    int nRead = 0;
    EXPECT_TRUE(ReturnsWithoutWriter(fifo,
                                     [&]
                                     {
                                         nRead = GetSettingInt("Options", "Fat Warning Percent", 30);
                                         WriteSettingInt("Options", "Fat Warning Percent", 40);
                                     }));
    ::unsetenv("TALLY_INI");
    EXPECT_EQ(nRead, 30);
    EXPECT_EQ(std::filesystem::status(fifo).type(), std::filesystem::file_type::fifo);
}

TEST(SettingsStore, IntegersRoundTripAsSixteenBits)
{
    ScopedSettingsFile settings;
    WriteSettingInt("Color", "View HW", 49344);
    EXPECT_NE(settings.Text().find("View HW=-16192"), std::string::npos) << settings.Text();
    EXPECT_EQ(static_cast<std::uint16_t>(GetSettingInt("Color", "View HW", 0)), 49344);
    WriteSettingInt("Color", "View HW", -1);
    EXPECT_EQ(GetSettingInt("Color", "View HW", 0), -1);
}

TEST(SettingsStore, NamesMatchWithoutCaseAndBlanks)
{
    ScopedSettingsFile settings(kUserFile);
    EXPECT_EQ(GetSettingInt("options", "CULINO CALORIES", 0), 1800);
    EXPECT_EQ(GetSettingString(" Options ", "culino calories"), "1800");
}

TEST(SettingsStore, ValuesReadAsLeadingNumber)
{
    ScopedSettingsFile settings("[Caloric Need]\nAge=35 years\nWeight=abc\nSex=-2x\n");
    EXPECT_EQ(GetSettingInt("Caloric Need", "Age", 0), 35);
    EXPECT_EQ(GetSettingInt("Caloric Need", "Weight", 7), 0);
    EXPECT_EQ(GetSettingInt("Caloric Need", "Sex", 0), -2);
}

TEST(SettingsStore, WriteReplacesTheLineInPlaceAndKeepsTheRest)
{
    ScopedSettingsFile settings(kUserFile);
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

TEST(SettingsStore, HandEditedFilesAreReadAndWrittenAsTheyStand)
{
    // A byte order mark, a heading with a remark after it, comment lines, a value holding '='
    // and Windows line ends.
    ScopedSettingsFile settings("\xEF\xBB\xBF[Printer Font] ; from the old machine\r\n"
                                "; FaceName=Courier\r\n"
                                "FaceName = Font=Odd \r\n"
                                "Height=-13\r\n");
    EXPECT_EQ(GetSettingString("Printer Font", "FaceName"), "Font=Odd");
    EXPECT_EQ(GetSettingInt("Printer Font", "Height", 0), -13);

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
    WriteSettingString("Printer Font", "FaceName", std::string(300, 'x'));
    EXPECT_EQ(GetSettingString("Printer Font", "FaceName"), std::string(259, 'x'));
}

TEST(SettingsStore, FileLocation)
{
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    ::unsetenv("TALLY_INI");
    ::setenv("XDG_CONFIG_HOME", "/tmp/lipotrak-config", 1);
    EXPECT_EQ(GetSettingsFilePath(), "/tmp/lipotrak-config/TALLY.INI");
    ::unsetenv("XDG_CONFIG_HOME");
    ::setenv("HOME", "/home/ann", 1);
    EXPECT_EQ(GetSettingsFilePath(), "/home/ann/.config/TALLY.INI");
    ::setenv("TALLY_INI", "/tmp/portable/TALLY.INI", 1);
    EXPECT_EQ(GetSettingsFilePath(), "/tmp/portable/TALLY.INI");
    ::unsetenv("TALLY_INI");
    ::setenv("HOME", home.c_str(), 1);
}

TEST(SettingsStore, AnUnusableFileReadsDefaultsAndWritesFailSilently)
{
    TemporaryFolder folder;
    ::setenv("TALLY_INI", folder.PathOf("").c_str(), 1); // a folder, not a file
    WriteSettingInt("Options", "Fat Warning Percent", 40);
    EXPECT_EQ(GetSettingInt("Options", "Fat Warning Percent", 30), 30);
    EXPECT_TRUE(std::filesystem::is_directory(folder.PathOf("")));
    ::unsetenv("TALLY_INI");
}
