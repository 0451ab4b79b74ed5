#include "NutrientTableTestSupport.h"

#include "fooddb/PersonalFoodDatabase.h"
#include "fooddb/UsdaFoodTable.h"
#include "nutrients/FoodIngredients.h"
#include "nutrients/FoodNutrients.h"
#include "nutrients/PersonalFoodRecording.h"

#include <gtest/gtest.h>

namespace
{
constexpr FoodId kMilk = 0;
constexpr FoodId kArtichoke = 506;
constexpr FoodId kTypedCookie = BUILTIN_FOOD_COUNT;
constexpr FoodId kUsdaFood = BUILTIN_FOOD_COUNT + 1;
constexpr FoodId kRecipe = BUILTIN_FOOD_COUNT + 2;

const UsdaFood& FindUsdaFood(std::string_view ndb)
{
    static const CUsdaFoodTable table = []
    {
        CUsdaFoodTable loaded;
        loaded.Load(ReadFileBytes(USDA_TABLE_FILE));
        return loaded;
    }();
    for (int i = 0; i < table.Count(); ++i)
        if (table.At(i).ndb == ndb)
            return table.At(i);
    throw std::out_of_range(std::string(ndb));
}

// userfood.txt with a cookie typed by hand, to which the program adds its foods with their records.
class PersonalFoodRecordingTest : public testing::Test
{
protected:
    void SetUp() override { OpenPersonalFoodDatabase(m_folder.Write("userfood.txt", m_cookieLine + "\n")); }
    void TearDown() override { GetPersonalFoodDatabase().Close(); }

    // Adds the food as the dialogs do, with the record of its source.
    FoodId Add(const PersonalFood& food, const PersonalFoodSource& source)
    {
        const std::string& path = GetPersonalFoodDatabase().GetPath();
        const AppendResult result =
            AppendPersonalFood(path, food, false, MakeSourceRecord(path, food, source));
        EXPECT_EQ(result.fault, AppendFault::None);
        GetPersonalFoodDatabase().NoteAppendedFood(result.nLine);
        return static_cast<FoodId>(BUILTIN_FOOD_COUNT + result.nLine);
    }

    std::optional<NutrientProfile> ComputeProfile(FoodId id, std::uint16_t nAmount)
    {
        m_sources.Refresh(GetPersonalFoodSourcesPath(GetPersonalFoodDatabase().GetPath()));
        return CFoodNutrients(GetRepositoryNutrientTable(), m_sources).ComputeEntryProfile(id, nAmount);
    }

    void EditFoodFile(const std::string& from, const std::string& to)
    {
        const std::string path = GetPersonalFoodDatabase().GetPath();
        std::string text = ReadFileBytes(path);
        text.replace(text.find(from), from.size(), to);
        m_folder.Write("userfood.txt", text);
        GetPersonalFoodDatabase().BeginCommand();
    }

    std::string Records() const { return ReadFileBytes(m_folder.PathOf("userfood.sources")); }

    TemporaryFolder m_folder;
    const std::string m_cookieLine = "\"Oatmeal cookie [1 cookie]\",18,80,1,12,3,1,5,60,6";
    CPersonalFoodSources m_sources;
};

} // namespace

// A cup of USDA's 2 % milk (01079, "1 cup = 244 g") and a recipe of two servings made of built-in
// milk, an artichoke and half of that cup: each is known as its ingredients give it, until its line
// in userfood.txt is edited.
TEST_F(PersonalFoodRecordingTest, UsdaFoodsAndRecipesKnowTheirNutrientsUntilTheirLineIsEdited)
{
    const PersonalFood milk{"Milk, reduced fat [1 cup]", {{244, 122, 8, 12, 5, 3, 20, 115}, PYRAMID_MILK}};
    const PersonalFoodSource milkSource = MakeUsdaFoodSource(FindUsdaFood("01079"), {0, 100});
    EXPECT_EQ(milkSource, (PersonalFoodSource{PersonalFoodOrigin::Usda, 1, {{1079, 244}}}));
    ASSERT_EQ(Add(milk, milkSource), kUsdaFood);
    const NutrientProfile usdaCup =
        GetRepositoryNutrientTable().GetPer100Grams(*GetRepositoryNutrientTable().Find(1079)).Scaled(2.44);
    ExpectSameProfile(*ComputeProfile(kUsdaFood, 0), usdaCup);

    CMeal meal;
    meal.Append(kMilk, 244);
    meal.Append(kArtichoke, 120);
    meal.Append(kUsdaFood, 122);
    const auto ingredients = FindMealIngredients(meal, m_sources);
    ASSERT_TRUE(ingredients);
    EXPECT_EQ(*ingredients, (std::vector<FoodIngredient>{{1077, 244}, {11008, 120}, {1079, 122}}));
    const PersonalFood recipe{"Milk and artichoke [1 bowl]",
                              {{243, 161, 8, 18, 5, 3, 22, 129}, PYRAMID_MILK}};
    ASSERT_EQ(Add(recipe, {PersonalFoodOrigin::Recipe, 2, *ingredients}), kRecipe);
    NutrientProfile whole = *ComputeProfile(kMilk, 244);
    whole.AddPart(*ComputeProfile(kArtichoke, 120));
    whole.AddPart(usdaCup.Scaled(0.5));
    ExpectSameProfile(*ComputeProfile(kRecipe, 0), whole.Scaled(0.5));

    // The records beside the file, keyed by the lines as written.
    EXPECT_EQ(Records(), FormatPersonalFoodLine(milk) + "\tusda 1 01079:244\n" +
                             FormatPersonalFoodLine(recipe) + "\trecipe 2 01077:244 11008:120 01079:122\n");

    // A meal with the cookie typed by hand makes no record.
    meal.Append(kTypedCookie, 18);
    EXPECT_FALSE(FindMealIngredients(meal, m_sources));
    EXPECT_FALSE(ComputeProfile(kTypedCookie, 18));

    EditFoodFile("Milk, reduced fat [1 cup]\",244,122,", "Milk, reduced fat [1 cup]\",244,121,");
    EXPECT_FALSE(ComputeProfile(kUsdaFood, 0));
    ExpectSameProfile(*ComputeProfile(kRecipe, 0), whole.Scaled(0.5));
    EditFoodFile("Milk and artichoke", "Milk with artichoke");
    EXPECT_FALSE(ComputeProfile(kRecipe, 0));
}

TEST_F(PersonalFoodRecordingTest, TheRecordGoesOnlyWithTheFood)
{
    const PersonalFood milk{"Milk [1 cup]", {{244, 122, 8, 12, 5, 3, 20, 115}, PYRAMID_MILK}};
    const PersonalFoodSource source{PersonalFoodOrigin::Usda, 1, {{1079, 244}}};
    // A record file whose last line has no line end gets one before the new line.
    m_folder.Write("userfood.sources", "# kept as it is\r\nlast line");
    Add(milk, source);
    EXPECT_EQ(Records(),
              "# kept as it is\r\nlast line\r\n" + FormatPersonalFoodLine(milk) + "\tusda 1 01079:244\r\n");

    // A food that is not added leaves the records as they were.
    const std::string before = Records();
    const PersonalFood quoted{"Milk \"2 %\"", milk.record};
    const std::string& path = GetPersonalFoodDatabase().GetPath();
    EXPECT_EQ(AppendPersonalFood(path, quoted, false, MakeSourceRecord(path, quoted, source)).fault,
              AppendFault::InvalidFood);
    const std::string missing = m_folder.PathOf("elsewhere/userfood.txt");
    EXPECT_EQ(AppendPersonalFood(missing, milk, false, MakeSourceRecord(missing, milk, source)).fault,
              AppendFault::NoFile);
    EXPECT_EQ(Records(), before);
    EXPECT_FALSE(std::filesystem::exists(m_folder.PathOf("elsewhere/userfood.sources")));
}
