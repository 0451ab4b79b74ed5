#include "fooddb/FoodSearch.h"
#include "fooddb/CFoldedTextList.h"
#include "fooddb/CFoodNameIndex.h"
#include "fooddb/FoodTable.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
std::vector<int> MatchesOf(const CFoldedTextList& texts, std::string_view searchText)
{
    std::vector<int> matches;
    texts.ForEachMatch(*MakeFoodSearchPattern(searchText), [&](int nText) { matches.push_back(nText); });
    return matches;
}

std::vector<FoodId> SearchIndex(const CFoodNameIndex& index, std::string_view searchText)
{
    std::vector<FoodId> hits;
    index.Search(*MakeFoodSearchPattern(searchText), [&](FoodId id) { hits.push_back(id); });
    return hits;
}
} // namespace

TEST(FoodSearch, PatternFromTheSearchText)
{
    EXPECT_EQ(MakeFoodSearchPattern(""), std::nullopt);
    EXPECT_EQ(MakeFoodSearchPattern("!"), std::nullopt);
    EXPECT_EQ(MakeFoodSearchPattern("MiLk"), (FoodSearchPattern{"milk", false}));
    EXPECT_EQ(MakeFoodSearchPattern("!Milk"), (FoodSearchPattern{"milk", true}));
    // Only the first "!" negates.
    EXPECT_EQ(MakeFoodSearchPattern("!!"), (FoodSearchPattern{"!", true}));
    EXPECT_EQ(MakeFoodSearchPattern(" !a"), (FoodSearchPattern{" !a", false}));
}

TEST(FoodSearch, WhatAFoodTextIsTestedBy)
{
    // The id and its ";" never take part; the global search leaves the serving out as well.
    EXPECT_EQ(GetBuiltinFoodSearchText("0;Milk [1 cup]"), "  Milk ");
    EXPECT_EQ(GetListedFoodSearchText("0;Milk [1 cup]"), "  Milk [1 cup]");
    EXPECT_EQ(GetListedFoodSearchText("643;Soup [1 cup]"), "    Soup [1 cup]");
    EXPECT_EQ(GetListedFoodSearchText("9999;Food has been deleted from personal database!"),
              "     Food has been deleted from personal database!");

    const FoodSearchPattern cup = *MakeFoodSearchPattern("CUP");
    EXPECT_TRUE(MatchesListedFood(cup, "0;Milk [1 cup]"));
    EXPECT_FALSE(MatchesListedFood(*MakeFoodSearchPattern("!cup"), "0;Milk [1 cup]"));
    EXPECT_FALSE(MatchesListedFood(*MakeFoodSearchPattern("0"), "0;Milk [1 cup]"));
    EXPECT_FALSE(MatchesListedFood(*MakeFoodSearchPattern(";"), "0;Milk [1 cup]"));
}

TEST(FoldedTextList, AMatchIsWithinOneText)
{
    CFoldedTextList texts;
    for (const char* text : {"Ba", "", "Nana", "ab", "A", "xBaNa"})
        texts.Append(text);
    ASSERT_EQ(texts.Count(), 6);
    // "ba" + "" + "nana" side by side hold "anan", which no text holds; "na" occurs twice in text 2.
    EXPECT_EQ(MatchesOf(texts, "anan"), std::vector<int>{});
    EXPECT_EQ(MatchesOf(texts, "na"), (std::vector<int>{2, 5}));
    EXPECT_EQ(MatchesOf(texts, "aa"), std::vector<int>{});
    EXPECT_EQ(MatchesOf(texts, "ab"), (std::vector<int>{3}));
    EXPECT_EQ(MatchesOf(texts, "a"), (std::vector<int>{0, 2, 3, 4, 5}));
    // Negated: every other text, the empty one too, in order.
    EXPECT_EQ(MatchesOf(texts, "!a"), (std::vector<int>{1}));
    EXPECT_EQ(MatchesOf(texts, "!na"), (std::vector<int>{0, 1, 3, 4}));
    EXPECT_EQ(MatchesOf(texts, "!q"), (std::vector<int>{0, 1, 2, 3, 4, 5}));

    // After an occurrence that runs into the next text, one starting inside it still counts.
    CFoldedTextList overlapping;
    overlapping.Append("a");
    overlapping.Append("aa");
    EXPECT_EQ(MatchesOf(overlapping, "aa"), (std::vector<int>{1}));

    texts.Clear();
    EXPECT_EQ(texts.Count(), 0);
    EXPECT_EQ(MatchesOf(texts, "!a"), std::vector<int>{});
}

class FoodNameIndexTest : public testing::Test
{
protected:
    void TearDown() override { GetPersonalFoodDatabase().Close(); }
    TemporaryFolder m_folder;
};

TEST_F(FoodNameIndexTest, BuiltinFoodsThenPersonalFoodsByName)
{
    OpenPersonalFoodDatabase(
        m_folder.Write("userfood.txt", "\"Soy milk [1 cup]\",240,100\n\n\"Oat drink, 1 cup\",240,120\n"));
    CFoodNameIndex index;
    index.Refresh(GetPersonalFoodDatabase());

    const std::vector<FoodId> milk = SearchIndex(index, "MILK");
    ASSERT_FALSE(milk.empty());
    EXPECT_EQ(milk.front(), 0); // 0;Milk [1 cup]
    EXPECT_EQ(milk.back(), 643);
    EXPECT_TRUE(std::is_sorted(milk.begin(), milk.end()));

    // The personal foods' names hold their servings, so "cup" finds them, but no built-in food by
    // its serving alone.
    const std::vector<FoodId> cup = SearchIndex(index, "cup");
    EXPECT_EQ(std::count(cup.begin(), cup.end(), 0), 0);
    EXPECT_EQ(std::vector<FoodId>(cup.end() - 2, cup.end()), (std::vector<FoodId>{643, 645}));

    // The empty line is a food without "milk" in its name.
    const std::vector<FoodId> notMilk = SearchIndex(index, "!milk");
    EXPECT_EQ(milk.size() + notMilk.size(), BUILTIN_FOOD_COUNT + 3u);
    EXPECT_EQ(std::vector<FoodId>(notMilk.end() - 2, notMilk.end()), (std::vector<FoodId>{644, 645}));
}

TEST_F(FoodNameIndexTest, FollowsThePersonalFoodFile)
{
    CPersonalFoodDatabase& database = GetPersonalFoodDatabase();
    const std::string path =
        m_folder.Write("userfood.txt", "\"Grandma's soup\",250,150\n\"Rye bread\",30,70\n");
    OpenPersonalFoodDatabase(path);
    CFoodNameIndex index;
    index.Refresh(database);
    EXPECT_EQ(SearchIndex(index, "GRANDMA"), (std::vector<FoodId>{643}));

    // An edit shows from the next command on; a line past the count names no food and is not found.
    m_folder.Write("userfood.txt",
                   "\"Pea soup\",250,150\n\"Grandma's stew\",300,200\n\"Grandma's cake\",80,300\n");
    index.Refresh(database);
    EXPECT_EQ(SearchIndex(index, "GRANDMA"), (std::vector<FoodId>{643}));
    database.BeginCommand();
    index.Refresh(database);
    EXPECT_EQ(SearchIndex(index, "GRANDMA"), (std::vector<FoodId>{644}));

    database.Close();
    index.Refresh(database);
    EXPECT_EQ(SearchIndex(index, "GRANDMA"), std::vector<FoodId>{});
}
