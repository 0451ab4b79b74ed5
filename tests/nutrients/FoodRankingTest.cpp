#include "nutrients/FoodRanking.h"

#include <gtest/gtest.h>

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
