/*
 * Checks which toolbar arrangement and button size a screen height selects, and then compares the
 * two position tables entry by entry. They agree in positions 0 to 24, order the next six
 * differently and end in separators.
 */
#include "app/ToolbarLayout.h"
#include "gui/CommandIds.h"

#include <gtest/gtest.h>

#include <set>

TEST(ToolbarLayout, ScreenHeightChoosesLayoutAndButtonSize)
{
    struct Case
    {
        int nHeight;
        char chLayout;
        int nWidth, nHeightOfButton;
    };
    // The two limits differ by one pixel: layout B begins at 600, but the larger buttons begin at
    // 601. A height of exactly 600 therefore gets layout B with small buttons.
    for (const Case& c : {Case{480, 'A', 24, 22}, Case{599, 'A', 24, 22}, Case{600, 'B', 24, 22},
                          Case{601, 'B', 27, 26}, Case{1080, 'B', 27, 26}})
    {
        const ToolbarLayout layout = ChooseToolbarLayout(c.nHeight);
        EXPECT_EQ(layout.chName, c.chLayout) << c.nHeight;
        EXPECT_EQ(layout.nButtonWidth, c.nWidth) << c.nHeight;
        EXPECT_EQ(layout.nButtonHeight, c.nHeightOfButton) << c.nHeight;
    }
}

TEST(ToolbarLayout, LayoutsShareTheFirst25PositionsAndDifferAtTheEnd)
{
    // The references outlive the temporary ToolbarLayout, so pPositions must point to tables that
    // stay alive after it.
    const auto& a = *ChooseToolbarLayout(599).pPositions;
    const auto& b = *ChooseToolbarLayout(600).pPositions;
    for (int i = 0; i < 25; ++i)
    {
        EXPECT_EQ(a[i].nCommand, b[i].nCommand) << i;
        EXPECT_EQ(a[i].nImage, b[i].nImage) << i;
    }
    EXPECT_EQ(a[17].nCommand, ID_FOOD_PYRAMID);
    EXPECT_EQ(a[17].nImage, 30);
    EXPECT_EQ(a[18].nImage, 32);
    EXPECT_TRUE(a[3].IsSeparator());

    // Positions 25..30: command and image of each layout, 0 for a separator.
    const int tailA[][2] = {{ID_MOUSE_OPTION, 25}, {0, 0}, {ID_FAT_WARNING, 24}, {ID_CONTEXT_HELP, 26},
                            {ID_APP_ABOUT, 4},     {0, 0}};
    const int tailB[][2] = {{0, 0}, {ID_FAT_WARNING, 24}, {ID_MOUSE_OPTION, 25},
                            {0, 0}, {ID_APP_ABOUT, 4},    {ID_CONTEXT_HELP, 26}};
    for (int i = 0; i < 6; ++i)
    {
        EXPECT_EQ(a[25 + i].nCommand, tailA[i][0]) << "A " << 25 + i;
        EXPECT_EQ(b[25 + i].nCommand, tailB[i][0]) << "B " << 25 + i;
        // The image of a separator is not compared, since its 0 in the tail table is just a
        // filler.
        if (tailA[i][0] != 0)
        {
            EXPECT_EQ(a[25 + i].nImage, tailA[i][1]) << "A " << 25 + i;
        }
        if (tailB[i][0] != 0)
        {
            EXPECT_EQ(b[25 + i].nImage, tailB[i][1]) << "B " << 25 + i;
        }
    }
    for (int i = 31; i < TOOLBAR_POSITION_COUNT; ++i)
        EXPECT_TRUE(a[i].IsSeparator() && b[i].IsSeparator()) << i;

    // Each layout has 22 buttons, each command once, each image inside the strip.
    for (const auto* pLayout : {&a, &b})
    {
        std::set<int> commands;
        for (const ToolbarPosition& position : *pLayout)
        {
            if (position.IsSeparator())
                continue;
            // insert() reports false for a command already in the set, which exposes a duplicate
            // within one layout.
            EXPECT_TRUE(commands.insert(position.nCommand).second) << position.nCommand;
            EXPECT_LT(position.nImage, TOOLBAR_IMAGE_COUNT);
        }
        // The tail holds 4 buttons, so 18 of the shared 25 positions are buttons and 7 are
        // separators.
        EXPECT_EQ(commands.size(), 22u);
    }
}
