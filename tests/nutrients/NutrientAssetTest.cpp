/*
 * Checks the compiled-in nutrient table against the repository's file row by row, stopping at the
 * first difference.
 */
#include "NutrientTableTestSupport.h"

#include "nutrients/qt/NutrientAsset.h"

#include <gtest/gtest.h>

// The table compiled into the program is the repository's copy.
TEST(NutrientAsset, HoldsTheRepositoryTable)
{
    const CNutrientTable& compiled = GetNutrientTable();
    const CNutrientTable& copy = GetRepositoryNutrientTable();
    // Without the fixed count, two tables that both failed to load would match at 0 rows.
    ASSERT_EQ(compiled.Count(), 8858);
    ASSERT_EQ(compiled.Count(), copy.Count());
    for (int i = 0; i < compiled.Count(); ++i)
    {
        ASSERT_EQ(compiled.GetNdb(i), copy.GetNdb(i));
        // Compared as optionals: an unknown value equals only another unknown, not 0.
        ASSERT_EQ(compiled.GetEnergyPer100Grams(i), copy.GetEnergyPer100Grams(i));
        for (const TrackedNutrientInfo& info : GetTrackedNutrients())
            ASSERT_EQ(compiled.GetPer100Grams(i, info.nutrient), copy.GetPer100Grams(i, info.nutrient))
                << compiled.GetNdb(i) << " " << info.key;
    }
}
