/*
 * Pins down the layout arithmetic, the choice of button images and the order of the food groups
 * without creating a window. Window size and font metrics go in as plain numbers, and rectangles
 * come out as left, top, right and bottom, so each expected value can be worked out by hand. The
 * last test ties the minimum size to the same geometry and to the analysis pane's layout, so a
 * change to either can move it.
 */
#include "analysis/AnalysisLayout.h"
#include "view/ButtonImages.h"
#include "view/ViewGeometry.h"
#include "view/ViewState.h"

#include <gtest/gtest.h>

TEST(ViewGeometry, ControlsOfAWindow)
{
    // L = 16, so h = 8; buttons 9 x 7 = 63 wide; lists (512 - 24 - 63) = 425 wide.
    const ViewGeometry g = ComputeViewGeometry({1024, 700}, {16, 7, 32, 32, false});
    // The right half repeats the left one, shifted by half the window: 8 + 512 = 520 and 433 + 512
    // = 945.
    EXPECT_EQ(g.mealList, (PixelRect{8, 8, 433, 144}));
    EXPECT_EQ(g.groupList, (PixelRect{520, 8, 945, 512}));
    EXPECT_EQ(g.searchField, (PixelRect{520, 8, 945, 32}));
    // yTop = 16 + 24 = 40, yBot = 700 - 160 - 16 - 4 = 520.
    EXPECT_EQ(g.mealEntryList, (PixelRect{8, 40, 433, 520}));
    EXPECT_EQ(g.foodList, (PixelRect{520, 40, 945, 520}));
    // The column starts h after the list, 433 + 8 = 441, and ends h before the middle, 504 + 8 =
    // 512. "Delete" hangs from the top of the lists and "Amt. OK" stands on their bottom; the
    // amount field ends h above the latter, 488 - 8 = 480.
    EXPECT_EQ(g.deleteButton, (PixelRect{441, 40, 504, 72}));
    EXPECT_EQ(g.okButton, (PixelRect{441, 488, 504, 520}));
    EXPECT_EQ(g.amountField, (PixelRect{441, 456, 504, 480}));
    EXPECT_EQ(g.eatButton, (PixelRect{953, 456, 1016, 488}));
    EXPECT_EQ(g.normalOrderButton, (PixelPoint{953, 8}));
    EXPECT_EQ(g.reverseOrderButton, (PixelPoint{985, 8}));
    // The sort buttons start where "I Eat" ends, at 488, and the second is one button width of 32
    // further right.
    EXPECT_EQ(g.sortAscendingButton, (PixelPoint{953, 488}));
    EXPECT_EQ(g.sortDescendingButton, (PixelPoint{985, 488}));
    EXPECT_EQ(g.nAnalysisTop, 528);
    // A small screen moves the sort buttons down by a third of half a line.
    EXPECT_EQ(ComputeViewGeometry({1024, 700}, {16, 7, 32, 32, true}).sortAscendingButton,
              (PixelPoint{953, 490}));
}

TEST(ButtonImages, ChosenByStateAndScreenHeight)
{
    // The sort images change at a screen height of 600, the order images below at 480, so each
    // pair of calls tests both sides of its limit.
    EXPECT_EQ(GetSortAscendingImage(false, 599), 140);
    EXPECT_EQ(GetSortAscendingImage(false, 600), 142);
    EXPECT_EQ(GetSortAscendingImage(true, 599), 145);
    EXPECT_EQ(GetSortAscendingImage(true, 768), 146);
    EXPECT_EQ(GetSortDescendingImage(false, 599), 141);
    EXPECT_EQ(GetSortDescendingImage(false, 600), 143);
    EXPECT_EQ(GetSortDescendingImage(true, 599), 144);
    EXPECT_EQ(GetSortDescendingImage(true, 600), 147);
    EXPECT_EQ(GetNormalOrderImage(true, 480), 156);
    EXPECT_EQ(GetNormalOrderImage(true, 479), 159);
    EXPECT_EQ(GetNormalOrderImage(false, 480), 155);
    EXPECT_EQ(GetNormalOrderImage(false, 479), 160);
    EXPECT_EQ(GetReverseOrderImage(false, 480), 153);
    EXPECT_EQ(GetReverseOrderImage(false, 479), 157);
    EXPECT_EQ(GetReverseOrderImage(true, 480), 154);
    EXPECT_EQ(GetReverseOrderImage(true, 479), 158);
    const ButtonImageSpec& order = GetButtonImageSpec(156);
    // Width and height are checked in one number: 29 x 100 + 23 = 2923.
    EXPECT_EQ(order.nWidth * 100 + order.nHeight, 2923);
    EXPECT_EQ(order.mark, MARK_UPPER_RIGHT);
    EXPECT_EQ(GetButtonImageSpec(160).nHeight, 21);
    EXPECT_EQ(GetButtonImageSpec(144).mark, MARK_LOWER_LEFT);
    EXPECT_TRUE(GetButtonImageSpec(140).bStriped);
    EXPECT_FALSE(GetButtonImageSpec(146).bStriped);
    EXPECT_EQ(GetButtonImageSpec(142).nWidth, 30);
}

TEST(ViewState, GroupOrder)
{
    // Reversed, position p shows group 29 - p. The flag is global, so it is set before each check
    // and left at the normal order.
    g_bNormalGroupOrder = false;
    EXPECT_EQ(GetGroupAtListPosition(0), 29);
    EXPECT_EQ(GetGroupAtListPosition(29), 0);
    g_bNormalGroupOrder = true;
    EXPECT_EQ(GetGroupAtListPosition(3), 3);
}

TEST(ViewGeometry, MinimumSizeIsTheSmallestThatHoldsEverything)
{
    // At the minimum the buttons between the lists stand half a line apart and the pane's cells are
    // 8 characters wide, which leaves the lists at least 16; one pixel less in either direction
    // breaks one of them.
    const auto fits = [](const PixelSize& size, const ViewMetrics& metrics)
    {
        const ViewGeometry g = ComputeViewGeometry(size, metrics);
        const AnalysisLayout pane =
            ComputeAnalysisLayout({0, 0, size.nWidth, size.nHeight}, metrics.nLineHeight);
        const int h = metrics.nLineHeight / 2;
        return g.amountField.top - g.deleteButton.bottom >= h &&
               g.mealEntryList.Width() >= 16 * metrics.nAverageCharWidth &&
               pane.valueCells[0][VALUE_DAY].Width() >= 8 * metrics.nAverageCharWidth &&
               g.eatButton.right <= size.nWidth;
    };
    // The odd line heights cover the rounding of half a line: 17 / 2 is 8 and 21 / 2 is 10.
    for (const ViewMetrics& metrics : {ViewMetrics{16, 7, 32, 32, false}, ViewMetrics{17, 7, 32, 32, false},
                                       ViewMetrics{21, 9, 48, 48, false}, ViewMetrics{16, 12, 32, 32, true}})
    {
        // For the first metrics the height is 40 above the lists, 180 below them and 104 between:
        // 32 + 8 + 24 + 8 + 32 for the two buttons, the amount field and the gaps. One pixel less
        // shrinks the upper gap to 7, below h = 8.
        const PixelSize minimum = ComputeMinimumViewSize(metrics);
        EXPECT_TRUE(fits(minimum, metrics)) << metrics.nLineHeight << "/" << metrics.nAverageCharWidth;
        EXPECT_FALSE(fits({minimum.nWidth - 1, minimum.nHeight}, metrics)) << metrics.nLineHeight;
        EXPECT_FALSE(fits({minimum.nWidth, minimum.nHeight - 1}, metrics)) << metrics.nLineHeight;
    }
    // With L = 16 and 7-pixel characters the pane needs the most room: 6 x (56 + 16) + 56.
    EXPECT_EQ(ComputeMinimumViewSize({16, 7, 32, 32, false}), (PixelSize{488, 40 + 104 + 180}));
}
