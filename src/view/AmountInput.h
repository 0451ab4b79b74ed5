#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The amount field of the view: whole grams shown as the number followed by "g".

inline constexpr std::uint16_t FALLBACK_AMOUNT = 100;
inline constexpr std::uint16_t MAX_AMOUNT = 10000;

// The amount typed into the field: the leading number of its first four characters as an unsigned
// 16-bit value; 0 or more than 10000 (also empty, negative or no number) gives 100.
std::uint16_t ParseAmountText(std::string_view text);

// A positive number with a unit after it, of servings of the food ("2x", "1.5 servings") or of
// weight ("3 oz", "0.5 lb", "1.5 kg"), in grams: truncated, at least 1, and as large as it comes
// (up to the largest 32-bit value), so it can be more than an entry holds. Nothing for other texts,
// grams among them ("250 g" is read as ParseAmountText reads it).
std::optional<std::int32_t> ParseAmountWithUnit(std::string_view text, std::int32_t nServingWeight);

// The grams the field asks for: an amount with a unit, otherwise ParseAmountText of the text.
std::int32_t ParseAmountInput(std::string_view text, std::int32_t nServingWeight);

// "244g" for 244 grams.
std::string FormatAmountText(std::uint16_t nGrams);
