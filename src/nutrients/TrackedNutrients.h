#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The nutrients tracked beyond the food table's eight, in the order every profile, table and
// report of them keeps.
enum TrackedNutrient : int
{
    TRACKED_FIBRE,
    TRACKED_SUGARS,
    TRACKED_STARCH,
    TRACKED_MONOUNSATURATED_FAT,
    TRACKED_POLYUNSATURATED_FAT,
    TRACKED_TRANS_FAT,
    TRACKED_OMEGA_3,
    TRACKED_OMEGA_6,
    TRACKED_CALCIUM,
    TRACKED_IRON,
    TRACKED_MAGNESIUM,
    TRACKED_PHOSPHORUS,
    TRACKED_POTASSIUM,
    TRACKED_ZINC,
    TRACKED_COPPER,
    TRACKED_MANGANESE,
    TRACKED_SELENIUM,
    TRACKED_VITAMIN_A,
    TRACKED_VITAMIN_C,
    TRACKED_VITAMIN_D,
    TRACKED_VITAMIN_E,
    TRACKED_VITAMIN_K,
    TRACKED_THIAMIN,
    TRACKED_RIBOFLAVIN,
    TRACKED_NIACIN,
    TRACKED_PANTOTHENIC_ACID,
    TRACKED_VITAMIN_B6,
    TRACKED_FOLATE,
    TRACKED_VITAMIN_B12,
    TRACKED_CHOLINE,
    TRACKED_WATER,
    TRACKED_CAFFEINE,
    TRACKED_ALCOHOL,
    TRACKED_NUTRIENT_COUNT
};

// The headings the tracked nutrients are shown under, in order.
enum NutrientGroup : int
{
    NUTRIENT_GROUP_CARBOHYDRATES,
    NUTRIENT_GROUP_LIPIDS,
    NUTRIENT_GROUP_MINERALS,
    NUTRIENT_GROUP_VITAMINS,
    NUTRIENT_GROUP_OTHER,
    NUTRIENT_GROUP_COUNT
};

// How a nutrient's amount per 100 g comes from the USDA table.
enum class Sr24Conversion
{
    None,              // the column as it stands
    RetinolActivity,   // µg RAE: retinol + beta-carotene / 12 + (alpha-carotene + beta-cryptoxanthin) / 24
    VitaminDFromUnits, // µg from international units: 40 IU = 1 µg
};

struct TrackedNutrientInfo
{
    TrackedNutrient nutrient;
    std::string_view key; // names the nutrient in data files and exports: "fibre", "vitaminB12"
    int nNameId;          // string ids of the name and of the unit symbol
    int nUnitId;
    NutrientGroup group;
    std::string_view sr24Column; // the USDA column the amount per 100 g is read from
    Sr24Conversion conversion;
};

std::span<const TrackedNutrientInfo, TRACKED_NUTRIENT_COUNT> GetTrackedNutrients();
const TrackedNutrientInfo& GetTrackedNutrientInfo(TrackedNutrient nutrient);
std::optional<TrackedNutrient> FindTrackedNutrient(std::string_view key);

// "Fibre", "g", "Carbohydrates".
std::string GetTrackedNutrientName(TrackedNutrient nutrient);
std::string GetTrackedNutrientUnit(TrackedNutrient nutrient);
std::string GetNutrientGroupName(NutrientGroup group);

// An amount as the tables show it: whole from 100 up and for 0, one decimal from 10, two below.
std::string FormatTrackedAmount(double amount);
