#pragma once

#include <array>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// The USDA SR24 food table as a CSV file: ndb, description, the seven nutrients per 100 g
// (energy kcal, protein, carbohydrate, total fat, saturated fat g, cholesterol, sodium mg; empty
// where USDA reports none) and the household measures.

inline constexpr int SR24_NUTRIENT_COLUMN_COUNT = 7;
inline constexpr std::string_view SR24_CSV_HEADER =
    "ndb,description,energy_kcal,protein_g,carbohydrate_g,"
    "total_fat_g,saturated_fat_g,cholesterol_mg,sodium_mg,measures";

// One household measure: "amount name = grams g".
struct Sr24Measure
{
    double amount = 0;
    std::string name;
    double grams = 0;
};

// One food row, its nutrient values as their decimal texts.
struct Sr24Row
{
    std::string ndb;
    std::string description;
    std::array<std::string, SR24_NUTRIENT_COLUMN_COUNT> nutrients;
    std::vector<Sr24Measure> measures;
};

// The row of one CSV line (without its line end), or what is wrong with it.
std::variant<Sr24Row, std::string> ParseSr24Line(std::string_view line);
