/*
 * Breaks entries down into USDA foods with their grams. A built-in food becomes one ingredient
 * through its NDB number; a personal food takes its recorded recipe, scaled to the amount eaten.
 * An unknown origin is passed up as nothing, so a meal is either broken down completely or not at
 * all.
 */
#include "nutrients/FoodIngredients.h"

#include "fooddb/FoodTable.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "nutrients/BuiltinFoodNdb.h"

namespace
{
// An amount of 0 is one serving.
double GetEntryGrams(std::uint16_t nAmount, std::int32_t nServingWeight)
{
    return nAmount != 0 ? nAmount : nServingWeight;
}

std::optional<std::vector<FoodIngredient>> FindPersonalIngredients(FoodId id, std::uint16_t nAmount,
                                                                   const CPersonalFoodSources& sources)
{
    // The record is found by the text of the food's line, not by its id, so a line with no
    // matching record gives nothing.
    const std::optional<std::string> line = GetPersonalFoodDatabase().LineText(id);
    const PersonalFoodSource* source = line ? sources.Find(*line) : nullptr;
    if (!source)
        return std::nullopt;
    // Never 0: the reader takes a serving weight of 0 as 100 g.
    const std::int32_t nServingWeight = ParsePersonalFoodValues(*line).values[NUTRIENT_WEIGHT];
    // The ingredients are recorded for the whole recipe. With 50 g eaten, a serving of 200 g and 4
    // servings, the share is 50 / 200 / 4 = 0.0625, so 400 g of an ingredient become 25 g.
    const double share = GetEntryGrams(nAmount, nServingWeight) / nServingWeight / source->nServings;
    // A copy, so that scaling leaves the recorded recipe unchanged.
    std::vector<FoodIngredient> ingredients = source->ingredients;
    for (FoodIngredient& ingredient : ingredients)
        ingredient.dGrams *= share;
    return ingredients;
}
} // namespace

std::optional<std::vector<FoodIngredient>> FindEntryIngredients(FoodId id, std::uint16_t nAmount,
                                                                const CPersonalFoodSources& sources)
{
    if (!IsBuiltinFood(id))
        return FindPersonalIngredients(id, nAmount, sources);
    const std::optional<int> ndb = FindBuiltinFoodNdb(id);
    if (!ndb)
        return std::nullopt;
    const double grams = GetEntryGrams(nAmount, GetFoodNutrientRecord(id)[NUTRIENT_WEIGHT]);
    return std::vector<FoodIngredient>{{*ndb, grams}};
}

std::optional<std::vector<FoodIngredient>> FindMealIngredients(const CMeal& meal,
                                                               const CPersonalFoodSources& sources)
{
    std::vector<FoodIngredient> ingredients;
    for (int i = 0; i < meal.Count(); ++i)
    {
        const auto entryIngredients =
            FindEntryIngredients(meal.At(i).GetId(), meal.At(i).GetAmount(), sources);
        // Leaving the entry out instead would pass off a partial list as the whole meal. An empty
        // meal gives an empty list, not nothing.
        if (!entryIngredients)
            return std::nullopt;
        ingredients.insert(ingredients.end(), entryIngredients->begin(), entryIngredients->end());
    }
    return ingredients;
}
