/*
 * Turns an entry into its ingredients and sums their table values, scaled by weight.
 */
#include "nutrients/FoodNutrients.h"

#include "nutrients/FoodIngredients.h"

namespace
{
constexpr double HUNDRED_GRAMS = 100;
} // namespace

std::optional<NutrientProfile> CFoodNutrients::ComputeEntryProfile(FoodId id, std::uint16_t nAmount) const
{
    const auto ingredients = FindEntryIngredients(id, nAmount, m_sources);
    return ingredients ? ComputeIngredientsProfile(*ingredients) : std::nullopt;
}

std::optional<NutrientProfile>
CFoodNutrients::ComputeIngredientsProfile(const std::vector<FoodIngredient>& ingredients) const
{
    NutrientProfile total = NutrientProfile::Zero();
    for (const FoodIngredient& ingredient : ingredients)
    {
        const std::optional<int> index = m_table.Find(ingredient.nNdb);
        // One ingredient missing from the table makes the whole profile unknown, rather than too
        // low.
        if (!index)
            return std::nullopt;
        // Table values are per 100 g, so 150 g of an ingredient count 1.5 times.
        total.AddPart(m_table.GetPer100Grams(*index).Scaled(ingredient.dGrams / HUNDRED_GRAMS));
    }
    return total;
}
