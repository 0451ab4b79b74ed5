#pragma once

#include <cstdint>

// The person groups of the caloric-need dialog's list, in list order.
enum PersonGroup : std::uint16_t
{
    PERSON_MALE,
    PERSON_FEMALE,
    PERSON_PREGNANT,
    PERSON_LACTATING_FIRST,
    PERSON_LACTATING_SECOND,
};
inline constexpr int PERSON_GROUP_COUNT = 5;

// The personal facts the recommended intake rests on.
struct PersonFacts
{
    std::uint16_t nAge = 0;         // years
    std::uint16_t nIdealWeight = 0; // whole pounds
    std::uint16_t nActivity = 0;    // 1 = sedentary .. 10 = strenuous
    std::uint16_t nGroup = 0;       // PersonGroup, any other value counts as male

    bool operator==(const PersonFacts&) const = default;
};
