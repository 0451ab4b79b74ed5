#pragma once

#include "CuratedFile.h"
#include "Diagnostics.h"
#include "Sr24Table.h"

#include "fooddb/FoodTable.h"

#include <optional>
#include <string>
#include <vector>

// One row of the generated food asset, with the NDB number it came from.
struct FoodAssetRow
{
    int id = 0;
    int group = 0;
    std::string name;
    std::string serving;
    FoodNutrientRecord nutrients{};
    FoodPortionRecord portions{};
    std::string ndb;
};

// Turns a curated row into its asset row: USDA values converted to stored units, pyramid grams by
// the kind rule, menu portions, fixed rows applied. Reports every problem; nothing if any.
std::optional<FoodAssetRow> BuildFoodAssetRow(const CuratedFood& food, const CSr24Table& usda,
                                              CDiagnostics& diagnostics);

// Writes resources/foods.tsv: comment lines, then one row per food in id order.
bool WriteFoodAsset(const std::vector<FoodAssetRow>& rows, const std::string& path);

// Writes the id and NDB number of each food.
bool WriteFoodProvenance(const std::vector<FoodAssetRow>& rows, const std::string& path);
