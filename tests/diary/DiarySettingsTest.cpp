/*
 * Checks where the diary folder and the choice of automatic saving come from and how they are
 * kept, by writing small configuration and settings files and calling the read and write functions
 * directly. Home folder, environment and settings file belong to each test alone, so the user's
 * own are not touched. Files are changed between calls on purpose: the functions have to notice
 * it.
 */
#include "diary/DiarySettings.h"
#include "settings/SettingsStore.h"
#include "support/ScopedVariable.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// A home folder of its own, with no configuration folder named apart.
class DiarySettingsTest : public testing::Test
{
protected:
    std::string WriteUserDirs(const std::string& text) const
    {
        std::filesystem::create_directories(m_home.PathOf(".config"));
        return m_home.Write(".config/user-dirs.dirs", text);
    }

    // Declared first because the HOME variable below takes its path; members are built in this
    // order and destroyed in reverse.
    TemporaryFolder m_home;
    ScopedVariable m_homeVariable{"HOME", m_home.PathOf("")};
    ScopedVariable m_configuration{"XDG_CONFIG_HOME", std::nullopt};
    ScopedSettingsFile m_settings;
};
} // namespace

TEST_F(DiarySettingsTest, TheDefaultFolderIsLipotrakDiaryInTheDesktopsDocumentsFolder)
{
    // No user-dirs.dirs exists yet, so this is the fallback name Documents.
    EXPECT_EQ(ReadDiaryFolder(), m_home.PathOf("Documents/Lipotrak Diary"));

    WriteUserDirs("# written by xdg-user-dirs-update\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n"
                  "XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
    EXPECT_EQ(ReadDiaryFolder(), m_home.PathOf("Dokumente/Lipotrak Diary"));

    WriteUserDirs("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\nXDG_DOCUMENTS_DIR=\"/srv/papers/\"\n");
    EXPECT_EQ(GetDocumentsFolder(), "/srv/papers") << "the last line counts, without its closing slash";

    TemporaryFolder configuration;
    // From here on the file in this folder is read in place of the one under .config. Its value
    // has no quotes, and $HOME is still filled in.
    const ScopedVariable configurationVariable("XDG_CONFIG_HOME", configuration.PathOf(""));
    configuration.Write("user-dirs.dirs", "XDG_DOCUMENTS_DIR=$HOME/Papers\n");
    EXPECT_EQ(GetDocumentsFolder(), m_home.PathOf("Papers"));
}

TEST_F(DiarySettingsTest, TheFolderAndAutoSaveAreKeptInTheDiarySectionAndHandEditsCount)
{
    EXPECT_TRUE(ReadDiarySavesAutomatically());
    ASSERT_EQ(WriteDiaryFolder("/home/ann/diary"), "");
    WriteDiarySavesAutomatically(false);
    // Compares the exact text, which fixes the key names and the 0 for off.
    EXPECT_EQ(m_settings.Text(), "[Diary]\nFolder=/home/ann/diary\nSave Automatically=0\n");
    EXPECT_EQ(ReadDiaryFolder(), "/home/ann/diary");
    EXPECT_FALSE(ReadDiarySavesAutomatically());

    m_home.Write("edited.ini",
                 "[Options]\nFat Warning Percent=30\n[Diary]\nSave Automatically=1\nFolder=/mnt/log\n");
    // Replaces the whole file by another, as many editors do when saving, so values read earlier
    // must not be served again.
    std::filesystem::rename(m_home.PathOf("edited.ini"), m_settings.Path());
    EXPECT_EQ(ReadDiaryFolder(), "/mnt/log");
    EXPECT_TRUE(ReadDiarySavesAutomatically());

    ASSERT_EQ(WriteDiaryFolder(""), "");
    EXPECT_EQ(ReadDiaryFolder(), m_home.PathOf("Documents/Lipotrak Diary")) << "no folder named: the default";
}

TEST_F(DiarySettingsTest, AFolderTheSettingsCannotHoldIsRefusedAndNothingIsWritten)
{
    ASSERT_EQ(WriteDiaryFolder("/kept"), "");
    const std::string before = m_settings.Text();
    // The slash and MAX_SETTING_STRING_LENGTH - 1 letters make exactly the longest path allowed,
    // 259 characters. Adding "y" makes it one too long, while the path itself is accepted at the
    // end.
    const std::string longest = "/" + std::string(MAX_SETTING_STRING_LENGTH - 1, 'x');
    for (const std::string& folder : {longest + "y", std::string("/two\nlines")})
        EXPECT_EQ(WriteDiaryFolder(folder),
                  "The diary folder " + folder +
                      " cannot be kept in the settings: its path may have at most 259 "
                      "characters and no line break.");
    EXPECT_EQ(m_settings.Text(), before);
    ASSERT_EQ(WriteDiaryFolder(longest), "");
    EXPECT_EQ(ReadDiaryFolder(), longest);
}
