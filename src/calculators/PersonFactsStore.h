#pragma once

#include "calculators/PersonFacts.h"

// Limits of the caloric-need dialog's numbers.
inline constexpr std::uint16_t MIN_AGE = 20;
inline constexpr std::uint16_t MAX_AGE = 65;
inline constexpr std::uint16_t MIN_IDEAL_WEIGHT = 100;
inline constexpr std::uint16_t MAX_IDEAL_WEIGHT = 300;
inline constexpr std::uint16_t MIN_ACTIVITY = 1;
inline constexpr std::uint16_t MAX_ACTIVITY = 10;

// The facts as the caloric-need dialog opens with them: age 40, 180 lb, activity 5 and group 0
// when absent, the numbers brought within the dialog's limits, the group as stored.
PersonFacts LoadCaloricNeedFacts();

// The facts as stored, 0 where absent and without limits: what the recommended intake rests on.
PersonFacts ReadStoredPersonFacts();

// Age and ideal weight have been confirmed once.
bool HasPersonFacts(const PersonFacts& facts);

// Writes age, weight, ideal weight, activity and group, in that order. When the settings file does
// not take them, they are kept for the rest of the run instead.
void StorePersonFacts(const PersonFacts& facts);
