/*
 * Covers the way from the USDA SR24 table to a personal food: loading the table, showing and
 * searching it, scaling a food to a chosen measure, composing its name and suggesting a pyramid
 * group. The last test divides a recipe's totals into servings. Values per 100 g are integers in
 * ten-thousandths of their unit, so rounding is decided exactly and does not depend on binary
 * floating point. Most lookups go through one shared table that is loaded on first use and then
 * left unchanged.
 */
#include "common/DecimalText.h"
#include "common/TextLines.h"
#include "fooddb/PersonalFoodWriter.h"
#include "fooddb/RecipeFood.h"
#include "fooddb/UsdaPersonalFood.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

namespace
{
// The static local is loaded by the first caller and serves the whole run. If loading fails, the
// failure is recorded in that caller's test, the table is empty, and FindFood throws in the tests
// that need a food.
const CUsdaFoodTable& GetTable()
{
    static const CUsdaFoodTable table = []
    {
        CUsdaFoodTable loaded;
        EXPECT_TRUE(loaded.Load(ReadFileBytes(USDA_TABLE_FILE)));
        return loaded;
    }();
    return table;
}

// Compares the number as text, so its leading zero counts. The exception for an unknown number
// makes GoogleTest fail the running test, and the returned reference stays good because the table
// is static.
const UsdaFood& FindFood(std::string_view ndb)
{
    for (int i = 0; i < GetTable().Count(); ++i)
        if (GetTable().At(i).ndb == ndb)
            return GetTable().At(i);
    throw std::runtime_error("no NDB " + std::string(ndb));
}

// Gives -2 when no measure has this name, so a caller has to check the result before using it as
// an index.
int FindMeasure(const UsdaFood& food, std::string_view name)
{
    for (std::size_t i = 0; i < food.measures.size(); ++i)
        if (food.measures[i].name == name)
            return static_cast<int>(i);
    return -2;
}

constexpr std::string_view kTwoPercentMilk = "01079";
} // namespace

TEST(UsdaFoodTable, TheAssetHoldsEverySr24Food)
{
    ASSERT_EQ(GetTable().Count(), 8858);
    const UsdaFood& milk = FindFood(kTwoPercentMilk);
    EXPECT_EQ(milk.description, "Milk, reduced fat, fluid, 2% milkfat, with added vitamin A and vitamin D");
    // The order is energy, protein, carbohydrate, total fat, saturated fat, cholesterol, sodium:
    // 500000 is 50 kcal and 19800 is 1.98 g of fat. There is no weight, so positions are one lower
    // than in a NutrientVector.
    EXPECT_EQ(milk.per100g, (std::array<std::int64_t, 7>{500000, 33000, 48000, 19800, 12570, 80000, 470000}));
    ASSERT_EQ(milk.measures.size(), 3u);
    EXPECT_EQ(FormatUsdaMeasure(milk, 0), "1 cup = 244 g");
    EXPECT_EQ(FormatUsdaMeasure(milk, 1), "1 fl oz = 30.5 g");
    EXPECT_EQ(FormatUsdaMeasure(milk, USDA_HUNDRED_GRAMS), "100 g");
    // USDA reports no sodium for this shortening; a measure name holding "; " stays one measure.
    EXPECT_EQ(FindFood("04680").per100g[6], USDA_VALUE_MISSING);
    EXPECT_EQ(FindFood("04680").per100g[5], 0);
}

TEST(UsdaFoodTable, Per100gValuesAreShownRoundedHalfUpExactly)
{
    const struct
    {
        // A tenth is 1,000 of these units, so 500 is the half that rounds up: 499 shows as 0.0,
        // 600 as 0.1, and 8,849,999 as 885.0 with the carry running through.
        std::int64_t value;
        const char* text;
    } cases[] = {
        {8'500, "0.9"}, // butter's protein, 0.85 g: binary floating point showed 0.8
        {11'500, "1.2"},      {24'500, "2.5"},      {600, "0.1"},
        {499, "0.0"},         {0, "0.0"},           {513'680, "51.4"},
        {7'170'000, "717.0"}, {8'849'999, "885.0"}, {USDA_VALUE_MISSING, "NA"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatUsdaPer100g(c.value), c.text) << c.value;

    // Each value the table of foods shows (energy, protein, carbohydrate, fat) is USDA's decimal
    // text rounded to tenths.
    constexpr std::size_t kShownValues = 4;
    const std::string csv = ReadFileBytes(USDA_TABLE_FILE);
    const std::vector<std::string_view> lines = SplitLines(csv);
    ASSERT_EQ(lines.size(), static_cast<std::size_t>(GetTable().Count()) + 1);
    int nShown = 0;
    int nWrong = 0;
    for (std::size_t i = 1; i < lines.size(); ++i)
    {
        const Sr24Row row = std::get<Sr24Row>(ParseSr24Line(lines[i]));
        const UsdaFood& food = GetTable().At(static_cast<int>(i - 1));
        ASSERT_EQ(food.ndb, row.ndb);
        for (std::size_t n = 0; n < kShownValues; ++n)
        {
            if (row.nutrients[n].empty())
                continue;
            // This rounds from USDA's text straight to tenths, while the table goes by way of
            // ten-thousandths. The two agree as long as that intermediate step does not change a
            // rounding.
            const std::int64_t tenths = *ScaleDecimalText(row.nutrients[n], 1);
            ++nShown;
            nWrong += FormatUsdaPer100g(food.per100g[n]) !=
                      std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
        }
    }
    // 8,858 foods with four values make 35,432, and seven of them are empty. Pinning the count
    // shows that the loop did not skip values unnoticed.
    EXPECT_EQ(nShown, 35'425);
    EXPECT_EQ(nWrong, 0);
}

TEST(UsdaFoodTable, MalformedTextIsRefusedWhole)
{
    const std::string header = std::string(SR24_CSV_HEADER) + "\r\n";
    const std::string good =
        "09003,\"Apples, raw, with skin\",52.0,0.26,13.81,0.17,0.028,0.0,1.0,1.0 cup = 125.0 g\r\n";
    CUsdaFoodTable table;
    EXPECT_TRUE(table.Load(header + good));
    EXPECT_EQ(table.Count(), 1);
    for (const std::string& bad : {good, header + good + "09004,\"Apples\",52.0\r\n",
                                   header + "9003,\"Apples\",52.0,0.26,13.81,0.17,0.028,0.0,1.0,\r\n",
                                   header + "09003,\"Apples\",5x,0.26,13.81,0.17,0.028,0.0,1.0,\r\n"})
    {
        // A failed load does not keep the earlier content: the first bad text, a row without the
        // header, removes the apple loaded above. In the second text one short row discards the
        // valid row before it as well.
        EXPECT_FALSE(table.Load(bad)) << bad;
        EXPECT_EQ(table.Count(), 0);
    }
}

TEST(UsdaFoodTable, ReducedFatMilkRanksAFluidTwoPercentMilkFirst)
{
    // The queries differ in word order, case, commas and blanks, none of which may change the
    // first hit.
    for (const char* query : {"milk reduced fat", "FAT, reduced  Milk"})
    {
        const std::vector<int> found = GetTable().Filter(query);
        ASSERT_FALSE(found.empty());
        EXPECT_EQ(GetTable().At(found.front()).ndb, kTwoPercentMilk) << query;
        std::vector<std::string> ranked;
        for (const int index : found)
            ranked.push_back(GetTable().At(index).ndb);
        const auto dry =
            std::find(ranked.begin(), ranked.end(), "01093"); // "Milk, dry, nonfat, calcium reduced"
        const auto fluid = std::find(ranked.begin(), ranked.end(), "01174"); // another fluid 2% milk
        ASSERT_NE(dry, ranked.end());
        // fluid needs no check of its own: if it were missing it would equal end(), which is not
        // before dry, and the comparison would fail.
        EXPECT_LT(fluid, dry);
    }
    EXPECT_EQ(GetTable().Filter("").size(), 8858u);
}

TEST(UsdaPersonalFood, ACupOfTwoPercentMilk)
{
    const UsdaFood& milk = FindFood(kTwoPercentMilk);
    // The SR24 values times 2.44, rounded: 122 kcal, 8.052 g, 11.712 g, 4.8312 g, 3.067 g, 19.52 mg, 114.68
    // mg.
    EXPECT_EQ(ComputeUsdaServing(milk, {0, 100}), (NutrientVector{{244, 122, 8, 12, 5, 3, 20, 115}}));
    // Scaling comes before rounding: two cups hold 23.424 g of carbohydrate, hence 23, where
    // doubling the rounded 12 would give 24.
    EXPECT_EQ(ComputeUsdaServing(milk, {0, 200}), (NutrientVector{{488, 244, 16, 23, 10, 6, 39, 229}}));
    EXPECT_EQ(MakeUsdaFoodName(milk, {0, 100}),
              "Milk, reduced fat, fluid, 2% milkfat, with added vitamin A and vitamin D [1 cup]");
    EXPECT_EQ(MakeUsdaFoodName(milk, {0, 250}),
              "Milk, reduced fat, fluid, 2% milkfat, with added vitamin A and vitamin D [2.5 x 1 cup]");
    EXPECT_EQ(MakeUsdaFoodName(milk, {USDA_HUNDRED_GRAMS, 150}),
              "Milk, reduced fat, fluid, 2% milkfat, with added vitamin A and vitamin D [150 g]");
    EXPECT_EQ(SuggestPyramidGroup(milk), PYRAMID_MILK);
}

TEST(UsdaPersonalFood, AmountsRoundHalvesUpAndKeepNotAvailable)
{
    const UsdaFood& shortening = FindFood("04680"); // 884 kcal, 99.96 g fat, no sodium per 100 g
    const int tablespoon = FindMeasure(shortening, "tablespoon (1 NLEA serving)");
    ASSERT_GE(tablespoon, 0);
    // 12 g: 106.08 kcal, 11.9952 g fat, 2.75112 g saturated fat.
    EXPECT_EQ(ComputeUsdaServing(shortening, {tablespoon, 100}),
              (NutrientVector{{12, 106, 0, 0, 12, 3, 0, -1}}));
    const UsdaFood& apple = FindFood("09003"); // 52 kcal per 100 g
    EXPECT_EQ((*ComputeUsdaServing(apple, {USDA_HUNDRED_GRAMS, 1}))[NUTRIENT_ENERGY], 1) << "0.52 kcal";
    EXPECT_EQ((*ComputeUsdaServing(apple, {USDA_HUNDRED_GRAMS, 1}))[NUTRIENT_WEIGHT], 1);
    EXPECT_EQ((*ComputeUsdaServing(apple, {USDA_HUNDRED_GRAMS, 50}))[NUTRIENT_ENERGY], 26);
    // Exact halves round up, whatever binary floating point would make of them: 1 g of milk has
    // 0.5 kcal, 3 g 1.5 kcal; 25 g hold 0.495 g fat.
    const UsdaFood& milk = FindFood(kTwoPercentMilk);
    EXPECT_EQ((*ComputeUsdaServing(milk, {USDA_HUNDRED_GRAMS, 1}))[NUTRIENT_ENERGY], 1);
    EXPECT_EQ((*ComputeUsdaServing(milk, {USDA_HUNDRED_GRAMS, 3}))[NUTRIENT_ENERGY], 2);
    // Rounding has to happen once: 0.495 g is 0, but going through tenths first would make it 0.5
    // and then 1.
    EXPECT_EQ((*ComputeUsdaServing(milk, {USDA_HUNDRED_GRAMS, 25}))[NUTRIENT_TOTAL_FAT], 0);

    EXPECT_TRUE(ComputeUsdaServing(apple, {USDA_HUNDRED_GRAMS, 32767}));
    EXPECT_FALSE(ComputeUsdaServing(apple, {USDA_HUNDRED_GRAMS, 32768})) << "32768 g";
    // A serving may be computed although one of its nutrients is too large for a personal food.
    // Here just the weight was within 32767, and the limit on sodium takes effect when the record
    // is made.
    const NutrientVector salty = *ComputeUsdaServing(FindFood("02047"), {USDA_HUNDRED_GRAMS, 100});
    EXPECT_FALSE(MakePersonalFoodRecord(salty, NO_PYRAMID_GROUP)) << "100 g of salt hold 38758 mg sodium";
}

TEST(UsdaPersonalFood, ValuesUsdaDoesNotGiveAreNamedAndAFoodWithoutEnergyIsRefused)
{
    const struct
    {
        std::string_view ndb;
        bool bEnergyKnown;
        const char* note;
    } cases[] = {
        {"23999", false,
         "USDA gives no energy for this food, so it cannot be a personal food: please choose another."},
        {"04680", true, "Not given by USDA, stored as 0: Sodium."},
        {"46168", true,
         "Not given by USDA, stored as 0: Protein, Total Fat, Saturated Fat, Cholesterol, Sodium."},
        {kTwoPercentMilk, true, ""},
    };
    for (const auto& c : cases)
    {
        const UsdaFood& food = FindFood(c.ndb);
        // Energy is the one value whose absence rules a food out. Other unknown values become 0,
        // and the note names them so that the 0 is not taken for a measurement; an empty note
        // means that nothing is missing.
        EXPECT_EQ(IsUsdaEnergyKnown(food), c.bEnergyKnown) << c.ndb;
        EXPECT_EQ(DescribeUnknownNutrients(food), c.note) << c.ndb;
    }
    // These are positions in a NutrientVector, which starts with the weight, and not positions in
    // per100g.
    EXPECT_EQ(ListUnknownNutrients(FindFood("14014")),
              (std::vector<int>{NUTRIENT_TOTAL_FAT, NUTRIENT_SATURATED_FAT, NUTRIENT_CHOLESTEROL}));
}

TEST(UsdaPersonalFood, LongNamesLoseTheirLastDetailsFirst)
{
    const UsdaFood& coffee = FindFood("14232");
    const std::string name = MakeUsdaFoodName(coffee, {0, 100});
    EXPECT_EQ(
        name,
        "KRAFT, GENERAL FOODS INTERNATIONAL COFFEES Sugar Free Fat Free Low Calorie French Vanilla Cafe "
        "Flavored Instant Coffee [1 NLEA Serving]");
    // The limit counts the serving in brackets too. The description gives way, because the name
    // would be of no use without the serving its values belong to.
    EXPECT_LE(name.size(), MAX_PERSONAL_FOOD_NAME_LENGTH);

    // Inch marks become two single quotes, and every description with every measure makes a name a
    // line can hold.
    const UsdaFood& butter = FindFood("01001");
    // A double quote would end the name in the file's line, so CheckPersonalFood refuses it; the
    // inch marks have to be replaced before that check.
    EXPECT_EQ(MakeUsdaFoodName(butter, {FindMeasure(butter, "pat (1\" sq, 1/3\" high)"), 100}),
              "Butter, salted [1 pat (1'' sq, 1/3'' high)]");
    for (int i = 0; i < GetTable().Count(); ++i)
    {
        const UsdaFood& food = GetTable().At(i);
        for (int m = USDA_HUNDRED_GRAMS; m < static_cast<int>(food.measures.size()); ++m)
        {
            // An amount of 125 hundredths adds a multiplier like the "2.5 x" above, which makes
            // the serving text longer than a plain measure would.
            PersonalFood personal{MakeUsdaFoodName(food, {m, 125}), {}};
            ASSERT_TRUE(CheckPersonalFood(personal).IsValid()) << personal.name;
        }
    }
}

TEST(UsdaPersonalFood, PyramidGroupFromTheUsdaFoodGroup)
{
    const struct
    {
        const char* ndb;
        // The first two digits of the number do not settle the group: 01079, 01123 and 01001 go to
        // three different ones. A food may also fit none, as the last two cases of this kind show.
        int group;
    } cases[] = {
        {"01079", PYRAMID_MILK},        {"01123", PYRAMID_MEAT},      {"01001", PYRAMID_FATS_SWEETS},
        {"09003", PYRAMID_FRUIT},       {"11090", PYRAMID_VEGETABLE}, {"20081", PYRAMID_BREAD},
        {"04680", PYRAMID_FATS_SWEETS}, {"06001", NO_PYRAMID_GROUP},  {"02047", NO_PYRAMID_GROUP},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SuggestPyramidGroup(FindFood(c.ndb)), c.group) << c.ndb;
}

TEST(RecipeFood, OneServingIsTheTotalsDividedRounded)
{
    const NutrientVector totals{{488, 297, 17, 23, 17, 11, 67, -1}};
    EXPECT_EQ(DivideIntoServings(totals, 1), totals);
    // Halves round up: 297 / 2 = 148.5 becomes 149 and 17 / 2 = 8.5 becomes 9. The -1 is passed on
    // undivided, so an unknown amount stays unknown.
    EXPECT_EQ(DivideIntoServings(totals, 2), (NutrientVector{{244, 149, 9, 12, 9, 6, 34, -1}}));
    EXPECT_EQ(DivideIntoServings(totals, 3), (NutrientVector{{163, 99, 6, 8, 6, 4, 22, -1}}));

    PyramidServings servings;
    // Servings start at 0, and with no group above 0 there is no main group. Afterwards a later
    // group has to be strictly larger to take the lead, so meat at the same 1.7 does not displace
    // milk.
    EXPECT_EQ(FindMainPyramidGroup(servings), NO_PYRAMID_GROUP);
    servings[PYRAMID_MILK] = 1.7f;
    servings[PYRAMID_BREAD] = 1.0f;
    EXPECT_EQ(FindMainPyramidGroup(servings), PYRAMID_MILK);
    servings[PYRAMID_MEAT] = 1.7f;
    EXPECT_EQ(FindMainPyramidGroup(servings), PYRAMID_MILK) << "the first of equal ones";
    servings[PYRAMID_BREAD] = 2.0f;
    EXPECT_EQ(FindMainPyramidGroup(servings), PYRAMID_BREAD);
}
