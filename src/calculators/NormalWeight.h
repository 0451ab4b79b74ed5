#pragma once

#include <cstdint>
#include <string>

inline constexpr std::uint16_t MIN_HEIGHT_INCHES = 57; // 4 ft 9 in
inline constexpr std::uint16_t MAX_HEIGHT_INCHES = 80; // 6 ft 8 in

enum AgeBand : std::uint16_t
{
    AGE_OVER_34,
    AGE_19_TO_34,
};

// The sex of the desirable-weight dialog; every value other than SEX_FEMALE counts as male.
enum Sex : std::uint16_t
{
    SEX_MALE,
    SEX_FEMALE,
};

// The normal weight range in whole pounds and kilograms; nLowerBound is the lower bound before
// the correction by sex.
struct NormalWeightRange
{
    int nLowPounds = 0;
    int nHighPounds = 0;
    int nLowerBound = 0;
    int nLowKilograms = 0;
    int nHighKilograms = 0;
};

// Height in inches, band an AgeBand, sex a Sex.
NormalWeightRange ComputeNormalWeightRange(int nHeight, std::uint16_t band, std::uint16_t sex);

// "5'8\"   or   172 cm." for 68 inches.
std::string FormatHeight(int nHeight);

// "148 - 180 lbs.    or    67 - 81 kg."
std::string FormatWeightRange(const NormalWeightRange& range);
