#pragma once

#include "document/CMeal.h"
#include "nutrients/PersonalFoodSources.h"

#include <cstdint>
#include <optional>
#include <vector>

// The USDA foods an entry is made of: a built-in food is its grams of the USDA food it was made
// from, a personal food the program made is its share of its recorded ingredients. Nothing for
// any other food.
std::optional<std::vector<FoodIngredient>> FindEntryIngredients(FoodId id, std::uint16_t nAmount,
                                                                const CPersonalFoodSources& sources);

// Those of every entry of the meal; nothing when one entry's are not known.
std::optional<std::vector<FoodIngredient>> FindMealIngredients(const CMeal& meal,
                                                               const CPersonalFoodSources& sources);
