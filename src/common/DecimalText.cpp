#include "common/DecimalText.h"

#include <algorithm>
#include <cctype>

namespace
{
constexpr std::int64_t kLargestScaled = 1'000'000'000'000;

bool IsDigits(std::string_view text)
{
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

std::int64_t PowerOfTen(int exponent)
{
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}
} // namespace

std::optional<std::int64_t> ScaleDecimalText(std::string_view text, int shift)
{
    if (text.empty())
        return 0;
    const auto point = text.find('.');
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    if (whole.empty() || !IsDigits(whole) || !IsDigits(fraction) ||
        (point != std::string_view::npos && fraction.empty()))
        return std::nullopt;

    std::int64_t value = 0;
    auto appendDigit = [&value](char digit)
    {
        // The limit is tested after each digit, so value never exceeds ten times the limit plus
        // nine.
        value = value * 10 + (digit - '0');
        return value <= kLargestScaled;
    };
    for (char digit : whole)
        if (!appendDigit(digit))
            return std::nullopt;
    // With shift 2, "51.368" gives 5136 and the unused 8 rounds it to 5137; "7" is padded to 700.
    for (int i = 0; i < shift; ++i)
        if (!appendDigit(i < static_cast<int>(fraction.size()) ? fraction[static_cast<std::size_t>(i)] : '0'))
            return std::nullopt;
    if (shift < static_cast<int>(fraction.size()) && fraction[static_cast<std::size_t>(shift)] >= '5')
        ++value;
    return value;
}

std::string FormatRoundedDecimal(std::int64_t scaled, int shift, int nDecimals)
{
    const std::int64_t unit = PowerOfTen(nDecimals);
    const std::int64_t rounded = DivideRounded(scaled, PowerOfTen(shift - nDecimals));
    std::string text = std::to_string(rounded / unit);
    if (nDecimals > 0)
    {
        const std::string fraction = std::to_string(rounded % unit);
        text += "." + std::string(static_cast<std::size_t>(nDecimals) - fraction.size(), '0') + fraction;
    }
    return text;
}

std::optional<std::int64_t> ParseWholeNumber(std::string_view text)
{
    // Twelve digits stay below 10^12; leading zeros count toward the twelve.
    if (text.empty() || text.size() > 12 || !IsDigits(text))
        return std::nullopt;
    std::int64_t value = 0;
    for (char digit : text)
        value = value * 10 + (digit - '0');
    return value;
}

std::string FormatShortestDecimal(double value)
{
    char text[32];
    const auto [end, error] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, error == std::errc() ? end : text);
}
