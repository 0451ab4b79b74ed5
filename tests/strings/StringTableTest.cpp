/*
 * Checks how the text of a string table is parsed, and that the program's own table answers
 * lookups by number.
 */
#include "strings/StringTable.h"
#include "strings/StringTableParser.h"

#include <gtest/gtest.h>

TEST(StringTableParser, ReadsIdsAndEscapes)
{
    // The comment line and the blank line give no entry, while the blank after "1 unit" belongs to
    // the text.
    const auto strings =
        ParseStringTable("# names\n700\tBREAKFAST\n\n20050\t1 unit \n61729\t%1\\nCannot\\tfind\\\\\n");
    EXPECT_EQ(strings.at(700), "BREAKFAST");
    EXPECT_EQ(strings.at(20050), "1 unit ");
    EXPECT_EQ(strings.at(61729), "%1\nCannot\tfind\\");
}

TEST(StringTableParser, RefusesMalformedLines)
{
    // In turn: no tab after the number, a number that is none, 700 given twice, an unknown escape.
    for (const char* text :
         {"700 BREAKFAST\n", "x\tBREAKFAST\n", "700\tA\n700\tB\n", "700\tbad \\q escape\n"})
        EXPECT_THROW(ParseStringTable(text), StringTableError) << text;
}

TEST(StringTable, LooksUpTheProgramTexts)
{
    EXPECT_EQ(LoadString(705), "SNACK - Evening");
    EXPECT_EQ(LoadString(20046), "9999;Food has been deleted from personal database!");
    EXPECT_EQ(FormatString(61732, {"/tmp/a.dmy"}),
              "Unable to write to /tmp/a.dmy, it is read-only or opened by someone else.");
    EXPECT_FALSE(HasString(2000)); // food texts come from the food table
    EXPECT_EQ(LoadString(1), "");
}
