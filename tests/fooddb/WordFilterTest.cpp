#include "fooddb/WordFilter.h"
#include "fooddb/CFoldedTextList.h"

#include <gtest/gtest.h>

#include <algorithm>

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

TEST(WordFilter, FoldsCaseAsTheFoodSearchDoes)
{
    // A one-word query finds the same texts in the USDA filter as in the day view's name search.
    const std::vector<std::string_view> texts = {"CRÈME BRÛLÉE", "Łódź żurek",    "ΣΑΛΑΤΑ χωριάτικη",
                                                 "Борщ, ЁЖИК",   "Cheese, Swiss", "2×3 寿司"};
    const struct
    {
        const char* query;
        std::vector<int> found;
    } cases[] = {
        {"crème", {0}}, {"BRÛLÉE", {0}}, {"ŁÓDŹ", {1}},    {"ŻUREK", {1}}, {"σαλατα", {2}},
        {"ΧΩΡΙ", {2}},  {"БОРЩ", {3}},   {"ёжик", {3}},    {"SWISS", {4}}, {"×", {5}},
        {"寿司", {5}},  {"É", {0}},      {"e", {0, 1, 4}}, {"ä", {}},      {"Ж", {3}},
    };
    CWordFilter filter;
    filter.Assign(texts);
    CFoldedTextList names;
    for (const std::string_view text : texts)
        names.Append(text);
    for (const auto& c : cases)
    {
        std::vector<int> searched;
        names.ForEachMatch(*MakeFoodSearchPattern(c.query), [&](int nText) { searched.push_back(nText); });
        EXPECT_EQ(searched, c.found) << c.query;
        std::vector<int> filtered = filter.Filter(c.query);
        std::sort(filtered.begin(), filtered.end());
        EXPECT_EQ(filtered, c.found) << c.query;
    }
}
