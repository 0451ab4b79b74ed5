/*
 * Checks the built-in foods in two ways: through the lookup functions that take a food id, and by
 * giving small tab-separated texts to the parser directly. The lookups share the process-wide
 * personal food database with the other tests, so the first test closes it before asking for ids
 * beyond the built-in ones. The parser tests need no such state; they cover reading a whole text
 * at once as well as a reader that examines a row when its food is requested.
 */
#include "fooddb/FoodTable.h"
#include "fooddb/FoodAssetParser.h"
#include "fooddb/PersonalFoodDatabase.h"

#include <gtest/gtest.h>

TEST(FoodTable, TextsOfBuiltinAndUnknownFoods)
{
    // Ids from 643 up belong to personal foods, so a database left open by an earlier test in the
    // same process could give 643 a text of its own.
    GetPersonalFoodDatabase().Close();
    EXPECT_EQ(GetFoodText(0), "0;Milk [1 cup]");
    EXPECT_EQ(GetFoodText(173), "173;Cheeseburger, 1/4 lb meat, plain, on bun [1]");
    EXPECT_EQ(GetFoodText(642), "642;Wine, table, dry [1 wine glass]");
    EXPECT_EQ(GetFoodText(643), "9999;Food has been deleted from personal database!");
    EXPECT_EQ(GetFoodText(65535), "9999;Food has been deleted from personal database!");
}

// The asset's rows are checked as their foods are looked up: every one of them reads.
TEST(FoodTable, EveryBuiltinFoodReads)
{
    for (FoodId id = 0; id < BUILTIN_FOOD_COUNT; ++id)
    {
        EXPECT_EQ(GetFoodIdFromText(GetFoodText(id)), id);
        EXPECT_GT(GetFoodNutrientRecord(id)[NUTRIENT_WEIGHT], 0) << id;
    }
}

TEST(FoodTable, IdIsReadBackFromText)
{
    EXPECT_EQ(GetFoodIdFromText(GetFoodText(642)), 642);
    // The number before the first ';', read with leading blanks and a sign, cut to 16 bits.
    const struct
    {
        const char* text;
        FoodId id;
    } cases[] = {
        {"9999;Food has been deleted from personal database!", 9999},
        {"65535;Last", 65535},
        {" \t+700;Spaced", 700},
        {"-1;Negative", 65535},
        {"65579;Wrapped", 43},
        {"4294967339;Wrapped twice", 43},
    };
    // 65579 is 65536 + 43 and 4294967339 is 2^32 + 43, so both keep 43 in their low 16 bits, and
    // -1 keeps 65535. Digits beyond 32 bits must neither stop the read nor clamp the result.
    for (const auto& c : cases)
        EXPECT_EQ(GetFoodIdFromText(c.text), c.id) << c.text;
}

// A row ends in three menu portions (195, 195 and 244 for milk, as in ReadsARow), one for each of
// levels 0 to 2. Level 3 has no column and shares the last one. An id past the built-in foods
// gives 0.
TEST(FoodTable, MenuPortionReadsLevelThreeAsTwo)
{
    EXPECT_EQ(GetMenuPortion(0, 0), 195);
    EXPECT_EQ(GetMenuPortion(0, 2), 244);
    EXPECT_EQ(GetMenuPortion(0, 3), 244);
    EXPECT_EQ(GetMenuPortion(700, 0), 0);
}

TEST(FoodTable, GroupsAreContiguousAndCoverEveryFood)
{
    // next is the id at which the coming group has to start, so the equality rules out gaps and
    // overlaps together.
    int next = 0;
    for (const FoodGroupRange& range : GetFoodGroupRanges())
    {
        EXPECT_EQ(range.first, next);
        EXPECT_GT(range.count, 0);
        next = range.first + range.count;
    }
    EXPECT_EQ(next, BUILTIN_FOOD_COUNT);
    EXPECT_EQ(GetFoodGroupNameId(29), 735);
}

TEST(FoodAssetParser, ReadsARow)
{
    // A row has 21 columns: id, group, name, serving text, eight nutrients and nine portions. An
    // id without a row is no error; its entry keeps an empty name.
    const BuiltinFoodTable table =
        ParseFoodAsset("# comment\n0\t0\tMilk\t1 "
                       "cup\t244\t614\t329\t466\t334\t208\t136\t49\t0\t244\t0\t0\t0\t0\t195\t195\t244\n");
    EXPECT_EQ(table[0].name, "Milk");
    EXPECT_EQ(table[0].serving, "1 cup");
    EXPECT_EQ(table[0].nutrients, (FoodNutrientRecord{244, 614, 329, 466, 334, 208, 136, 49}));
    EXPECT_EQ(table[0].portions, (FoodPortionRecord{0, 244, 0, 0, 0, 0, 195, 195, 244}));
    EXPECT_TRUE(table[1].name.empty());
}

TEST(FoodAssetParser, RefusesMalformedRows)
{
    // The id is left off so that a case can put its own in front: 643 is one past the last food,
    // and 19 does not belong to the group 0 named in the row.
    const std::string good =
        "\t0\tMilk\t1 cup\t244\t614\t329\t466\t334\t208\t136\t49\t0\t244\t0\t0\t0\t0\t195\t195\t244";
    const struct
    {
        const char* what;
        std::string row;
    } cases[] = {
        {"too few columns", "0\t0\tMilk\t1 cup\t244"},
        {"id beyond the table", "643" + good},
        {"food outside its group", "19" + good},
        {"value above 10000",
         "0\t0\tMilk\t1 cup\t244\t10001\t329\t466\t334\t208\t136\t49\t0\t244\t0\t0\t0\t0\t195\t195\t244"},
        {"zero serving weight",
         "0\t0\tMilk\t1 cup\t0\t614\t329\t466\t334\t208\t136\t49\t0\t244\t0\t0\t0\t0\t195\t195\t244"},
        {"zero menu portion",
         "0\t0\tMilk\t1 cup\t244\t614\t329\t466\t334\t208\t136\t49\t0\t244\t0\t0\t0\t0\t0\t195\t244"},
        {"not a number",
         "0\t0\tMilk\t1 cup\t24x\t614\t329\t466\t334\t208\t136\t49\t0\t244\t0\t0\t0\t0\t195\t195\t244"},
        {"empty name",
         "0\t0\t\t1 cup\t244\t614\t329\t466\t334\t208\t136\t49\t0\t244\t0\t0\t0\t0\t195\t195\t244"},
        {"text too long",
         "0\t0\t" + std::string(90, 'M') +
             "\t1 cup\t244\t614\t329\t466\t334\t208\t136\t49\t0\t244\t0\t0\t0\t0\t195\t195\t244"},
        {"ids out of order", "1" + good + "\n0" + good},
    };
    for (const auto& c : cases)
        EXPECT_THROW(ParseFoodAsset(c.row), FoodAssetError) << c.what;
}

TEST(FoodAssetParser, ReadsARowWhenItsFoodIsAskedFor)
{
    // Searching from position 1 skips the leading tab, so the substr in the second row drops
    // "\t244" and keeps the other 16 values behind the 0 put in its place.
    const std::string values = "\t244\t614\t329\t466\t334\t208\t136\t49\t0\t244\t0\t0\t0\t0\t195\t195\t244\n";
    // The second row has no serving weight; only asking for its food finds that out.
    const std::string text = "# comment\n0\t0\tMilk\t1 cup" + values + "1\t0\tCream\t1 tbsp\t0" +
                             values.substr(values.find('\t', 1));
    CFoodAssetReader reader(text);
    EXPECT_EQ(reader.GetFood(0).name, "Milk");
    EXPECT_EQ(reader.GetFood(2).group, -1);
    try
    {
        reader.GetFood(1);
        ADD_FAILURE() << "a row without serving weight was read";
    }
    catch (const FoodAssetError& error)
    {
        EXPECT_STREQ(error.what(), "food asset line 3: serving weight 0");
    }
}
