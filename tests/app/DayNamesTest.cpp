/*
 * Checks the names days go by: numbered titles for new days, window and frame captions, and the
 * path rules for comparing, extending and completing file names. The functions work on their
 * arguments alone, except MakeFullPath, which also depends on the current folder.
 */
#include "app/DayPaths.h"
#include "app/DayTitles.h"

#include <gtest/gtest.h>

#include <filesystem>

TEST(DayTitles, NewDaysAreNumberedOncePerRun)
{
    CDayTitleCounter counter;
    EXPECT_EQ(counter.TakeNextTitle(), "DW1");
    EXPECT_EQ(counter.TakeNextTitle(), "DW2");
    EXPECT_EQ(counter.TakeNextTitle(), "DW3");
    // The count belongs to the counter object, so a new one starts again at 1.
    EXPECT_EQ(CDayTitleCounter().TakeNextTitle(), "DW1");
}

TEST(DayTitles, WindowTitlesAndFrameCaption)
{
    // The window's number is appended only when the day has more than one window.
    EXPECT_EQ(FormatDayWindowTitle("DW1", 1, 1), "DW1");
    EXPECT_EQ(FormatDayWindowTitle("DW1", 1, 2), "DW1:1");
    EXPECT_EQ(FormatDayWindowTitle("monday.dmy", 2, 2), "monday.dmy:2");
    EXPECT_EQ(FormatFrameCaption("Lipotrak Counter", "DW1"), "Lipotrak Counter - DW1");
    EXPECT_EQ(FormatFrameCaption("Lipotrak Counter", "DW1:2"), "Lipotrak Counter - DW1:2");
    EXPECT_EQ(FormatFrameCaption("Lipotrak Counter", ""), "Lipotrak Counter");
    EXPECT_EQ(MakeDayTitleFromPath("/home/ann/days/monday.dmy"), "monday.dmy");
}

TEST(DayPaths, SamePathIgnoresCaseOnly)
{
    EXPECT_TRUE(IsSameDayPath("/home/Ann/Monday.DMY", "/home/ann/monday.dmy"));
    EXPECT_FALSE(IsSameDayPath("/home/ann/monday.dmy", "/home/ann/monday.dmy2"));
    EXPECT_FALSE(IsSameDayPath("/home/ann/monday.dmy", "/home/ann/tuesday.dmy"));
    EXPECT_FALSE(IsSameDayPath("", "/home/ann/monday.dmy"));
}

TEST(DayPaths, DefaultExtensionOnlyForNamesWithout)
{
    EXPECT_EQ(AddDefaultDayExtension("monday"), "monday.dmy");
    EXPECT_EQ(AddDefaultDayExtension("/tmp/days/monday"), "/tmp/days/monday.dmy");
    // The dot in the folder name does not count as an extension.
    EXPECT_EQ(AddDefaultDayExtension("/tmp/my.days/monday"), "/tmp/my.days/monday.dmy");
    EXPECT_EQ(AddDefaultDayExtension("monday.dmy"), "monday.dmy");
    EXPECT_EQ(AddDefaultDayExtension("monday.txt"), "monday.txt");
}

TEST(DayPaths, FullPathIsAbsoluteAndNormal)
{
    const std::string current = std::filesystem::current_path().string();
    EXPECT_EQ(MakeFullPath("monday.dmy"), current + "/monday.dmy");
    // "a/.." cancels out and "." disappears; the test creates none of these folders.
    EXPECT_EQ(MakeFullPath("/tmp/a/../b/./monday.dmy"), "/tmp/b/monday.dmy");
}
