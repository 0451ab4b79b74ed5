#include "calculators/NormalWeight.h"

#include <gtest/gtest.h>

namespace
{
struct WeightCell
{
    int nHeight;
    std::uint16_t band;
    std::uint16_t sex;
    int nLowPounds, nHighPounds, nLowKilograms, nHighKilograms;
};

constexpr std::uint16_t MALE = 0;
constexpr std::uint16_t FEMALE = 1;

// The desirable-weight sample table: six heights, two age bands, both sexes.
constexpr WeightCell kSampleTable[] = {
    {57, AGE_19_TO_34, MALE, 90, 112, 40, 50},    {57, AGE_19_TO_34, FEMALE, 86, 106, 39, 48},
    {57, AGE_OVER_34, MALE, 100, 122, 45, 55},    {57, AGE_OVER_34, FEMALE, 96, 115, 43, 52},
    {60, AGE_19_TO_34, MALE, 101, 127, 45, 57},   {60, AGE_19_TO_34, FEMALE, 97, 120, 43, 54},
    {60, AGE_OVER_34, MALE, 113, 138, 51, 62},    {60, AGE_OVER_34, FEMALE, 108, 131, 48, 59},
    {68, AGE_19_TO_34, MALE, 132, 165, 59, 74},   {68, AGE_19_TO_34, FEMALE, 126, 156, 57, 70},
    {68, AGE_OVER_34, MALE, 148, 180, 67, 81},    {68, AGE_OVER_34, FEMALE, 141, 171, 63, 77},
    {71, AGE_19_TO_34, MALE, 144, 180, 65, 81},   {71, AGE_19_TO_34, FEMALE, 138, 171, 62, 77},
    {71, AGE_OVER_34, MALE, 160, 195, 72, 88},    {71, AGE_OVER_34, FEMALE, 153, 185, 69, 83},
    {72, AGE_19_TO_34, MALE, 148, 184, 67, 83},   {72, AGE_19_TO_34, FEMALE, 141, 174, 63, 78},
    {72, AGE_OVER_34, MALE, 164, 200, 74, 90},    {72, AGE_OVER_34, FEMALE, 157, 190, 71, 86},
    {80, AGE_19_TO_34, MALE, 179, 224, 81, 101},  {80, AGE_19_TO_34, FEMALE, 171, 212, 77, 96},
    {80, AGE_OVER_34, MALE, 199, 243, 90, 110},   {80, AGE_OVER_34, FEMALE, 190, 230, 86, 104},
};
} // namespace

TEST(NormalWeight, SampleTable)
{
    for (const WeightCell& cell : kSampleTable)
    {
        const NormalWeightRange range = ComputeNormalWeightRange(cell.nHeight, cell.band, cell.sex);
        SCOPED_TRACE(testing::Message() << cell.nHeight << " in, band " << cell.band << ", sex " << cell.sex);
        EXPECT_EQ(range.nLowPounds, cell.nLowPounds);
        EXPECT_EQ(range.nHighPounds, cell.nHighPounds);
        EXPECT_EQ(range.nLowKilograms, cell.nLowKilograms);
        EXPECT_EQ(range.nHighKilograms, cell.nHighKilograms);
    }
}

TEST(NormalWeight, LowerBoundIsKeptBeforeTheCorrectionBySex)
{
    EXPECT_EQ(ComputeNormalWeightRange(68, AGE_OVER_34, MALE).nLowerBound, 141);
    EXPECT_EQ(ComputeNormalWeightRange(68, AGE_19_TO_34, FEMALE).nLowerBound, 126);
    // Any sex other than 1 counts as male, the pregnant person group included.
    EXPECT_EQ(ComputeNormalWeightRange(68, AGE_OVER_34, 2).nLowPounds, 148);
}

TEST(NormalWeight, Texts)
{
    EXPECT_EQ(FormatHeight(68), "5'8\"   or   172 cm.");
    EXPECT_EQ(FormatHeight(60), "5'0\"   or   152 cm.");
    EXPECT_EQ(FormatHeight(57), "4'9\"   or   144 cm.");
    EXPECT_EQ(FormatHeight(71), "5'11\"   or   180 cm.");
    EXPECT_EQ(FormatWeightRange(ComputeNormalWeightRange(68, AGE_OVER_34, MALE)),
              "148 - 180 lbs.    or    67 - 81 kg.");
}
