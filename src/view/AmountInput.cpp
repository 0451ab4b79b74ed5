#include "view/AmountInput.h"

#include "common/AsciiText.h"
#include "common/TextFormat.h"

#include <algorithm>
#include <array>
#include <limits>

namespace
{
constexpr std::size_t AMOUNT_CHARACTERS_READ = 4;
constexpr std::string_view BLANKS = " \t";

// A unit the field takes after a number: its spellings, in lower case, and the milligrams it weighs
// (none: one serving of the food).
struct AmountUnit
{
    std::array<std::string_view, 5> spellings;
    std::optional<std::uint64_t> nMilligrams;
};

constexpr AmountUnit AMOUNT_UNITS[] = {
    {{"x", "serving", "servings", "unit", "units"}, std::nullopt},
    {{"oz", "oz.", "ounce", "ounces"}, 28'350}, // the ounce of the quick amounts
    {{"lb", "lbs", "pound", "pounds"}, 453'592},
    {{"kg", "kilogram", "kilograms"}, 1'000'000},
};

constexpr std::uint64_t MILLIGRAMS_PER_GRAM = 1000;
// A number is counted in millionths; digits after the sixth decimal are dropped.
constexpr int DECIMALS_KEPT = 6;
constexpr std::uint64_t MILLIONTHS_PER_ONE = 1'000'000;
constexpr std::uint64_t MAX_COUNT = std::numeric_limits<std::uint64_t>::max();

std::string_view TrimBlanks(std::string_view text)
{
    const std::size_t nFirst = text.find_first_not_of(BLANKS);
    if (nFirst == std::string_view::npos)
        return {};
    return text.substr(nFirst, text.find_last_not_of(BLANKS) - nFirst + 1);
}

// n x 10 + the digit, staying at the largest count once it gets there.
std::uint64_t AppendDigit(std::uint64_t n, unsigned nDigit)
{
    return n > (MAX_COUNT - nDigit) / 10 ? MAX_COUNT : n * 10 + nDigit;
}

// A positive decimal number at the start of the text ("2", "0.5", ".5", "2."), in millionths; the
// text is left with what follows it.
std::optional<std::uint64_t> TakePositiveNumber(std::string_view& text)
{
    std::uint64_t nMillionths = 0;
    bool bPositive = false;
    std::optional<int> nDecimals; // from the decimal point on
    std::size_t i = 0;
    for (; i < text.size(); ++i)
    {
        const char c = text[i];
        if (c == '.' && !nDecimals)
        {
            nDecimals = 0;
            continue;
        }
        if (!IsAsciiDigit(c))
            break;
        bPositive = bPositive || c != '0';
        if (nDecimals >= DECIMALS_KEPT)
            continue;
        nMillionths = AppendDigit(nMillionths, static_cast<unsigned>(c - '0'));
        if (nDecimals)
            ++*nDecimals;
    }
    if (!bPositive)
        return std::nullopt;
    for (int n = nDecimals.value_or(0); n < DECIMALS_KEPT; ++n)
        nMillionths = AppendDigit(nMillionths, 0);
    text.remove_prefix(i);
    return nMillionths;
}

const AmountUnit* FindAmountUnit(std::string_view text)
{
    // Unused spellings are empty: no unit is no unit.
    if (text.empty())
        return nullptr;
    const std::string spelling = FoldAsciiTextCase(text);
    const auto found =
        std::ranges::find_if(AMOUNT_UNITS, [&spelling](const AmountUnit& unit)
                             { return std::ranges::find(unit.spellings, spelling) != unit.spellings.end(); });
    return found == std::end(AMOUNT_UNITS) ? nullptr : found;
}

// Whole grams of the count of millionths of units of the weight, truncated, at least 1 and at most
// the largest 32-bit value.
std::int32_t ToGrams(std::uint64_t nMillionths, std::uint64_t nMilligramsPerUnit)
{
    constexpr auto MAX_GRAMS = static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max());
    const std::uint64_t nGrams =
        nMilligramsPerUnit != 0 && nMillionths > MAX_COUNT / nMilligramsPerUnit
            ? MAX_GRAMS
            : nMillionths * nMilligramsPerUnit / (MILLIONTHS_PER_ONE * MILLIGRAMS_PER_GRAM);
    return static_cast<std::int32_t>(std::clamp<std::uint64_t>(nGrams, 1, MAX_GRAMS));
}
} // namespace

std::uint16_t ParseAmountText(std::string_view text)
{
    // Four characters hold at most 9999; "-5" wraps to 65531, so it falls back to 100.
    const auto nAmount =
        static_cast<std::uint16_t>(ParseLeadingInteger(text.substr(0, AMOUNT_CHARACTERS_READ), true));
    return nAmount == 0 || nAmount > MAX_AMOUNT ? FALLBACK_AMOUNT : nAmount;
}

std::optional<std::int32_t> ParseAmountWithUnit(std::string_view text, std::int32_t nServingWeight)
{
    std::string_view rest = TrimBlanks(text);
    const std::optional<std::uint64_t> nMillionths = TakePositiveNumber(rest);
    const AmountUnit* pUnit = nMillionths ? FindAmountUnit(TrimBlanks(rest)) : nullptr;
    if (pUnit == nullptr)
        return std::nullopt;
    const std::uint64_t nServingMilligrams =
        static_cast<std::uint64_t>(std::max(nServingWeight, 0)) * MILLIGRAMS_PER_GRAM;
    return ToGrams(*nMillionths, pUnit->nMilligrams.value_or(nServingMilligrams));
}

std::int32_t ParseAmountInput(std::string_view text, std::int32_t nServingWeight)
{
    return ParseAmountWithUnit(text, nServingWeight).value_or(ParseAmountText(text));
}

std::string FormatAmountText(std::uint16_t nGrams)
{
    return std::to_string(nGrams) + "g";
}
