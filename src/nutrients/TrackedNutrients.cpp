/*
 * Holds the fixed description of every tracked nutrient and answers lookups on it by enum value or
 * by data-file key. The enum value is also the row's index, so a lookup by nutrient is plain
 * indexing, while a key is searched for row by row. Names and units are stored as string ids and
 * become text at the moment they are asked for. Amount formatting stands apart from the table and
 * needs only the number.
 */
#include "nutrients/TrackedNutrients.h"

#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace
{
// A new nutrient needs its enum value and a row at the same position. A forgotten row would be
// zero-filled and so claim to be the first nutrient, which the assertion below the table turns
// into a build error, as it does for swapped rows. The unit id is that of the finished amount, not
// of the source column: vitamin D is read from a column in IU but shown in micrograms, so 400 IU
// become 10, and its row has to name the conversion.
constexpr std::array<TrackedNutrientInfo, TRACKED_NUTRIENT_COUNT> kTrackedNutrients = {{
    {TRACKED_FIBRE, "fibre", IDS_FIBRE, IDS_GRAM, NUTRIENT_GROUP_CARBOHYDRATES, "fiber_g",
     Sr24Conversion::None},
    {TRACKED_SUGARS, "sugars", IDS_SUGARS, IDS_GRAM, NUTRIENT_GROUP_CARBOHYDRATES, "sugars_g",
     Sr24Conversion::None},
    {TRACKED_STARCH, "starch", IDS_STARCH, IDS_GRAM, NUTRIENT_GROUP_CARBOHYDRATES, "starch_g",
     Sr24Conversion::None},
    {TRACKED_MONOUNSATURATED_FAT, "monounsaturatedFat", IDS_MONOUNSATURATED_FAT, IDS_GRAM,
     NUTRIENT_GROUP_LIPIDS, "monounsaturated_fat_g", Sr24Conversion::None},
    {TRACKED_POLYUNSATURATED_FAT, "polyunsaturatedFat", IDS_POLYUNSATURATED_FAT, IDS_GRAM,
     NUTRIENT_GROUP_LIPIDS, "polyunsaturated_fat_g", Sr24Conversion::None},
    {TRACKED_TRANS_FAT, "transFat", IDS_TRANS_FAT, IDS_GRAM, NUTRIENT_GROUP_LIPIDS, "trans_fat_g",
     Sr24Conversion::None},
    {TRACKED_OMEGA_3, "omega3", IDS_OMEGA_3, IDS_GRAM, NUTRIENT_GROUP_LIPIDS, "omega_3_g",
     Sr24Conversion::None},
    {TRACKED_OMEGA_6, "omega6", IDS_OMEGA_6, IDS_GRAM, NUTRIENT_GROUP_LIPIDS, "omega_6_g",
     Sr24Conversion::None},
    {TRACKED_CALCIUM, "calcium", IDS_CALCIUM, IDS_MILLIGRAM, NUTRIENT_GROUP_MINERALS, "calcium_mg",
     Sr24Conversion::None},
    {TRACKED_IRON, "iron", IDS_IRON, IDS_MILLIGRAM, NUTRIENT_GROUP_MINERALS, "iron_mg", Sr24Conversion::None},
    {TRACKED_MAGNESIUM, "magnesium", IDS_MAGNESIUM, IDS_MILLIGRAM, NUTRIENT_GROUP_MINERALS, "magnesium_mg",
     Sr24Conversion::None},
    {TRACKED_PHOSPHORUS, "phosphorus", IDS_PHOSPHORUS, IDS_MILLIGRAM, NUTRIENT_GROUP_MINERALS,
     "phosphorus_mg", Sr24Conversion::None},
    {TRACKED_POTASSIUM, "potassium", IDS_POTASSIUM, IDS_MILLIGRAM, NUTRIENT_GROUP_MINERALS, "potassium_mg",
     Sr24Conversion::None},
    {TRACKED_ZINC, "zinc", IDS_ZINC, IDS_MILLIGRAM, NUTRIENT_GROUP_MINERALS, "zinc_mg", Sr24Conversion::None},
    {TRACKED_COPPER, "copper", IDS_COPPER, IDS_MILLIGRAM, NUTRIENT_GROUP_MINERALS, "copper_mg",
     Sr24Conversion::None},
    {TRACKED_MANGANESE, "manganese", IDS_MANGANESE, IDS_MILLIGRAM, NUTRIENT_GROUP_MINERALS, "manganese_mg",
     Sr24Conversion::None},
    {TRACKED_SELENIUM, "selenium", IDS_SELENIUM, IDS_MICROGRAM, NUTRIENT_GROUP_MINERALS, "selenium_ug",
     Sr24Conversion::None},
    {TRACKED_VITAMIN_A, "vitaminA", IDS_VITAMIN_A, IDS_MICROGRAM_RAE, NUTRIENT_GROUP_VITAMINS, "retinol_ug",
     Sr24Conversion::RetinolActivity},
    {TRACKED_VITAMIN_C, "vitaminC", IDS_VITAMIN_C, IDS_MILLIGRAM, NUTRIENT_GROUP_VITAMINS, "vitamin_c_mg",
     Sr24Conversion::None},
    {TRACKED_VITAMIN_D, "vitaminD", IDS_VITAMIN_D, IDS_MICROGRAM, NUTRIENT_GROUP_VITAMINS, "vitamin_d_iu",
     Sr24Conversion::VitaminDFromUnits},
    {TRACKED_VITAMIN_E, "vitaminE", IDS_VITAMIN_E, IDS_MILLIGRAM, NUTRIENT_GROUP_VITAMINS, "vitamin_e_mg",
     Sr24Conversion::None},
    {TRACKED_VITAMIN_K, "vitaminK", IDS_VITAMIN_K, IDS_MICROGRAM, NUTRIENT_GROUP_VITAMINS, "vitamin_k_ug",
     Sr24Conversion::None},
    {TRACKED_THIAMIN, "thiamin", IDS_THIAMIN, IDS_MILLIGRAM, NUTRIENT_GROUP_VITAMINS, "b1_thiamine_mg",
     Sr24Conversion::None},
    {TRACKED_RIBOFLAVIN, "riboflavin", IDS_RIBOFLAVIN, IDS_MILLIGRAM, NUTRIENT_GROUP_VITAMINS,
     "b2_riboflavin_mg", Sr24Conversion::None},
    {TRACKED_NIACIN, "niacin", IDS_NIACIN, IDS_MILLIGRAM, NUTRIENT_GROUP_VITAMINS, "b3_niacin_mg",
     Sr24Conversion::None},
    {TRACKED_PANTOTHENIC_ACID, "pantothenicAcid", IDS_PANTOTHENIC_ACID, IDS_MILLIGRAM,
     NUTRIENT_GROUP_VITAMINS, "b5_pantothenic_acid_mg", Sr24Conversion::None},
    {TRACKED_VITAMIN_B6, "vitaminB6", IDS_VITAMIN_B6, IDS_MILLIGRAM, NUTRIENT_GROUP_VITAMINS,
     "b6_pyridoxine_mg", Sr24Conversion::None},
    {TRACKED_FOLATE, "folate", IDS_FOLATE, IDS_MICROGRAM, NUTRIENT_GROUP_VITAMINS, "folate_ug",
     Sr24Conversion::None},
    {TRACKED_VITAMIN_B12, "vitaminB12", IDS_VITAMIN_B12, IDS_MICROGRAM, NUTRIENT_GROUP_VITAMINS,
     "b12_cyanocobalamin_ug", Sr24Conversion::None},
    {TRACKED_CHOLINE, "choline", IDS_CHOLINE, IDS_MILLIGRAM, NUTRIENT_GROUP_VITAMINS, "choline_mg",
     Sr24Conversion::None},
    {TRACKED_WATER, "water", IDS_WATER, IDS_GRAM, NUTRIENT_GROUP_OTHER, "water_g", Sr24Conversion::None},
    {TRACKED_CAFFEINE, "caffeine", IDS_CAFFEINE, IDS_MILLIGRAM, NUTRIENT_GROUP_OTHER, "caffeine_mg",
     Sr24Conversion::None},
    {TRACKED_ALCOHOL, "alcohol", IDS_ALCOHOL, IDS_GRAM, NUTRIENT_GROUP_OTHER, "alcohol_g",
     Sr24Conversion::None},
}};

// Each row stands at the index of its nutrient.
static_assert(std::ranges::all_of(kTrackedNutrients, [](const TrackedNutrientInfo& info)
                                  { return &kTrackedNutrients[info.nutrient] == &info; }));
} // namespace

// The span has a fixed size and points at constant static data, so it may be kept for as long as
// the program runs. Its order is that of the enum, in which nutrients of one group stand together.
std::span<const TrackedNutrientInfo, TRACKED_NUTRIENT_COUNT> GetTrackedNutrients()
{
    return kTrackedNutrients;
}

const TrackedNutrientInfo& GetTrackedNutrientInfo(TrackedNutrient nutrient)
{
    // at() throws std::out_of_range for a value that is no nutrient, such as
    // TRACKED_NUTRIENT_COUNT. A negative one becomes a huge index through the cast and throws too.
    return kTrackedNutrients.at(static_cast<std::size_t>(nutrient));
}

// The match is exact and respects case: "fibre" is found, "Fibre" is not. The intake parser relies
// on the empty result to reject lines with an unknown nutrient.
std::optional<TrackedNutrient> FindTrackedNutrient(std::string_view key)
{
    // The projection compares the key of each row, so the search ends at the first row with that
    // key. Keys therefore have to be unique for each nutrient to be reachable.
    const auto found = std::ranges::find(kTrackedNutrients, key, &TrackedNutrientInfo::key);
    return found == kTrackedNutrients.end() ? std::nullopt : std::optional(found->nutrient);
}

std::string GetTrackedNutrientName(TrackedNutrient nutrient)
{
    return LoadString(GetTrackedNutrientInfo(nutrient).nNameId);
}

// This text is more than a label: the intake parser compares the unit column of its data with it.
// A changed unit string needs the same change in that data, or the whole intake table is rejected.
std::string GetTrackedNutrientUnit(TrackedNutrient nutrient)
{
    return LoadString(GetTrackedNutrientInfo(nutrient).nUnitId);
}

std::string GetNutrientGroupName(NutrientGroup group)
{
    // The headings' string ids must be consecutive from IDS_NUTRIENT_GROUP_NAME, in the order of
    // NutrientGroup.
    return LoadString(IDS_NUTRIENT_GROUP_NAME + group);
}

std::string FormatTrackedAmount(double amount)
{
    // 123.4 gives "123", 12.34 gives "12.3" and 1.234 gives "1.23". The amount before rounding
    // decides, so 99.96 keeps its one decimal and prints as "100.0". Only an exact 0 prints as
    // "0"; a trace of 0.001 prints as "0.00".
    const int nDecimals = amount >= 100 || amount == 0 ? 0 : amount >= 10 ? 1 : 2;
    char text[32];
    // snprintf cuts a longer number to 31 characters and still ends it with a null. The decimal
    // mark is that of the current C locale.
    std::snprintf(text, sizeof text, "%.*f", nDecimals, amount);
    return text;
}
