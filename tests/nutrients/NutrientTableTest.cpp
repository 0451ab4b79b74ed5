#include "NutrientTableTestSupport.h"

#include "fooddb/FoodTable.h"
#include "nutrients/FoodIngredients.h"
#include "nutrients/FoodNutrients.h"

#include <gtest/gtest.h>

namespace
{
// The table keeps amounts per 100 g to a ten-thousandth of their unit, which vitamin A's carotenoid
// shares (a twelfth, a 24th) are rounded to.
constexpr double kStoredPrecision = 0.5e-4;

void ExpectAmount(const NutrientProfile& profile, TrackedNutrient nutrient, double expected, double share,
                  const std::string& where)
{
    ASSERT_TRUE(profile.IsKnown(nutrient)) << where << " " << GetTrackedNutrientName(nutrient);
    EXPECT_NEAR(*profile.Get(nutrient), expected * share, kStoredPrecision * share + 1e-12)
        << where << " " << GetTrackedNutrientName(nutrient);
}

// The header and one line per food: fibre, retinol, the three carotenoids and vitamin D in IU,
// with every other column the table reads empty.
std::string MakeCsv(const std::vector<std::string>& rows)
{
    std::string header = "ndb,energy_kcal";
    for (const TrackedNutrientInfo& info : GetTrackedNutrients())
        if (info.nutrient != TRACKED_FIBRE && info.nutrient != TRACKED_VITAMIN_A &&
            info.nutrient != TRACKED_VITAMIN_D)
            header += "," + std::string(info.sr24Column);
    std::string csv = header + ",fiber_g,retinol_ug,beta_carotene_ug,alpha_carotene_ug,beta_cryptoxanthin_ug,"
                               "vitamin_d_iu\n";
    const std::string otherFields(TRACKED_NUTRIENT_COUNT - 3, ',');
    for (const std::string& row : rows)
    {
        const std::size_t energyEnd = row.find(',', row.find(',') + 1);
        csv += row.substr(0, energyEnd) + otherFields + row.substr(energyEnd) + "\n";
    }
    return csv;
}
} // namespace

// Five built-in foods, ten nutrients each: the values of the SR24 rows the foods were made from,
// copied here from the USDA table, per 100 g times the entry's grams / 100. Vitamin A is
// retinol + beta-carotene / 12 + (alpha-carotene + beta-cryptoxanthin) / 24 and vitamin D the IU / 40.
TEST(BuiltinFoodNutrients, AreTheUsdaRowTimesTheGrams)
{
    struct Sr24Row
    {
        FoodId id;
        int nNdb;
        double fibre, calcium, iron, potassium, zinc, vitaminC, folate, vitaminB12;
        double retinol, alphaCarotene, betaCarotene, betaCryptoxanthin, vitaminDUnits;
    };
    const Sr24Row rows[] = {
        {0, 1077, 0.0, 113.0, 0.03, 132.0, 0.37, 0.0, 5.0, 0.45, 45.0, 0.0, 7.0, 0.0, 51.0},
        {45, 1123, 0.0, 56.0, 1.75, 138.0, 1.29, 0.0, 47.0, 0.89, 160.0, 0.0, 0.0, 9.0, 82.0},
        {443, 9012, 2.0, 3.0, 0.33, 105.0, 0.05, 1.0, 0.0, 0.0, 0.0, 0.0, 7.0, 6.0, 0.0},
        {506, 11008, 8.6, 21.0, 0.61, 286.0, 0.4, 7.4, 89.0, 0.0, 0.0, 0.0, 8.0, 0.0, 0.0},
        {578, 1001, 0.0, 24.0, 0.02, 24.0, 0.09, 0.0, 3.0, 0.17, 671.0, 0.0, 158.0, 0.0, 60.0},
    };
    const CPersonalFoodSources noRecords;
    const CFoodNutrients foods(GetRepositoryNutrientTable(), noRecords);
    for (const Sr24Row& row : rows)
    {
        // 150 g, and one serving (amount 0).
        for (const std::uint16_t amount : {std::uint16_t{150}, std::uint16_t{0}})
        {
            const double grams = amount != 0 ? amount : GetFoodNutrientRecord(row.id)[NUTRIENT_WEIGHT];
            const double share = grams / 100;
            const std::string where = "food " + std::to_string(row.id) + ", " + std::to_string(amount) + " g";
            const auto ingredients = FindEntryIngredients(row.id, amount, noRecords);
            ASSERT_TRUE(ingredients) << where;
            EXPECT_EQ(*ingredients, (std::vector<FoodIngredient>{{row.nNdb, grams}})) << where;

            const std::optional<NutrientProfile> profile = foods.ComputeEntryProfile(row.id, amount);
            ASSERT_TRUE(profile) << where;
            ExpectAmount(*profile, TRACKED_FIBRE, row.fibre, share, where);
            ExpectAmount(*profile, TRACKED_CALCIUM, row.calcium, share, where);
            ExpectAmount(*profile, TRACKED_IRON, row.iron, share, where);
            ExpectAmount(*profile, TRACKED_POTASSIUM, row.potassium, share, where);
            ExpectAmount(*profile, TRACKED_ZINC, row.zinc, share, where);
            ExpectAmount(*profile, TRACKED_VITAMIN_C, row.vitaminC, share, where);
            ExpectAmount(*profile, TRACKED_FOLATE, row.folate, share, where);
            ExpectAmount(*profile, TRACKED_VITAMIN_B12, row.vitaminB12, share, where);
            ExpectAmount(*profile, TRACKED_VITAMIN_A,
                         row.retinol + row.betaCarotene / 12 +
                             (row.alphaCarotene + row.betaCryptoxanthin) / 24,
                         share, where);
            ExpectAmount(*profile, TRACKED_VITAMIN_D, row.vitaminDUnits / 40, share, where);
        }
    }
    // Milk's row gives no starch: not known, not 0.
    EXPECT_FALSE(foods.ComputeEntryProfile(0, 244)->IsKnown(TRACKED_STARCH));
}

TEST(NutrientTable, ConvertsVitaminsAAndDAndKeepsUnknownApartFromZero)
{
    CNutrientTable table;
    // fibre, retinol, beta-carotene, alpha-carotene, beta-cryptoxanthin, vitamin D (IU)
    ASSERT_TRUE(table.Load(MakeCsv({
        "00100,50,1.5,100,120,48,24,60",
        "00200,0,0,100,,48,24,",
        "00300,,,0,0,0,0,0",
    })));
    ASSERT_EQ(table.Count(), 3);

    const NutrientProfile all = table.GetPer100Grams(0);
    EXPECT_DOUBLE_EQ(*all.Get(TRACKED_VITAMIN_A), 100 + 120.0 / 12 + (48.0 + 24) / 24);
    EXPECT_DOUBLE_EQ(*all.Get(TRACKED_VITAMIN_D), 1.5);
    EXPECT_DOUBLE_EQ(*all.Get(TRACKED_FIBRE), 1.5);
    EXPECT_EQ(table.GetEnergyPer100Grams(0), 50);

    // Without the beta-carotene, vitamin A is not known; nor is vitamin D without its IU.
    const NutrientProfile partial = table.GetPer100Grams(1);
    EXPECT_FALSE(partial.IsKnown(TRACKED_VITAMIN_A));
    EXPECT_FALSE(partial.IsKnown(TRACKED_VITAMIN_D));
    EXPECT_EQ(partial.Get(TRACKED_FIBRE), 0.0);
    EXPECT_FALSE(partial.IsKnown(TRACKED_CALCIUM));
    EXPECT_EQ(table.GetEnergyPer100Grams(1), 0.0);

    const NutrientProfile zeros = table.GetPer100Grams(2);
    EXPECT_EQ(zeros.Get(TRACKED_VITAMIN_A), 0.0);
    EXPECT_EQ(zeros.Get(TRACKED_VITAMIN_D), 0.0);
    EXPECT_FALSE(zeros.IsKnown(TRACKED_FIBRE));
    EXPECT_FALSE(table.GetEnergyPer100Grams(2));

    EXPECT_EQ(table.Find(200), 1);
    EXPECT_FALSE(table.Find(250));
}

TEST(NutrientTable, RefusesAMalformedTableWhole)
{
    const std::string good = MakeCsv({"00100,50,1.5,100,120,48,24,60"});
    const struct
    {
        const char* what;
        std::string csv;
    } cases[] = {
        {"no fibre column", std::string(good).replace(good.find("fiber_g"), 7, "fibre_g")},
        {"a field too few", MakeCsv({"00100,50,1.5,100,120,48,24"})},
        {"not a number", MakeCsv({"00100,50,1.5,100,120,48,24,6O"})},
        {"a negative amount", MakeCsv({"00100,50,-1,100,120,48,24,60"})},
        {"an NDB number of four digits", MakeCsv({"0100,50,1.5,100,120,48,24,60"})},
        {"NDB numbers out of order", MakeCsv({"00200,50,1,1,1,1,1,1", "00100,50,1,1,1,1,1,1"})},
        {"NDB numbers twice", MakeCsv({"00100,50,1,1,1,1,1,1", "00100,50,1,1,1,1,1,1"})},
        {"an amount past the range", MakeCsv({"00100,50,300000,1,1,1,1,1"})},
        {"no header", ""},
    };
    for (const auto& c : cases)
    {
        CNutrientTable table;
        ASSERT_TRUE(table.Load(good)) << c.what;
        EXPECT_FALSE(table.Load(c.csv)) << c.what;
        EXPECT_EQ(table.Count(), 0) << c.what;
    }
}

// The repository's copy holds every USDA food, each tracked nutrient known for most of them.
TEST(NutrientTable, HoldsEveryUsdaFood)
{
    const CNutrientTable& table = GetRepositoryNutrientTable();
    ASSERT_EQ(table.Count(), 8858);
    EXPECT_EQ(table.GetNdb(0), 1001);
    EXPECT_EQ(table.GetNdb(table.Count() - 1), 93600);
    for (const TrackedNutrientInfo& info : GetTrackedNutrients())
    {
        int nKnown = 0;
        for (int i = 0; i < table.Count(); ++i)
            nKnown += table.GetPer100Grams(i, info.nutrient).has_value();
        EXPECT_GT(nKnown, 0) << info.key;
    }
}
