/*
 * Checks how the lines of a user's own food file become foods: first the two line parsers alone,
 * then the shared database that numbers the lines from 643 and answers lookups by food number. The
 * database tests write a file into a temporary folder, open it, change it on disk and call
 * BeginCommand, which is where an edit is taken in. One database object serves the whole process,
 * so the fixture closes it after each test.
 */
#include "fooddb/FoodTable.h"
#include "fooddb/NutrientMath.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "support/Fifo.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
using Values = std::array<std::int32_t, NUTRIENT_COUNT>;
}

// A field counts by its leading number, cut to 16 bits: 70000 becomes 70000 - 65536 = 4464, while
// 40000 would become -25536, and a negative value ends up as 0. A weight that is absent, negative
// or not a number falls back to 100. Empty fields are passed over, not read as 0, so in 10,,20 the
// 20 is the energy.
TEST(PersonalFoodLine, ValueRules)
{
    const struct
    {
        const char* line;
        const char* name;
        // In the order weight, energy, protein, carbohydrate, fat, saturated fat, cholesterol,
        // sodium.
        Values values;
        int group;
    } cases[] = {
        {"\"Oatmeal cookie, homemade [1 cookie]\",18,80,1,12,3,1,5,60,6",
         "Oatmeal cookie, homemade [1 cookie]",
         {18, 80, 1, 12, 3, 1, 5, 60},
         PYRAMID_BREAD},
        {"\"Only a name\"", "Only a name", {100, 0, 0, 0, 0, 0, 0, 0}, NO_PYRAMID_GROUP},
        {"\"X\",abc,5", "X", {100, 5, 0, 0, 0, 0, 0, 0}, NO_PYRAMID_GROUP},
        {"\"X\",-5,5", "X", {100, 5, 0, 0, 0, 0, 0, 0}, NO_PYRAMID_GROUP},
        {"\"X\",10,,20", "X", {10, 20, 0, 0, 0, 0, 0, 0}, NO_PYRAMID_GROUP},
        {"\"X\",70000,40000", "X", {4464, 0, 0, 0, 0, 0, 0, 0}, NO_PYRAMID_GROUP},
        {"\"X\", +12 g,\t7kcal,1,1,1,1,1,1,2", "X", {12, 7, 1, 1, 1, 1, 1, 1}, PYRAMID_MILK},
        {"\"X\",1,1,1,1,1,1,1,1,7", "X", {1, 1, 1, 1, 1, 1, 1, 1}, NO_PYRAMID_GROUP},
        {"\"X\",1,1,1,1,1,1,1,1,1,5", "X", {1, 1, 1, 1, 1, 1, 1, 1}, PYRAMID_FATS_SWEETS},
        // An empty name: the quotes are skipped and the rest of the line is the name.
        {"\"\",10,20", ",10,20", {100, 0, 0, 0, 0, 0, 0, 0}, NO_PYRAMID_GROUP},
        {"\"No closing quote,10", "No closing quote,10", {100, 0, 0, 0, 0, 0, 0, 0}, NO_PYRAMID_GROUP},
        {"", "", {100, 0, 0, 0, 0, 0, 0, 0}, NO_PYRAMID_GROUP},
    };
    for (const auto& c : cases)
    {
        // Name and values come from separate parsers that each take the whole line, so both must
        // agree on where the name ends: a comma inside the quotes must not start a value.
        EXPECT_EQ(ParsePersonalFoodName(c.line), c.name) << c.line;
        const PersonalFoodRecord record = ParsePersonalFoodValues(c.line);
        EXPECT_EQ(record.values, c.values) << c.line;
        EXPECT_EQ(record.nPyramidGroup, c.group) << c.line;
    }
}

class PersonalFoodDatabaseTest : public testing::Test
{
protected:
    // Runs before m_folder is destroyed, so the database is closed while its file still exists and
    // the next test starts without foods.
    void TearDown() override { GetPersonalFoodDatabase().Close(); }
    TemporaryFolder m_folder;
};

// A food's number is 643 plus its line position. That is why an empty line keeps a number:
// skipping it would shift the foods below it. A last line without a line end counts too.
TEST_F(PersonalFoodDatabaseTest, LinesAreFoodsFrom643)
{
    const std::string longName(500, 'L');
    OpenPersonalFoodDatabase(m_folder.Write("userfood.txt", "\"Apple pie, mine\",120,300\r\n\n\"" + longName +
                                                                "\",10\n\"Last\",5"));
    EXPECT_TRUE(PersonalFoodOpened());
    EXPECT_EQ(PersonalFoodCount(), 4);
    EXPECT_EQ(GetFoodText(643), "643;Apple pie, mine");
    EXPECT_EQ(GetFoodText(644), "644;"); // the empty line is a food with an empty name
    EXPECT_EQ(GetFoodText(645), "645;" + longName);
    EXPECT_EQ(PersonalFoodValues(645)->values[NUTRIENT_WEIGHT], 10);
    EXPECT_EQ(GetFoodText(646), "646;Last");
    // One past the last of the four lines, 643 + 4. The text carries 9999 instead of the number
    // asked for.
    EXPECT_EQ(GetFoodText(647), "9999;Food has been deleted from personal database!");
    EXPECT_EQ(GetPersonalFoodDatabase().AllNames(),
              (std::vector<std::string>{"Apple pie, mine", "", longName, "Last"}));
    EXPECT_EQ(GetPersonalFoodDatabase().CountListedFoods(), 4);
}

TEST_F(PersonalFoodDatabaseTest, MissingAndEmptyFiles)
{
    // The count is 0 for a missing file and for an empty one; PersonalFoodOpened is what tells
    // them apart.
    OpenPersonalFoodDatabase(m_folder.PathOf("userfood.txt"));
    EXPECT_FALSE(PersonalFoodOpened());
    EXPECT_EQ(PersonalFoodCount(), 0);

    OpenPersonalFoodDatabase(m_folder.Write("userfood.txt", ""));
    EXPECT_TRUE(PersonalFoodOpened());
    EXPECT_EQ(PersonalFoodCount(), 0);
    EXPECT_EQ(GetFoodText(643), "9999;Food has been deleted from personal database!");
}

TEST_F(PersonalFoodDatabaseTest, WhatIsNotARegularFileCountsAsNoFile)
{
    // Opening a FIFO for reading normally blocks until a writer comes, and /dev/zero has no end,
    // so reading either could hang. /dev/null reads like an empty file, which would open the
    // database, so the refusal must rest on the file type and not on the content.
    const std::string fifo = MakeFifo(m_folder.PathOf("pipe.txt"));
    EXPECT_TRUE(ReturnsWithoutWriter(fifo, [&] { OpenPersonalFoodDatabase(fifo); }));
    EXPECT_FALSE(PersonalFoodOpened());

    for (const char* pszPath : {"/dev/zero", "/dev/null"})
    {
        OpenPersonalFoodDatabase(pszPath);
        EXPECT_FALSE(PersonalFoodOpened()) << pszPath;
        EXPECT_EQ(PersonalFoodCount(), 0) << pszPath;
    }
}

TEST_F(PersonalFoodDatabaseTest, AFileEditedBetweenTwoCommandsIsSeenByTheSecondWithTheCountOfTheStart)
{
    CPersonalFoodDatabase& database = GetPersonalFoodDatabase();
    const std::string path = m_folder.Write("userfood.txt", "\"Soup\",250,90\n\"Bread\",30,80\n");
    OpenPersonalFoodDatabase(path);
    EXPECT_EQ(PersonalFoodName(644), "Bread");

    // The new content has another size, so it is seen even where time stamps are coarse. The
    // command that is running goes on with the foods it started with.
    m_folder.Write("userfood.txt", "\"Soup, thick\",250,150\n\"Rye bread\",30,70\n\"Cake\",80,300\n");
    EXPECT_EQ(GetFoodText(643), "643;Soup");
    database.BeginCommand();
    // The file has three lines now, but the count taken at opening is an upper bound, so Cake at
    // 645 cannot be reached.
    EXPECT_EQ(PersonalFoodCount(), 2);
    EXPECT_EQ(GetFoodText(643), "643;Soup, thick");
    EXPECT_EQ(PersonalFoodValues(643)->values[NUTRIENT_ENERGY], 150);
    EXPECT_EQ(GetFoodText(645), "9999;Food has been deleted from personal database!");
    EXPECT_EQ(database.CountListedFoods(), 2);

    // Shortened while the program runs: the count stays, but a line that is gone names no food.
    m_folder.Write("userfood.txt", "\"Soup\",250,90\n");
    database.BeginCommand();
    EXPECT_EQ(PersonalFoodCount(), 2);
    EXPECT_EQ(GetFoodText(644), "9999;Food has been deleted from personal database!");
    // A number without a line still computes: weight 1, the other nutrients 0, and one serving,
    // not the 30 passed in.
    EXPECT_EQ(ComputeEntryNutrients(644, 30), (NutrientVector{{1, 0, 0, 0, 0, 0, 0, 0}}));
    EXPECT_DOUBLE_EQ(ComputeServingCount(644, 30), 1.0);
    EXPECT_EQ(database.AllNames(), std::vector<std::string>{"Soup"});
    EXPECT_EQ(database.CountListedFoods(), 1);

    // A file that went away keeps the foods read last.
    std::filesystem::remove(path);
    database.BeginCommand();
    EXPECT_EQ(PersonalFoodName(643), "Soup");
}

TEST_F(PersonalFoodDatabaseTest, TheGenerationGrowsWhenTheFoodsChange)
{
    CPersonalFoodDatabase& database = GetPersonalFoodDatabase();
    const std::uint64_t nClosed = database.GetGeneration();
    const std::string path = m_folder.Write("userfood.txt", "\"Soup\",250,90\n");
    OpenPersonalFoodDatabase(path);
    const std::uint64_t nOpened = database.GetGeneration();
    EXPECT_GT(nOpened, nClosed);

    // Written again with the same bytes (new time stamps): still the same foods.
    m_folder.Write("userfood.txt", "\"Soup\",250,90\n");
    database.BeginCommand();
    EXPECT_EQ(database.GetGeneration(), nOpened);

    // This content is as long as the one before, so its size alone would not reveal the change.
    m_folder.Write("userfood.txt", "\"Soup\",250,95\n");
    EXPECT_EQ(database.GetGeneration(), nOpened); // not before the next command
    database.BeginCommand();
    const std::uint64_t nEdited = database.GetGeneration();
    EXPECT_GT(nEdited, nOpened);

    // Closing takes the foods away, so it counts as a change as well.
    database.Close();
    EXPECT_GT(database.GetGeneration(), nEdited);
}

// Food numbers end at 65535, which leaves room for 65535 - 643 + 1 = 64893 foods. The five lines
// beyond that are dropped, and the last name is Food 64892 because k starts at 0.
TEST_F(PersonalFoodDatabaseTest, LinesBeyondTheLastFoodIdAreNotCounted)
{
    std::string text;
    for (int k = 0; k < MAX_PERSONAL_FOOD_COUNT + 5; ++k)
        text += "\"Food " + std::to_string(k) + "\"\n";
    OpenPersonalFoodDatabase(m_folder.Write("userfood.txt", text));
    EXPECT_EQ(PersonalFoodCount(), MAX_PERSONAL_FOOD_COUNT);
    EXPECT_EQ(GetFoodText(65535), "65535;Food " + std::to_string(MAX_PERSONAL_FOOD_COUNT - 1));
    EXPECT_EQ(GetPersonalFoodDatabase().AllNames().size(), static_cast<std::size_t>(MAX_PERSONAL_FOOD_COUNT));
    EXPECT_EQ(GetPersonalFoodDatabase().CountListedFoods(), MAX_PERSONAL_FOOD_COUNT);
}
