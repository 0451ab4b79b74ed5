/*
 * Holds the expected weight ranges as constants, one cell for each combination of height, age band
 * and sex. The tests of the calculation and those of the dialog read the same table, so a changed
 * number affects both.
 */
#pragma once

#include "calculators/NormalWeight.h"

struct WeightCell
{
    int nHeight;
    std::uint16_t band;
    std::uint16_t sex;
    int nLowPounds, nHighPounds, nLowKilograms, nHighKilograms;
};

// The desirable-weight sample table: six heights, two age bands, both sexes.
inline constexpr WeightCell kSampleTable[] = {
    {57, AGE_19_TO_34, SEX_MALE, 90, 112, 40, 50},   {57, AGE_19_TO_34, SEX_FEMALE, 86, 106, 39, 48},
    {57, AGE_OVER_34, SEX_MALE, 100, 122, 45, 55},   {57, AGE_OVER_34, SEX_FEMALE, 96, 115, 43, 52},
    {60, AGE_19_TO_34, SEX_MALE, 101, 127, 45, 57},  {60, AGE_19_TO_34, SEX_FEMALE, 97, 120, 43, 54},
    {60, AGE_OVER_34, SEX_MALE, 113, 138, 51, 62},   {60, AGE_OVER_34, SEX_FEMALE, 108, 131, 48, 59},
    {68, AGE_19_TO_34, SEX_MALE, 132, 165, 59, 74},  {68, AGE_19_TO_34, SEX_FEMALE, 126, 156, 57, 70},
    {68, AGE_OVER_34, SEX_MALE, 148, 180, 67, 81},   {68, AGE_OVER_34, SEX_FEMALE, 141, 171, 63, 77},
    {71, AGE_19_TO_34, SEX_MALE, 144, 180, 65, 81},  {71, AGE_19_TO_34, SEX_FEMALE, 138, 171, 62, 77},
    {71, AGE_OVER_34, SEX_MALE, 160, 195, 72, 88},   {71, AGE_OVER_34, SEX_FEMALE, 153, 185, 69, 83},
    {72, AGE_19_TO_34, SEX_MALE, 148, 184, 67, 83},  {72, AGE_19_TO_34, SEX_FEMALE, 141, 174, 63, 78},
    {72, AGE_OVER_34, SEX_MALE, 164, 200, 74, 90},   {72, AGE_OVER_34, SEX_FEMALE, 157, 190, 71, 86},
    {80, AGE_19_TO_34, SEX_MALE, 179, 224, 81, 101}, {80, AGE_19_TO_34, SEX_FEMALE, 171, 212, 77, 96},
    {80, AGE_OVER_34, SEX_MALE, 199, 243, 90, 110},  {80, AGE_OVER_34, SEX_FEMALE, 190, 230, 86, 104},
};
