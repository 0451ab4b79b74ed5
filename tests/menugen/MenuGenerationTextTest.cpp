/*
 * Checks that the text shown during generation names the calorie level, or a random menu when the
 * level is 0 or not set.
 */
#include "menugen/MenuGenerationText.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

TEST(MenuGenerationText, NamesTheCalorieLevelOrARandomMenu)
{
    EXPECT_EQ(FormatMenuGenerationText(0), "Generating a random well-balanced menu...");
    EXPECT_EQ(FormatMenuGenerationText(1800), "Generating a 1800-calorie menu...");
    {
        // The inner block ends these settings before the next ones begin.
        ScopedSettingsFile settings;
        EXPECT_EQ(BuildMenuGenerationText(), "Generating a random well-balanced menu...");
    }
    ScopedSettingsFile settings("[Options]\nCulino calories=2200\n");
    EXPECT_EQ(BuildMenuGenerationText(), "Generating a 2200-calorie menu...");
}
