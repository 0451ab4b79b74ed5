#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The amount field of the view: whole grams shown as the number followed by "g".

inline constexpr std::uint16_t FALLBACK_AMOUNT = 100;
inline constexpr std::uint16_t MAX_AMOUNT = 10000;

// The amount typed into the field: the leading number of its first four characters as an unsigned
// 16-bit value; 0 or more than 10000 (also empty, negative or no number) gives 100.
std::uint16_t ParseAmountText(std::string_view text);

// "244g" for 244 grams.
std::string FormatAmountText(std::uint16_t nGrams);
