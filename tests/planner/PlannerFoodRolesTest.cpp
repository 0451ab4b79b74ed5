/*
 * Checks the built-in table of planner foods against the food table, then feeds ParsePlannerFoods
 * small texts it must read or refuse, and tests the portion steps of GetServingHalves.
 */
#include "planner/PlannerFoodRoles.h"
#include "fooddb/FoodTable.h"
#include "planner/PlanFoods.h"

#include <gtest/gtest.h>

namespace
{
// Put before the rows under test, so that a refusal is due to the row and not to a missing header.
constexpr char HEADER[] = "# comment\nid\trole\tflags\tname\n";

// The table was written by hand: each row names its food as the food table does, so a row put
// under the wrong id shows.
TEST(PlannerFoodRoles, EveryRowNamesItsFoodAsTheFoodTableDoes)
{
    const std::vector<PlannerFood>& foods = GetPlannerFoods();
    // Keeps the loop below from passing on an empty or truncated table.
    ASSERT_GT(foods.size(), 400u);
    for (const PlannerFood& food : foods)
        EXPECT_EQ(food.name, GetFoodName(food.id)) << food.id;
}

TEST(PlannerFoodRoles, ReadsRolesAndFlags)
{
    // The rows are given as 178, then 0, and come back ordered by id.
    const auto foods =
        ParsePlannerFoods(std::string(HEADER) + "178\tmain\tbun\tHot dog\n0\tdrink\tsnack,everyday\tMilk\n");
    ASSERT_TRUE(foods);
    ASSERT_EQ(foods->size(), 2u);
    EXPECT_EQ((*foods)[0].id, 0);
    EXPECT_TRUE((*foods)[0].bSnack && (*foods)[0].bEveryday && !(*foods)[0].bOnBread);
    EXPECT_EQ((*foods)[1].role, FoodRole::Main);
    EXPECT_TRUE((*foods)[1].bOnBread && !(*foods)[1].bStarchy);
}

TEST(PlannerFoodRoles, RefusesARowItCannotRead)
{
    // In turn: too few columns, an id that is no number, the id 643, an unknown role and an
    // unknown flag.
    for (const char* row : {"1\tmain\n", "x\tmain\t-\tMilk\n", "643\tmain\t-\tMilk\n", "1\tsalad\t-\tMilk\n",
                            "1\tmain\tcrusty\tMilk\n"})
        EXPECT_FALSE(ParsePlannerFoods(std::string(HEADER) + row)) << row;
    EXPECT_FALSE(ParsePlannerFoods("1\tmain\t-\tMilk\n")) << "no header";
}

TEST(PlannerFoodRoles, ServingsMeasuredInCupsOrOuncesComeInHalvesPiecesWhole)
{
    // Counted in half servings: 1 is half a serving and 4 is two, so {2, 4} allows one or two
    // whole pieces.
    EXPECT_EQ(GetServingHalves("[1 cup]"), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(GetServingHalves("[3 oz]"), (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(GetServingHalves("[1 medium]"), (std::vector<int>{2, 4}));
    EXPECT_EQ(GetServingHalves("[1]"), (std::vector<int>{2, 4}));
}
} // namespace
