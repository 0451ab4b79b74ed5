#pragma once

#include "nutrients/NutrientTable.h"
#include "support/TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>

// The table the program compiles in, read from the repository's copy.
inline const CNutrientTable& GetRepositoryNutrientTable()
{
    static const CNutrientTable table = []
    {
        CNutrientTable loaded;
        loaded.Load(ReadFileBytes(NUTRIENT_TABLE_FILE));
        return loaded;
    }();
    return table;
}

// The same amounts known, equal within rounding.
inline void ExpectSameProfile(const NutrientProfile& actual, const NutrientProfile& expected)
{
    for (const TrackedNutrientInfo& info : GetTrackedNutrients())
    {
        ASSERT_EQ(actual.IsKnown(info.nutrient), expected.IsKnown(info.nutrient)) << info.key;
        if (expected.IsKnown(info.nutrient))
        {
            EXPECT_NEAR(*actual.Get(info.nutrient), *expected.Get(info.nutrient), 1e-9) << info.key;
        }
    }
}
