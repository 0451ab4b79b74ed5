/*
 * Checks that foods the program made from nutrient table rows get a nutrient profile through a
 * record kept beside the personal food file, while a food typed by hand gets none. The plain tests
 * format, parse and locate a record; the fixture tests write both files to a temporary folder,
 * open the global food database on one, refresh the sources from the other and ask CFoodNutrients
 * for profiles. A record belongs to a food through the full text of the food's line, so changing
 * either file makes a food known or unknown.
 */
#include "NutrientTableTestSupport.h"

#include "fooddb/PersonalFoodDatabase.h"
#include "nutrients/FoodIngredients.h"
#include "nutrients/FoodNutrients.h"

#include <gtest/gtest.h>

namespace
{
constexpr FoodId kMilk = 0;
constexpr FoodId kArtichoke = 506;
// Personal foods take the ids after the built-in ones in the order of their lines, so these must
// follow the order in which SetUp writes them.
constexpr FoodId kUsdaFood = BUILTIN_FOOD_COUNT;
constexpr FoodId kRecipe = BUILTIN_FOOD_COUNT + 1;
constexpr FoodId kTypedFood = BUILTIN_FOOD_COUNT + 2;

const std::string kUsdaLine = "\"Milk, reduced fat, 2% [1 cup]\",244,122,8,12,5,3,20,115,2";
// The first number is the weight of one serving: (244 + 120) / 2 = 182 g.
const std::string kRecipeLine = "\"Milk and artichoke [1 bowl]\",182,143,7,13,5,3,17,119,4";
const std::string kTypedLine = "\"Oatmeal cookie, homemade [1 cookie]\",18,80,1,12,3,1,5,60,6";

// userfood.txt with a food from USDA's row 01079, a meal of 244 g of milk and a medium artichoke
// made into two servings, and a food typed by hand; and the record of the first two beside it.
class PersonalFoodSourcesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        // The recipe's line ends in CR LF but its record holds no CR, so the line ending must stay
        // out of the match.
        m_path = m_folder.Write("userfood.txt", kUsdaLine + "\n" + kRecipeLine + "\r\n" + kTypedLine + "\n");
        m_folder.Write("userfood.sources", "# a comment\n" + kUsdaLine + "\tusda 1 01079:244\n" +
                                               kRecipeLine + "\trecipe 2 01077:244 11008:120\n");
        OpenPersonalFoodDatabase(m_path);
        m_sources.Refresh(GetPersonalFoodSourcesPath(m_path));
    }
    void TearDown() override { GetPersonalFoodDatabase().Close(); }

    // Replaces the first match of from, which must be in the file: otherwise find gives npos and
    // replace throws. The sources are not refreshed, so the records stay as they were.
    void EditLine(const std::string& from, const std::string& to)
    {
        std::string text = ReadFileBytes(m_path);
        text.replace(text.find(from), from.size(), to);
        m_folder.Write("userfood.txt", text);
        GetPersonalFoodDatabase().BeginCommand();
    }

    TemporaryFolder m_folder;
    std::string m_path;
    CPersonalFoodSources m_sources;
    // Declared after m_sources because it is initialised from it; later refreshes of m_sources
    // show through it.
    CFoodNutrients m_foods{GetRepositoryNutrientTable(), m_sources};
};

} // namespace

TEST(PersonalFoodSourceLine, ReadsBackWhatItWrites)
{
    const PersonalFoodSourceLine lines[] = {
        {kUsdaLine, {PersonalFoodOrigin::Usda, 1, {{1079, 244}}}},
        {kRecipeLine, {PersonalFoodOrigin::Recipe, 4, {{1077, 122.5}, {11008, 0.125}, {93600, 1e-5}}}},
    };
    for (const PersonalFoodSourceLine& line : lines)
    {
        const std::string text = FormatPersonalFoodSourceLine(line);
        const auto parsed = ParsePersonalFoodSourceLine(text);
        ASSERT_TRUE(parsed) << text;
        EXPECT_EQ(parsed->foodLine, line.foodLine);
        EXPECT_EQ(parsed->source, line.source) << text;
    }
    // Row numbers are padded to five digits, and the smallest weight is written with an exponent
    // that the loop has already read back.
    EXPECT_EQ(FormatPersonalFoodSourceLine(lines[1]),
              kRecipeLine + "\trecipe 4 01077:122.5 11008:0.125 93600:1e-05");
}

TEST(PersonalFoodSourceLine, RefusesWhatIsNoRecord)
{
    // Among the faults are a space in place of the tab, zero servings, an unpadded row number, a
    // doubled space and a leading comment sign.
    const char* lines[] = {
        "\"X\",1,2 usda 1 01079:244",   "\"X\",1,2\tusda 1",
        "\"X\",1,2\tusda 0 01079:244",  "\"X\",1,2\tusda 1 1079:244",
        "\"X\",1,2\tusda 1 01079:-244", "\"X\",1,2\tusda 1 01079:nan",
        "\"X\",1,2\tusda 1 01079",      "\"X\",1,2\tsoup 1 01079:244",
        "\"X\",1,2\tusda 1  01079:244", "# \"X\",1,2\tusda 1 01079:244",
    };
    for (const char* line : lines)
        EXPECT_FALSE(ParsePersonalFoodSourceLine(line)) << line;
}

TEST(PersonalFoodSourceLine, LivesBesideThePersonalFoodFile)
{
    EXPECT_EQ(GetPersonalFoodSourcesPath("/home/me/userfood.txt"), "/home/me/userfood.sources");
}

TEST_F(PersonalFoodSourcesTest, KnowTheFoodsTheProgramMade)
{
    // Half a serving of the USDA food: 122 g of its row.
    const int nRow = *GetRepositoryNutrientTable().Find(1079);
    ExpectSameProfile(*m_foods.ComputeEntryProfile(kUsdaFood, 122),
                      GetRepositoryNutrientTable().GetPer100Grams(nRow).Scaled(1.22));

    // One serving of the recipe is half of its two foods, as the built-in foods give them.
    NutrientProfile meal = *m_foods.ComputeEntryProfile(kMilk, 244);
    meal.AddPart(*m_foods.ComputeEntryProfile(kArtichoke, 120));
    ExpectSameProfile(*m_foods.ComputeEntryProfile(kRecipe, 0), meal.Scaled(0.5));
    // Amount 0 above means one serving; 364 g is both servings of 182 g, hence the whole meal.
    ExpectSameProfile(*m_foods.ComputeEntryProfile(kRecipe, 364), meal);
    // 91 g is a quarter of the 364 g meal: 61 g of milk and 30 g of artichoke.
    EXPECT_EQ(*FindEntryIngredients(kRecipe, 91, m_sources),
              (std::vector<FoodIngredient>{{1077, 244 * 0.25}, {11008, 120 * 0.25}}));

    EXPECT_FALSE(m_foods.ComputeEntryProfile(kTypedFood, 18));
    // An id past the file's foods.
    EXPECT_FALSE(m_foods.ComputeEntryProfile(kTypedFood + 1, 18));
}

TEST_F(PersonalFoodSourcesTest, ForgetAFoodWhoseLineWasEdited)
{
    // The record still says 122, so the edited line no longer matches it; the recipe's own record
    // is untouched.
    EditLine(",244,122,", ",244,123,");
    EXPECT_FALSE(m_foods.ComputeEntryProfile(kUsdaFood, 244));
    EXPECT_TRUE(m_foods.ComputeEntryProfile(kRecipe, 0));

    EditLine("Milk and artichoke", "Milk and artichokes");
    EXPECT_FALSE(m_foods.ComputeEntryProfile(kRecipe, 0));

    // Put back as it was, the line is known again.
    EditLine(",244,123,", ",244,122,");
    EXPECT_TRUE(m_foods.ComputeEntryProfile(kUsdaFood, 244));
}

TEST_F(PersonalFoodSourcesTest, ReadTheRecordsAgainWhenTheyChange)
{
    m_folder.Write("userfood.sources", kTypedLine + "\tusda 1 01077:18\n");
    m_sources.Refresh(GetPersonalFoodSourcesPath(m_path));
    EXPECT_FALSE(m_foods.ComputeEntryProfile(kUsdaFood, 244));
    EXPECT_TRUE(m_foods.ComputeEntryProfile(kTypedFood, 18));

    // A missing record file must empty the records, not leave the last ones in force.
    std::filesystem::remove(GetPersonalFoodSourcesPath(m_path));
    m_sources.Refresh(GetPersonalFoodSourcesPath(m_path));
    EXPECT_FALSE(m_foods.ComputeEntryProfile(kTypedFood, 18));
}
