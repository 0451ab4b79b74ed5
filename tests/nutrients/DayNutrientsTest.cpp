#include "NutrientTableTestSupport.h"

#include "fooddb/NutrientMath.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "nutrients/DayNutrients.h"

#include <gtest/gtest.h>

namespace
{
constexpr FoodId kMilk = 0;
constexpr FoodId kArtichoke = 506;
constexpr FoodId kTypedCookie = BUILTIN_FOOD_COUNT;
constexpr FoodId kNoFood = 9999;
constexpr int kBreakfast = 0;
constexpr int kLunch = 2;

class DayNutrientsTest : public testing::Test
{
protected:
    void SetUp() override
    {
        OpenPersonalFoodDatabase(
            m_folder.Write("userfood.txt", "\"Oatmeal cookie [1 cookie]\",18,80,1,12,3,1,5,60,6\n"));
    }
    void TearDown() override { GetPersonalFoodDatabase().Close(); }

    TemporaryFolder m_folder;
    CPersonalFoodSources m_noRecords;
    CFoodNutrients m_foods{GetRepositoryNutrientTable(), m_noRecords};
};
} // namespace

// A breakfast of milk and a cookie typed by hand, a lunch of an artichoke and an entry whose food
// is gone: the sums hold what the known foods give, say how much energy that covers, and keep
// unknown what no food gives.
TEST_F(DayNutrientsTest, SumTheKnownAndKeepTheUnknown)
{
    CTallyDoc day;
    day.GetMeal(kBreakfast).Append(kMilk, 244);
    day.GetMeal(kBreakfast).Append(kTypedCookie, 18);
    day.GetMeal(kLunch).Append(kArtichoke, 120);
    day.GetMeal(kLunch).Append(kNoFood, 50);
    const DayNutrients nutrients = ComputeDayNutrients(day, m_foods);

    const NutrientProfile milk = *m_foods.ComputeEntryProfile(kMilk, 244);
    const NutrientProfile artichoke = *m_foods.ComputeEntryProfile(kArtichoke, 120);
    const double milkEnergy = ComputeEntryEnergy(kMilk, 244);
    const double artichokeEnergy = ComputeEntryEnergy(kArtichoke, 120);
    const double cookieEnergy = 80;

    const MealNutrients& breakfast = nutrients.meals[kBreakfast];
    ASSERT_EQ(breakfast.entries.size(), 2u);
    EXPECT_TRUE(breakfast.entries[0].profile);
    EXPECT_FALSE(breakfast.entries[1].profile);
    EXPECT_EQ(breakfast.entries[1].nEnergy, 80);
    EXPECT_EQ(breakfast.totals.Get(TRACKED_CALCIUM), milk.Get(TRACKED_CALCIUM));
    EXPECT_EQ(breakfast.totals.GetEnergy(), milkEnergy + cookieEnergy);
    EXPECT_DOUBLE_EQ(*breakfast.totals.GetKnownFoodEnergyShare(), milkEnergy / (milkEnergy + cookieEnergy));
    // Milk gives no starch and the cookie is not known: the breakfast's starch is not known.
    EXPECT_FALSE(breakfast.totals.Get(TRACKED_STARCH));
    EXPECT_EQ(*breakfast.totals.GetKnownEnergyShare(TRACKED_STARCH), 0);

    const double dayEnergy = milkEnergy + cookieEnergy + artichokeEnergy;
    const NutrientTotals& totals = nutrients.totals;
    EXPECT_DOUBLE_EQ(*totals.Get(TRACKED_CALCIUM),
                     *milk.Get(TRACKED_CALCIUM) + *artichoke.Get(TRACKED_CALCIUM));
    EXPECT_DOUBLE_EQ(*totals.Get(TRACKED_VITAMIN_A),
                     *milk.Get(TRACKED_VITAMIN_A) + *artichoke.Get(TRACKED_VITAMIN_A));
    // The artichoke's starch is known, and 0: the day's covers the artichoke's energy only.
    EXPECT_EQ(totals.Get(TRACKED_STARCH), 0.0);
    EXPECT_DOUBLE_EQ(*totals.GetKnownEnergyShare(TRACKED_STARCH), artichokeEnergy / dayEnergy);
    EXPECT_DOUBLE_EQ(*totals.GetKnownEnergyShare(TRACKED_CALCIUM),
                     (milkEnergy + artichokeEnergy) / dayEnergy);
    EXPECT_DOUBLE_EQ(*totals.GetKnownFoodEnergyShare(), (milkEnergy + artichokeEnergy) / dayEnergy);

    // A meal with nothing in it knows nothing and covers no energy.
    const NutrientTotals& dinner = nutrients.meals[4].totals;
    EXPECT_FALSE(dinner.Get(TRACKED_CALCIUM));
    EXPECT_FALSE(dinner.GetKnownFoodEnergyShare());
}
