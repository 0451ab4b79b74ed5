#include "fooddb/WordFilter.h"

#include <gtest/gtest.h>

namespace
{
std::vector<std::string_view> FilterTexts(const std::vector<std::string_view>& texts, std::string_view query)
{
    CWordFilter filter;
    filter.Assign(texts);
    std::vector<std::string_view> found;
    for (const int index : filter.Filter(query))
        found.push_back(texts[static_cast<std::size_t>(index)]);
    return found;
}
} // namespace

TEST(WordFilter, EveryWordMustOccurInAnyOrderAndCase)
{
    const std::vector<std::string_view> texts = {"Milk, whole", "Cheese, CHEDDAR", "Buttermilk, fluid",
                                                 "Chocolate milk drink", "Bread, wheat"};
    EXPECT_EQ(FilterTexts(texts, "MILK"),
              (std::vector<std::string_view>{"Milk, whole", "Chocolate milk drink", "Buttermilk, fluid"}));
    EXPECT_EQ(FilterTexts(texts, "drink milk"), std::vector<std::string_view>{"Chocolate milk drink"});
    EXPECT_EQ(FilterTexts(texts, "cheddar, cheese"), std::vector<std::string_view>{"Cheese, CHEDDAR"});
    EXPECT_EQ(FilterTexts(texts, "milk bread"), std::vector<std::string_view>{});
    EXPECT_EQ(FilterTexts(texts, " , "), texts) << "no words: everything in order";
}

TEST(WordFilter, WholeWordsOutrankWordStartsOutrankInsides)
{
    // Each pair of neighbours differs in one rule only.
    const std::vector<std::string_view> ranked = {
        "Fat, beef tallow",             // whole word at the start of the text
        "Beef, fat trimmed",            // whole word, earlier
        "Beef, lean, fat trimmed",      // whole word, later
        "Beef, lean, visible fat only", // whole word, as late but a longer text
        "Beef, fatty cuts",             // start of a word
        "Beef, nonfat broth",           // inside a word
    };
    const std::vector<std::string_view> shuffled = {ranked[5], ranked[3], ranked[0],
                                                    ranked[4], ranked[2], ranked[1]};
    EXPECT_EQ(FilterTexts(shuffled, "fat"), ranked);
    // Equal texts keep their order.
    EXPECT_EQ(FilterTexts({"Tea", "Tea"}, "tea").size(), 2u);
}
