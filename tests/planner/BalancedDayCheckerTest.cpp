#include "support/BalancedDayChecker.h"

#include <gtest/gtest.h>

namespace
{
// A food in half servings, one serving unless told.
struct Serving
{
    Serving(FoodId food, int halves = 2) : id(food), nHalves(halves) {}
    FoodId id;
    int nHalves;
};

struct MealCase
{
    int nMeal;
    std::vector<Serving> foods;
    const char* pszFailure; // part of the one failure the meal shows; none when empty
};

// The tests' checker finds the pairings a dietitian would not serve.
TEST(BalancedDayChecker, FindsTheMealsADietitianWouldNotServe)
{
    constexpr FoodId CHICKEN = 89, RICE = 422, GREEN_BEANS = 508, WATER = 625, MILK = 0;
    const MealCase cases[] = {
        {4, {CHICKEN, RICE, GREEN_BEANS, WATER}, ""},
        {4, {CHICKEN, RICE, 347, GREEN_BEANS, WATER}, "more than one starch"}, // a dinner roll
        {2, {287, 336, WATER}, "more than one starch"},                        // lasagna, bread
        {2, {CHICKEN, 306, 415, WATER}, "more than one starch"},               // noodle soup, macaroni
        {4, {70, RICE, GREEN_BEANS, WATER}, "fatty meat"},                     // spareribs
        {4, {CHICKEN, RICE, MILK}, "no vegetable side"},
        {0, {419, 401, MILK}, "does not belong in this meal"},          // oatmeal, a tortilla
        {2, {CHICKEN, 320, WATER}, "does not belong in this meal"},     // a bagel at lunch
        {0, {407, 320, MILK}, "bread beside bread or a main on bread"}, // a pancake, a bagel
        {0, {419, 336, 444, 7, MILK}, ""},                              // oatmeal, toast, apple, yogurt
    };
    for (const MealCase& c : cases)
    {
        CMeal meal;
        for (const Serving& serving : c.foods)
            meal.Append(serving.id,
                        static_cast<std::uint16_t>(GetFoodNutrientRecord(serving.id)[NUTRIENT_WEIGHT] *
                                                   serving.nHalves / 2));
        BalancedDayCheck check;
        checker::CheckMeal(meal, c.nMeal, check);
        std::string failures;
        for (const std::string& failure : check.failures)
            failures += failure + "\n";
        if (*c.pszFailure == '\0')
        {
            EXPECT_TRUE(check.failures.empty()) << failures;
        }
        else
        {
            ASSERT_EQ(check.failures.size(), 1u) << c.pszFailure << ":\n" << failures;
            EXPECT_NE(check.failures[0].find(c.pszFailure), std::string::npos) << failures;
        }
    }
}
} // namespace
