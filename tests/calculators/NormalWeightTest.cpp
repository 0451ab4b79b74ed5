/*
 * Checks the weight calculation and its two text formatters without a dialog. The shared sample
 * table covers the ranges; single calls cover the lower bound and the texts.
 */
#include "calculators/NormalWeight.h"
#include "calculators/NormalWeightSamples.h"

#include <gtest/gtest.h>

TEST(NormalWeight, SampleTable)
{
    for (const WeightCell& cell : kSampleTable)
    {
        const NormalWeightRange range = ComputeNormalWeightRange(cell.nHeight, cell.band, cell.sex);
        // Names the cell in a failure message, since the comparisons below show only the two
        // numbers.
        SCOPED_TRACE(testing::Message() << cell.nHeight << " in, band " << cell.band << ", sex " << cell.sex);
        EXPECT_EQ(range.nLowPounds, cell.nLowPounds);
        EXPECT_EQ(range.nHighPounds, cell.nHighPounds);
        EXPECT_EQ(range.nLowKilograms, cell.nLowKilograms);
        EXPECT_EQ(range.nHighKilograms, cell.nHighKilograms);
    }
}

TEST(NormalWeight, LowerBoundIsKeptBeforeTheCorrectionBySex)
{
    // For a male the bound stays at 141 while the corrected low weight is 148.
    EXPECT_EQ(ComputeNormalWeightRange(68, AGE_OVER_34, SEX_MALE).nLowerBound, 141);
    EXPECT_EQ(ComputeNormalWeightRange(68, AGE_19_TO_34, SEX_FEMALE).nLowerBound, 126);
    // Any sex other than 1 counts as male, the pregnant person group included.
    EXPECT_EQ(ComputeNormalWeightRange(68, AGE_OVER_34, 2).nLowPounds, 148);
}

TEST(NormalWeight, Texts)
{
    EXPECT_EQ(FormatHeight(68), "5'8\"   or   172 cm.");
    // A full number of feet still shows its inches as 0.
    EXPECT_EQ(FormatHeight(60), "5'0\"   or   152 cm.");
    // 57 inches are 144.78 cm; the fraction is dropped.
    EXPECT_EQ(FormatHeight(57), "4'9\"   or   144 cm.");
    EXPECT_EQ(FormatHeight(71), "5'11\"   or   180 cm.");
    EXPECT_EQ(FormatWeightRange(ComputeNormalWeightRange(68, AGE_OVER_34, SEX_MALE)),
              "148 - 180 lbs.    or    67 - 81 kg.");
}
