/*
 * Computes a normal weight range from height, age band and sex in truncating integer steps, and
 * formats heights and ranges for display.
 */
#include "calculators/NormalWeight.h"

#include "calculators/RecommendedIntake.h"

namespace
{
// value x per-thousand factor, truncated toward zero.
int ScalePermille(int value, int nPermille)
{
    return value * nPermille / 1000;
}
} // namespace

NormalWeightRange ComputeNormalWeightRange(int nHeight, std::uint16_t band, std::uint16_t sex)
{
    const bool bYoung = band == AGE_19_TO_34;
    const int nInchesAboveMinimum = nHeight - MIN_HEIGHT_INCHES;

    NormalWeightRange range;
    // At 57 inches only the base of 86 or 96 pounds remains. For 68 inches and the older band, 11
    // * 4111 / 1000 = 45, plus 96 gives 141.
    range.nLowerBound = bYoung ? ScalePermille(nInchesAboveMinimum, 3722) + 86
                               : ScalePermille(nInchesAboveMinimum, 4111) + 96;
    // Taken from the bound before the correction by sex: 141 gives 180. A man's lower bound then
    // rises to 148, while a woman keeps 141 and her upper bound drops to 171.
    range.nHighPounds = ScalePermille(range.nLowerBound, bYoung ? 1310 : 1280);
    if (sex == SEX_FEMALE)
    {
        range.nLowPounds = range.nLowerBound;
        range.nHighPounds = ScalePermille(range.nHighPounds, 950);
    }
    else
        range.nLowPounds = ScalePermille(range.nLowerBound, 1050);
    // The kilograms come from the pounds already rounded down and are cut again, so 180 pounds
    // show as 81 kg.
    range.nLowKilograms = static_cast<int>(PoundsToKilograms(range.nLowPounds));
    range.nHighKilograms = static_cast<int>(PoundsToKilograms(range.nHighPounds));
    return range;
}

std::string FormatHeight(int nHeight)
{
    const int nFeet = nHeight / 12;
    const int nInches = nHeight - 12 * nFeet;
    // 254 / 100 is 2.54 cm per inch in integers; 68 inches give 172.
    const int nCentimetres = nHeight * 254 / 100;
    return std::to_string(nFeet) + "'" + std::to_string(nInches) + "\"   or   " +
           std::to_string(nCentimetres) + " cm.";
}

std::string FormatWeightRange(const NormalWeightRange& range)
{
    return std::to_string(range.nLowPounds) + " - " + std::to_string(range.nHighPounds) + " lbs.    or    " +
           std::to_string(range.nLowKilograms) + " - " + std::to_string(range.nHighKilograms) + " kg.";
}
