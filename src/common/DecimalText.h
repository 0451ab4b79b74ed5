#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Scales a non-negative decimal text ("51.368", "717.0", "") by 10^shift and rounds to nearest,
// halves up, exactly (no binary floating point). An empty text is 0. Nothing for a text that is
// not a plain decimal number.
std::optional<std::int64_t> ScaleDecimalText(std::string_view text, int shift);

// The non-negative value scaled by 10^shift as a decimal text with nDecimals decimals (at most
// shift), rounded to nearest, halves up, exactly: 8500 scaled by 10^4 gives "0.9" with one decimal.
std::string FormatRoundedDecimal(std::int64_t scaled, int shift, int nDecimals);

// Parses a whole non-negative number; nothing unless the whole text is digits.
std::optional<std::int64_t> ParseWholeNumber(std::string_view text);

// The shortest decimal text that reads back as the same number: 244, 14.2, 1e-05.
std::string FormatShortestDecimal(double value);

// The number the whole text spells as std::from_chars reads it (no blanks, no '+'); nothing for
// any other text.
template <typename Number> std::optional<Number> ParseNumberText(std::string_view text)
{
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || error != std::errc() || end != text.data() + text.size())
        return std::nullopt;
    return value;
}

// numerator / denominator rounded to nearest, halves up, for a non-negative numerator and a
// positive denominator.
inline std::int64_t DivideRounded(std::int64_t numerator, std::int64_t denominator)
{
    return (numerator + denominator / 2) / denominator;
}
