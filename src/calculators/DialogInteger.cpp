/*
 * Reads a number field by trimming blanks, taking at most one sign and accumulating digits, and
 * gives no value once a character or the size does not fit.
 */
#include "calculators/DialogInteger.h"

#include <limits>

namespace
{
bool IsBlank(char c)
{
    return c == ' ' || c == '\t';
}
bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}
} // namespace

std::optional<std::int16_t> ParseDialogInteger(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    bool bNegative = false;
    if (!text.empty() && (text.front() == '-' || text.front() == '+'))
    {
        bNegative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty())
        return std::nullopt;

    // This is 32768, one above the largest positive value, so that "-32768" gets through the loop;
    // the check after the sign is applied turns away a plain "32768".
    constexpr std::int32_t LIMIT = std::numeric_limits<std::int16_t>::max() + 1;
    std::int32_t magnitude = 0;
    for (char c : text)
    {
        if (!IsDigit(c))
            return std::nullopt;
        magnitude = magnitude * 10 + (c - '0');
        // Checking after each digit keeps the next multiplication within 32 bits, however long the
        // text is.
        if (magnitude > LIMIT)
            return std::nullopt;
    }
    const std::int32_t value = bNegative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int16_t>::max())
        return std::nullopt;
    return static_cast<std::int16_t>(value);
}
