#include "nutrients/TrackedNutrients.h"

#include "strings/StringTable.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace
{
constexpr int IDS_GRAM = 21845;
constexpr int IDS_MILLIGRAM = 21846;
constexpr int IDS_MICROGRAM = 21847;
constexpr int IDS_MICROGRAM_RAE = 21848;
constexpr int NUTRIENT_GROUP_NAME_ID = 21840; // "Carbohydrates", ...

constexpr std::array<TrackedNutrientInfo, TRACKED_NUTRIENT_COUNT> kTrackedNutrients = {{
    {TRACKED_FIBRE, "fibre", 21800, IDS_GRAM, NUTRIENT_GROUP_CARBOHYDRATES, "fiber_g", Sr24Conversion::None},
    {TRACKED_SUGARS, "sugars", 21801, IDS_GRAM, NUTRIENT_GROUP_CARBOHYDRATES, "sugars_g",
     Sr24Conversion::None},
    {TRACKED_STARCH, "starch", 21802, IDS_GRAM, NUTRIENT_GROUP_CARBOHYDRATES, "starch_g",
     Sr24Conversion::None},
    {TRACKED_MONOUNSATURATED_FAT, "monounsaturatedFat", 21803, IDS_GRAM, NUTRIENT_GROUP_LIPIDS,
     "monounsaturated_fat_g", Sr24Conversion::None},
    {TRACKED_POLYUNSATURATED_FAT, "polyunsaturatedFat", 21804, IDS_GRAM, NUTRIENT_GROUP_LIPIDS,
     "polyunsaturated_fat_g", Sr24Conversion::None},
    {TRACKED_TRANS_FAT, "transFat", 21805, IDS_GRAM, NUTRIENT_GROUP_LIPIDS, "trans_fat_g",
     Sr24Conversion::None},
    {TRACKED_OMEGA_3, "omega3", 21806, IDS_GRAM, NUTRIENT_GROUP_LIPIDS, "omega_3_g", Sr24Conversion::None},
    {TRACKED_OMEGA_6, "omega6", 21807, IDS_GRAM, NUTRIENT_GROUP_LIPIDS, "omega_6_g", Sr24Conversion::None},
    {TRACKED_CALCIUM, "calcium", 21808, IDS_MILLIGRAM, NUTRIENT_GROUP_MINERALS, "calcium_mg",
     Sr24Conversion::None},
    {TRACKED_IRON, "iron", 21809, IDS_MILLIGRAM, NUTRIENT_GROUP_MINERALS, "iron_mg", Sr24Conversion::None},
    {TRACKED_MAGNESIUM, "magnesium", 21810, IDS_MILLIGRAM, NUTRIENT_GROUP_MINERALS, "magnesium_mg",
     Sr24Conversion::None},
    {TRACKED_PHOSPHORUS, "phosphorus", 21811, IDS_MILLIGRAM, NUTRIENT_GROUP_MINERALS, "phosphorus_mg",
     Sr24Conversion::None},
    {TRACKED_POTASSIUM, "potassium", 21812, IDS_MILLIGRAM, NUTRIENT_GROUP_MINERALS, "potassium_mg",
     Sr24Conversion::None},
    {TRACKED_ZINC, "zinc", 21813, IDS_MILLIGRAM, NUTRIENT_GROUP_MINERALS, "zinc_mg", Sr24Conversion::None},
    {TRACKED_COPPER, "copper", 21814, IDS_MILLIGRAM, NUTRIENT_GROUP_MINERALS, "copper_mg",
     Sr24Conversion::None},
    {TRACKED_MANGANESE, "manganese", 21815, IDS_MILLIGRAM, NUTRIENT_GROUP_MINERALS, "manganese_mg",
     Sr24Conversion::None},
    {TRACKED_SELENIUM, "selenium", 21816, IDS_MICROGRAM, NUTRIENT_GROUP_MINERALS, "selenium_ug",
     Sr24Conversion::None},
    {TRACKED_VITAMIN_A, "vitaminA", 21817, IDS_MICROGRAM_RAE, NUTRIENT_GROUP_VITAMINS, "retinol_ug",
     Sr24Conversion::RetinolActivity},
    {TRACKED_VITAMIN_C, "vitaminC", 21818, IDS_MILLIGRAM, NUTRIENT_GROUP_VITAMINS, "vitamin_c_mg",
     Sr24Conversion::None},
    {TRACKED_VITAMIN_D, "vitaminD", 21819, IDS_MICROGRAM, NUTRIENT_GROUP_VITAMINS, "vitamin_d_iu",
     Sr24Conversion::VitaminDFromUnits},
    {TRACKED_VITAMIN_E, "vitaminE", 21820, IDS_MILLIGRAM, NUTRIENT_GROUP_VITAMINS, "vitamin_e_mg",
     Sr24Conversion::None},
    {TRACKED_VITAMIN_K, "vitaminK", 21821, IDS_MICROGRAM, NUTRIENT_GROUP_VITAMINS, "vitamin_k_ug",
     Sr24Conversion::None},
    {TRACKED_THIAMIN, "thiamin", 21822, IDS_MILLIGRAM, NUTRIENT_GROUP_VITAMINS, "b1_thiamine_mg",
     Sr24Conversion::None},
    {TRACKED_RIBOFLAVIN, "riboflavin", 21823, IDS_MILLIGRAM, NUTRIENT_GROUP_VITAMINS, "b2_riboflavin_mg",
     Sr24Conversion::None},
    {TRACKED_NIACIN, "niacin", 21824, IDS_MILLIGRAM, NUTRIENT_GROUP_VITAMINS, "b3_niacin_mg",
     Sr24Conversion::None},
    {TRACKED_PANTOTHENIC_ACID, "pantothenicAcid", 21825, IDS_MILLIGRAM, NUTRIENT_GROUP_VITAMINS,
     "b5_pantothenic_acid_mg", Sr24Conversion::None},
    {TRACKED_VITAMIN_B6, "vitaminB6", 21826, IDS_MILLIGRAM, NUTRIENT_GROUP_VITAMINS, "b6_pyridoxine_mg",
     Sr24Conversion::None},
    {TRACKED_FOLATE, "folate", 21827, IDS_MICROGRAM, NUTRIENT_GROUP_VITAMINS, "folate_ug",
     Sr24Conversion::None},
    {TRACKED_VITAMIN_B12, "vitaminB12", 21828, IDS_MICROGRAM, NUTRIENT_GROUP_VITAMINS,
     "b12_cyanocobalamin_ug", Sr24Conversion::None},
    {TRACKED_CHOLINE, "choline", 21829, IDS_MILLIGRAM, NUTRIENT_GROUP_VITAMINS, "choline_mg",
     Sr24Conversion::None},
    {TRACKED_WATER, "water", 21830, IDS_GRAM, NUTRIENT_GROUP_OTHER, "water_g", Sr24Conversion::None},
    {TRACKED_CAFFEINE, "caffeine", 21831, IDS_MILLIGRAM, NUTRIENT_GROUP_OTHER, "caffeine_mg",
     Sr24Conversion::None},
    {TRACKED_ALCOHOL, "alcohol", 21832, IDS_GRAM, NUTRIENT_GROUP_OTHER, "alcohol_g", Sr24Conversion::None},
}};

// Each row stands at the index of its nutrient.
static_assert(std::ranges::all_of(kTrackedNutrients, [](const TrackedNutrientInfo& info)
                                  { return &kTrackedNutrients[info.nutrient] == &info; }));
} // namespace

std::span<const TrackedNutrientInfo, TRACKED_NUTRIENT_COUNT> GetTrackedNutrients()
{
    return kTrackedNutrients;
}

const TrackedNutrientInfo& GetTrackedNutrientInfo(TrackedNutrient nutrient)
{
    return kTrackedNutrients.at(static_cast<std::size_t>(nutrient));
}

std::optional<TrackedNutrient> FindTrackedNutrient(std::string_view key)
{
    const auto found = std::ranges::find(kTrackedNutrients, key, &TrackedNutrientInfo::key);
    return found == kTrackedNutrients.end() ? std::nullopt : std::optional(found->nutrient);
}

std::string GetTrackedNutrientName(TrackedNutrient nutrient)
{
    return LoadString(GetTrackedNutrientInfo(nutrient).nNameId);
}

std::string GetTrackedNutrientUnit(TrackedNutrient nutrient)
{
    return LoadString(GetTrackedNutrientInfo(nutrient).nUnitId);
}

std::string GetNutrientGroupName(NutrientGroup group)
{
    return LoadString(NUTRIENT_GROUP_NAME_ID + group);
}

std::string FormatTrackedAmount(double amount)
{
    const int nDecimals = amount >= 100 || amount == 0 ? 0 : amount >= 10 ? 1 : 2;
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", nDecimals, amount);
    return text;
}
