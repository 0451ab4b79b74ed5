/*
 * Checks the names given to unsaved days and how window titles and the frame caption are put
 * together from them.
 */
#include "document/DayTitles.h"

#include <gtest/gtest.h>

TEST(DayTitles, NewDaysAreNumberedOncePerRun)
{
    CDayTitleCounter counter;
    EXPECT_EQ(counter.TakeNextTitle(), "DW1");
    EXPECT_EQ(counter.TakeNextTitle(), "DW2");
    EXPECT_EQ(counter.TakeNextTitle(), "DW3");
    // The number lives in the counter object, so a new counter starts again at 1.
    EXPECT_EQ(CDayTitleCounter().TakeNextTitle(), "DW1");
}

TEST(DayTitles, WindowTitlesAndFrameCaption)
{
    EXPECT_EQ(FormatDayWindowTitle("DW1", 1, 1), "DW1");
    // The window number is added only when the day has more than one window.
    EXPECT_EQ(FormatDayWindowTitle("DW1", 1, 2), "DW1:1");
    EXPECT_EQ(FormatDayWindowTitle("monday.dmy", 2, 2), "monday.dmy:2");
    EXPECT_EQ(FormatFrameCaption("Lipotrak Counter", "DW1"), "Lipotrak Counter - DW1");
    EXPECT_EQ(FormatFrameCaption("Lipotrak Counter", "DW1:2"), "Lipotrak Counter - DW1:2");
    EXPECT_EQ(FormatFrameCaption("Lipotrak Counter", ""), "Lipotrak Counter");
    EXPECT_EQ(MakeDayTitleFromPath("/home/ann/days/monday.dmy"), "monday.dmy");
}
