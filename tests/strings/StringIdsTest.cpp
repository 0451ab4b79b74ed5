/*
 * Looks up every text that the code reaches by arithmetic or by a command's number, where a
 * missing entry would not stop the build. One test walks each series from its first id, the other
 * walks the menus and toolbars.
 */
#include "strings/StringIds.h"
#include "app/FrameMenus.h"
#include "app/ToolbarLayout.h"
#include "calculators/CaloricEquivalence.h"
#include "document/CTallyDoc.h"
#include "fooddb/FoodId.h"
#include "nutrients/TrackedNutrients.h"
#include "strings/StringTable.h"

#include <gtest/gtest.h>

// The named ids are in the string table by construction (the build names them from it). These are
// the ids the code reaches otherwise: from the first of a series, and by a command's number.

TEST(StringIds, EverySeriesHasATextForEachItem)
{
    struct Series
    {
        const char* pszName;
        // Item i has the id nFirst + i, so the ids of a series must be consecutive and in the
        // order of its items.
        int nFirst;
        int nCount;
    };
    const Series series[] = {
        {"meal names", IDS_MEAL_NAME, MEAL_COUNT},
        {"food group names", IDS_FOOD_GROUP_NAME, FOOD_GROUP_COUNT},
        {"pyramid group names", IDS_PYRAMID_GROUP_NAME, PYRAMID_GROUP_COUNT},
        {"nutrient names", IDS_NUTRIENT_NAME, NUTRIENT_COUNT},
        {"medium nutrient names", IDS_NUTRIENT_MEDIUM_NAME, NUTRIENT_COUNT},
        {"short nutrient names", IDS_NUTRIENT_SHORT_NAME, NUTRIENT_COUNT},
        {"nutrient unit words", IDS_NUTRIENT_UNIT_WORD, NUTRIENT_COUNT},
        {"nutrient unit symbols", IDS_NUTRIENT_UNIT_SYMBOL, NUTRIENT_COUNT},
        {"tracked nutrient groups", IDS_NUTRIENT_GROUP_NAME, NUTRIENT_GROUP_COUNT},
        {"activities", IDS_FIRST_ACTIVITY, ACTIVITY_COUNT},
    };
    // The counts come from the code's own constants, so raising one without adding its text fails
    // here.
    for (const Series& s : series)
        for (int i = 0; i < s.nCount; ++i)
            EXPECT_TRUE(HasString(s.nFirst + i)) << s.pszName << " " << i;
}

TEST(StringIds, EveryCommandOfTheMenusAndToolbarsHasAStatusPrompt)
{
    for (const auto menus : {GetNoDayMenus(), GetDayMenus()})
        for (const MenuSpec& menu : menus)
            for (const MenuItemSpec& item : menu.items)
                if (item.nCommand > MENU_SEPARATOR)
                {
                    // A command's number is also the id of its prompt. Items not above
                    // MENU_SEPARATOR are skipped, as they need none.
                    EXPECT_TRUE(HasString(item.nCommand)) << item.pszText;
                }
    for (const int nScreenHeight : {480, 600})
        for (const ToolbarPosition& position : *ChooseToolbarLayout(nScreenHeight).pPositions)
            if (!position.IsSeparator())
            {
                // Buttons are reported by number. The two screen heights are the inputs from which
                // ChooseToolbarLayout picks its layout.
                EXPECT_TRUE(HasString(position.nCommand)) << position.nCommand;
            }
}
