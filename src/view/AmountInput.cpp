/*
 * Converts between the amount field's text and whole grams.
 */
#include "view/AmountInput.h"

#include "common/TextFormat.h"

namespace
{
constexpr std::size_t AMOUNT_CHARACTERS_READ = 4;
}

std::uint16_t ParseAmountText(std::string_view text)
{
    // Four characters hold at most 9999; "-5" wraps to 65531, so it falls back to 100.
    const auto nAmount =
        static_cast<std::uint16_t>(ParseLeadingInteger(text.substr(0, AMOUNT_CHARACTERS_READ), true));
    return nAmount == 0 || nAmount > MAX_AMOUNT ? FALLBACK_AMOUNT : nAmount;
}

std::string FormatAmountText(std::uint16_t nGrams)
{
    return std::to_string(nGrams) + "g";
}
