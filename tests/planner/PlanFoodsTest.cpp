/*
 * Writes a personal food file and its sources file to a temporary folder, opens both and checks
 * which foods CollectPersonalPlanFoods accepts and with what portions.
 */
#include "nutrients/NutrientTableTestSupport.h"

#include "fooddb/PersonalFoodDatabase.h"
#include "planner/PlanFoods.h"

#include <gtest/gtest.h>

namespace
{
const std::string kUsdaApple = "\"Apple from USDA [1 medium]\",182,94,0,25,0,0,0,2,5";
const std::string kTypedPear = "\"Pear typed by hand [1 medium]\",178,101,0,27,0,0,0,2,5";
const std::string kUsdaCandy = "\"Candy from USDA [1 bar]\",44,235,3,26,13,8,10,35,1";

// Personal foods are planned when their micronutrients are known and their pyramid group gives
// them a part in a meal.
TEST(PlanFoods, PersonalFoodsWithKnownNutrientsTakeTheirGroupsRole)
{
    TemporaryFolder folder;
    const std::string path =
        folder.Write("userfood.txt", kUsdaApple + "\n" + kTypedPear + "\n" + kUsdaCandy + "\n");
    // Each line repeats the whole food row before the tab and the source. The pear has no line, so
    // its micronutrients stay unknown and it is left out.
    folder.Write("userfood.sources",
                 kUsdaApple + "\tusda 1 09003:182\n" + kUsdaCandy + "\tusda 1 19120:44\n");
    OpenPersonalFoodDatabase(path);
    CPersonalFoodSources sources;
    sources.Refresh(GetPersonalFoodSourcesPath(path));
    const CFoodNutrients foods(GetRepositoryNutrientTable(), sources);

    const std::vector<PlanFood> planFoods = CollectPersonalPlanFoods(foods);
    // The database is shared, so it is closed before the first ASSERT, which could otherwise leave
    // it open for later tests.
    GetPersonalFoodDatabase().Close();
    ASSERT_EQ(planFoods.size(), 1u);
    const PlanFood& apple = planFoods[0];
    // Personal ids follow the built-in ones.
    EXPECT_EQ(apple.food.id, BUILTIN_FOOD_COUNT);
    EXPECT_EQ(apple.food.role, FoodRole::Fruit);
    EXPECT_TRUE(apple.food.bSnack);
    ASSERT_EQ(apple.portions.size(), 4u);
    // Half of the 182 g apple is 91 g, and two apples are 364 g.
    EXPECT_EQ(apple.portions[0].nGrams, 91);
    EXPECT_EQ(apple.portions[3].nGrams, 364);
    EXPECT_NEAR(apple.portions[3].servings[PYRAMID_FRUIT], 2.0, 1e-6);
    EXPECT_TRUE(apple.portions[1].tracked.IsKnown(TRACKED_VITAMIN_C));
}
} // namespace
