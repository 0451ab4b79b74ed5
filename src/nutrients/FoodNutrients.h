#pragma once

#include "fooddb/FoodId.h"
#include "nutrients/NutrientProfile.h"
#include "nutrients/NutrientTable.h"
#include "nutrients/PersonalFoodSources.h"

#include <cstdint>
#include <optional>
#include <vector>

// The tracked nutrients of the foods a day can hold. A built-in food has those of the USDA food it
// was made from, per 100 g times its grams / 100 (also where its eight values were fixed by hand).
// A personal food has them when the program made it and its line has not changed since: the USDA
// food's amount, or the meal's foods summed and divided by its servings. Every other food's are not
// known.
class CFoodNutrients
{
public:
    CFoodNutrients(const CNutrientTable& table, const CPersonalFoodSources& sources)
        : m_table(table), m_sources(sources)
    {
    }

    // The tracked nutrients of an entry of the food (grams, 0 for one serving); nothing when they
    // are not known.
    std::optional<NutrientProfile> ComputeEntryProfile(FoodId id, std::uint16_t nAmount) const;

private:
    // The ingredients together; nothing when one of them is not in the table.
    std::optional<NutrientProfile>
    ComputeIngredientsProfile(const std::vector<FoodIngredient>& ingredients) const;

    const CNutrientTable& m_table;
    const CPersonalFoodSources& m_sources;
};
