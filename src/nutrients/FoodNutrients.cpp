#include "nutrients/FoodNutrients.h"

#include "fooddb/FoodTable.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "nutrients/BuiltinFoodNdb.h"

namespace
{
constexpr double HUNDRED_GRAMS = 100;

// An amount of 0 is one serving.
double GetEntryGrams(std::uint16_t nAmount, std::int32_t nServingWeight)
{
    return nAmount != 0 ? nAmount : nServingWeight;
}
} // namespace

std::optional<std::vector<FoodIngredient>> CFoodNutrients::FindEntryIngredients(FoodId id,
                                                                                std::uint16_t nAmount) const
{
    if (!IsBuiltinFood(id))
        return FindPersonalIngredients(id, nAmount);
    const std::optional<int> ndb = FindBuiltinFoodNdb(id);
    if (!ndb)
        return std::nullopt;
    const double grams = GetEntryGrams(nAmount, GetFoodNutrientRecord(id)[NUTRIENT_WEIGHT]);
    return std::vector<FoodIngredient>{{*ndb, grams}};
}

std::optional<std::vector<FoodIngredient>>
CFoodNutrients::FindPersonalIngredients(FoodId id, std::uint16_t nAmount) const
{
    const std::optional<std::string> line = GetPersonalFoodDatabase().LineText(id);
    const PersonalFoodSource* source = line ? m_sources.Find(*line) : nullptr;
    if (!source)
        return std::nullopt;
    // Never 0: the reader takes a serving weight of 0 as 100 g.
    const std::int32_t nServingWeight = ParsePersonalFoodValues(*line).values[NUTRIENT_WEIGHT];
    const double share = GetEntryGrams(nAmount, nServingWeight) / nServingWeight / source->nServings;
    std::vector<FoodIngredient> ingredients = source->ingredients;
    for (FoodIngredient& ingredient : ingredients)
        ingredient.dGrams *= share;
    return ingredients;
}

std::optional<NutrientProfile> CFoodNutrients::ComputeEntryProfile(FoodId id, std::uint16_t nAmount) const
{
    const auto ingredients = FindEntryIngredients(id, nAmount);
    return ingredients ? ComputeIngredientsProfile(*ingredients) : std::nullopt;
}

std::optional<NutrientProfile>
CFoodNutrients::ComputeIngredientsProfile(const std::vector<FoodIngredient>& ingredients) const
{
    NutrientProfile total = NutrientProfile::Zero();
    for (const FoodIngredient& ingredient : ingredients)
    {
        const std::optional<int> index = m_table.Find(ingredient.nNdb);
        if (!index)
            return std::nullopt;
        total.AddPart(m_table.GetPer100Grams(*index).Scaled(ingredient.dGrams / HUNDRED_GRAMS));
    }
    return total;
}
