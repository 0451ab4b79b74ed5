#include "NutrientTableTestSupport.h"

#include "fooddb/PersonalFoodDatabase.h"
#include "nutrients/FoodRanking.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// Foods with their energy and iron per 100 g; empty where USDA gives none.
CNutrientTable MakeIronTable(const std::vector<std::pair<std::string, std::string>>& foods)
{
    std::string header = "ndb,energy_kcal";
    for (const TrackedNutrientInfo& info : GetTrackedNutrients())
        header += "," + std::string(info.sr24Column);
    std::string csv = header + ",beta_carotene_ug,alpha_carotene_ug,beta_cryptoxanthin_ug\n";
    int nNdb = 10000;
    for (const auto& [energy, iron] : foods)
    {
        csv += std::to_string(++nNdb) + "," + energy;
        for (const TrackedNutrientInfo& info : GetTrackedNutrients())
            csv += "," + (info.nutrient == TRACKED_IRON ? iron : "");
        csv += ",,,\n";
    }
    CNutrientTable table;
    EXPECT_TRUE(table.Load(csv));
    return table;
}
} // namespace

TEST(FoodRanking, RanksPer100GramsAndPer100Kilocalories)
{
    const CNutrientTable table = MakeIronTable({
        {"400", "8"},  // 0: 8 mg per 100 g, 2 per 100 kcal
        {"50", "2"},   // 1: 2 mg, 4 per 100 kcal
        {"", "5"},     // 2: energy not known
        {"0", "1"},    // 3: no energy
        {"200", ""},   // 4: iron not known
        {"100", "2"},  // 5: 2 mg, 2 per 100 kcal
        {"25", "0.5"}, // 6: 0.5 mg, 2 per 100 kcal
    });
    ASSERT_EQ(table.Count(), 7);
    EXPECT_EQ(RankUsdaFoods(table, TRACKED_IRON, RankingBasis::Per100Grams),
              (std::vector<RankedFood>{{0, 8}, {2, 5}, {1, 2}, {5, 2}, {3, 1}, {6, 0.5}}));
    EXPECT_EQ(RankUsdaFoods(table, TRACKED_IRON, RankingBasis::Per100Kilocalories),
              (std::vector<RankedFood>{{1, 4}, {0, 2}, {5, 2}, {6, 2}}));
    EXPECT_TRUE(RankUsdaFoods(table, TRACKED_ZINC, RankingBasis::Per100Grams).empty());
}

namespace
{
// userfood.txt with a food made from 244 g of USDA's 2% milk (01079: 120 mg calcium per 100 g) and
// one typed by hand, with the record of the first beside it.
class AllFoodsRankingTest : public testing::Test
{
protected:
    void SetUp() override
    {
        const std::string path = m_folder.Write("userfood.txt", kUsdaLine + "\n" + kTypedLine + "\n");
        m_folder.Write("userfood.sources", kUsdaLine + "\tusda 1 01079:244\n");
        OpenPersonalFoodDatabase(path);
        m_sources.Refresh(GetPersonalFoodSourcesPath(path));
    }
    void TearDown() override { GetPersonalFoodDatabase().Close(); }

    std::vector<RichFood> Rank(RankingBasis basis) const
    {
        return RankAllFoods(m_foods, GetRepositoryNutrientTable(), 2, TRACKED_CALCIUM, basis);
    }

    static constexpr FoodId kUsdaMilk = BUILTIN_FOOD_COUNT;
    static constexpr FoodId kTypedFood = BUILTIN_FOOD_COUNT + 1;
    // 122 kcal in 244 g: 50 kcal per 100 g.
    const std::string kUsdaLine = "\"Milk, reduced fat, 2% [1 cup]\",244,122,8,12,5,3,20,115,2";
    const std::string kTypedLine = "\"Oatmeal cookie, homemade [1 cookie]\",18,80,1,12,3,1,5,60,6";

    TemporaryFolder m_folder;
    CPersonalFoodSources m_sources;
    CFoodNutrients m_foods{GetRepositoryNutrientTable(), m_sources};
};
} // namespace

// The built-in foods, the personal foods whose nutrients are known and every USDA food in one list,
// richest first, a personal food by its own energy; the USDA foods keep their own ranking's order.
TEST_F(AllFoodsRankingTest, RanksEveryKindOfFoodTogether)
{
    for (const auto& [basis, milkAmount] :
         {std::pair{RankingBasis::Per100Grams, 120.0}, std::pair{RankingBasis::Per100Kilocalories, 240.0}})
    {
        const std::vector<RichFood> ranked = Rank(basis);
        EXPECT_TRUE(std::ranges::is_sorted(ranked, std::greater{}, &RichFood::dAmount));

        std::vector<RankedFood> usda;
        int nBuiltin = 0;
        for (const RichFood& food : ranked)
        {
            if (food.origin == RichFoodOrigin::Usda)
                usda.push_back({food.nKey, food.dAmount});
            nBuiltin += food.origin == RichFoodOrigin::Builtin ? 1 : 0;
        }
        EXPECT_EQ(usda, RankUsdaFoods(GetRepositoryNutrientTable(), TRACKED_CALCIUM, basis));
        EXPECT_GT(nBuiltin, 500);

        const auto personal = std::ranges::find(ranked, RichFoodOrigin::Personal, &RichFood::origin);
        ASSERT_NE(personal, ranked.end());
        EXPECT_EQ(*personal, (RichFood{RichFoodOrigin::Personal, kUsdaMilk, milkAmount}));
        EXPECT_EQ(std::ranges::count(ranked, RichFoodOrigin::Personal, &RichFood::origin), 1)
            << "the food typed by hand knows no calcium";
        // On a tie with the USDA food it was made of, the day's food comes first.
        if (basis == RankingBasis::Per100Grams)
        {
            const auto row =
                std::ranges::find_if(ranked,
                                     [](const RichFood& food) {
                                         return food.origin == RichFoodOrigin::Usda &&
                                                GetRepositoryNutrientTable().GetNdb(food.nKey) == 1079;
                                     });
            EXPECT_LT(personal, row);
        }
    }
}

// The day's starting nutrient for a ranking: the least share of its reference intake.
TEST(FoodRanking, FindsTheNutrientTheDayReachesLeast)
{
    const ReferenceIntakes man = GetReferenceIntakes(40, 0);
    auto dayOf = [](std::initializer_list<std::pair<TrackedNutrient, double>> amounts)
    {
        NutrientProfile profile;
        for (const auto& [nutrient, amount] : amounts)
            profile.Set(nutrient, amount);
        NutrientTotals totals;
        totals.Add(profile, 2000);
        return totals;
    };
    const struct
    {
        NutrientTotals day;
        TrackedNutrient expected;
    } cases[] = {
        {NutrientTotals(), TRACKED_FIBRE},                                       // nothing known
        {dayOf({{TRACKED_FIBRE, 38}, {TRACKED_CALCIUM, 100}}), TRACKED_CALCIUM}, // 100 % and 10 %
        {dayOf({{TRACKED_CALCIUM, 500}, {TRACKED_FIBRE, 19}}), TRACKED_FIBRE},   // 50 % each: the first
        {dayOf({{TRACKED_SUGARS, 0}, {TRACKED_IRON, 80}, {TRACKED_ZINC, 22}}),
         TRACKED_ZINC}, // no intake for sugars
    };
    for (const auto& c : cases)
        EXPECT_EQ(FindLeastReachedNutrient(c.day, man), c.expected) << GetTrackedNutrientInfo(c.expected).key;
}
