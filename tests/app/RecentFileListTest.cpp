/*
 * Checks the list of recently used files, first in memory and then through the settings, where the
 * newest path is File1. Each settings test works on a scoped settings file, so saving, loading and
 * the raw text can be compared.
 */
#include "app/CRecentFileList.h"
#include "settings/SettingsStore.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

using Paths = std::vector<std::string>;

TEST(RecentFileList, NewestFirstWithoutRepeatsAtMostFour)
{
    CRecentFileList list;
    for (const char* path : {"/d/a.dmy", "/d/b.dmy", "/d/c.dmy"})
        list.Add(path);
    EXPECT_EQ(list.GetPaths(), (Paths{"/d/c.dmy", "/d/b.dmy", "/d/a.dmy"}));

    // Paths are compared without regard to case: this one replaces /d/a.dmy, moves to the front
    // and keeps the new spelling.
    list.Add("/D/A.dmy");
    EXPECT_EQ(list.GetPaths(), (Paths{"/D/A.dmy", "/d/c.dmy", "/d/b.dmy"}));

    // With three paths listed, e fills the fourth place and f pushes out the oldest, /d/b.dmy.
    list.Add("/d/e.dmy");
    list.Add("/d/f.dmy");
    EXPECT_EQ(list.GetPaths(), (Paths{"/d/f.dmy", "/d/e.dmy", "/D/A.dmy", "/d/c.dmy"}));

    // Positions count from 0, so 1 takes out /d/e.dmy; 7 is past the end and changes nothing.
    list.Remove(1);
    list.Remove(7);
    EXPECT_EQ(list.GetPaths(), (Paths{"/d/f.dmy", "/D/A.dmy", "/d/c.dmy"}));
}

TEST(RecentFileList, SavedFromFile1OnAndLoadedBack)
{
    ScopedSettingsFile settings;
    CRecentFileList empty;
    empty.Load();
    EXPECT_TRUE(empty.GetPaths().empty());

    CRecentFileList list;
    list.Add("/d/a.dmy");
    list.Add("/d/b.dmy");
    list.Save();
    EXPECT_EQ(settings.Text(), "[Recent File List]\nFile1=/d/b.dmy\nFile2=/d/a.dmy\n");
    EXPECT_EQ(GetSettingString("Recent File List", "File1"), "/d/b.dmy");
    EXPECT_EQ(GetSettingString("Recent File List", "File2"), "/d/a.dmy");
    EXPECT_EQ(GetSettingString("Recent File List", "File3"), "");

    CRecentFileList loaded;
    loaded.Load();
    EXPECT_EQ(loaded.GetPaths(), (Paths{"/d/b.dmy", "/d/a.dmy"}));
}

TEST(RecentFileList, LoadingSkipsEmptyAndRepeatedEntries)
{
    // A shorter list written over a longer one leaves the old last key behind.
    ScopedSettingsFile settings(
        "[Recent File List]\nFile1=/d/a.dmy\nFile2=\nFile3=/d/c.dmy\nFile4=/D/C.DMY\n");
    CRecentFileList list;
    list.Load();
    // The empty File2 does not end the reading, and File4 repeats File3 in other case, so the
    // earlier spelling stays.
    EXPECT_EQ(list.GetPaths(), (Paths{"/d/a.dmy", "/d/c.dmy"}));
}

TEST(RecentFileList, APathWithALineBreakIsNotListedAndWritesNoLines)
{
    ScopedSettingsFile settings("[Options]\nFat Warning Percent=30\n");
    CRecentFileList list;
    list.Add("/d/a.dmy");
    // Written as it stands, this value would add a second [Options] section with 5 in place of 30.
    list.Add("/d/x.dmy\n[Options]\nFat Warning Percent=5");
    list.Add("/d/y.dmy\rFile2=/etc/passwd");
    EXPECT_EQ(list.GetPaths(), Paths{"/d/a.dmy"});
    list.Save();
    EXPECT_EQ(settings.Text(), "[Options]\nFat Warning Percent=30\n[Recent File List]\nFile1=/d/a.dmy\n");

    // Nor does the store write such a value for anyone else.
    WriteSettingString("Printer Font", "FaceName", "Arial\n[Options]\nFat Warning Percent=5");
    EXPECT_EQ(GetSettingInt("Options", "Fat Warning Percent", 0), 30);
    EXPECT_EQ(GetSettingString("Printer Font", "FaceName", "none"), "none");
}
