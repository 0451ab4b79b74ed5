#include "nutrients/NutrientTableTestSupport.h"

#include "calculators/PersonFacts.h"
#include "planner/PlanModel.h"

#include <gtest/gtest.h>

namespace
{
// Each seed offers a meal its own quarter of the foods, but never leaves out all the foods of a part
// the meal must have: with oatmeal the only breakfast main, every seed's breakfast is offered it.
TEST(PlanModel, EveryMealIsOfferedTheFoodsOfEachPartItMustHave)
{
    constexpr FoodId OATMEAL = 419;
    CPersonalFoodSources sources;
    const CFoodNutrients nutrients(GetRepositoryNutrientTable(), sources);
    std::vector<PlanFood> foods = CollectBuiltinPlanFoods(nutrients);
    std::erase_if(foods, [](const PlanFood& food)
                  { return food.food.role == FoodRole::BreakfastMain && food.food.id != OATMEAL; });
    PlanModelInput input;
    input.pFoods = &foods;
    input.guidelines = GetDayGuidelines(2000, GetReferenceIntakes(40, PERSON_FEMALE), {});
    input.nCalories = 2000;
    for (std::uint32_t nSeed = 1; nSeed <= 8; ++nSeed)
    {
        input.nSeed = nSeed;
        const PlanModel model = BuildPlanModel(input);
        EXPECT_TRUE(std::ranges::any_of(model.choices, [](const PlanChoice& choice)
                                        { return choice.nMeal == 0 && choice.pFood->food.id == OATMEAL; }))
            << "seed " << nSeed;
    }
}
} // namespace
