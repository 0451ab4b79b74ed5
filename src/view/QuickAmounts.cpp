/*
 * Builds the quick amount popup for a mode and turns the chosen command back into grams. A command
 * is its range's first number plus the item's position, so the tables here and the ranges in the
 * header must keep the same lengths and order.
 */
#include "view/QuickAmounts.h"

#include "calculators/IntakeState.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <array>

namespace
{
constexpr std::array<const char*, 12> SERVING_TEXTS = {".1", ".2",  ".25", ".33", ".5", ".75",
                                                       "1",  "1.5", "2",   "3",   "4",  "5"};
// The number behind each text, at the same index: a change to one table needs the same change in
// the other.
constexpr std::array<float, 12> SERVING_FACTORS = {0.1f, 0.2f, 0.25f, 0.33f, 0.5f, 0.75f,
                                                   1.0f, 1.5f, 2.0f,  3.0f,  4.0f, 5.0f};
constexpr int OUNCE_COUNT = 8;
constexpr float GRAMS_PER_OUNCE = 28.35f;
// Ten amounts for the ten commands from 32825 to 32834; a longer table would give items whose
// commands are not recognised.
constexpr std::array<std::uint16_t, 10> GRAM_AMOUNTS = {10, 25, 50, 75, 100, 150, 200, 250, 300, 500};

bool InRange(int nCommand, int nFirst, int nLast)
{
    return nCommand >= nFirst && nCommand <= nLast;
}

// Grams as a whole number, truncated.
std::int32_t TruncateGrams(float grams)
{
    // The fraction is cut off, not rounded: 2 oz. is 56.7 and becomes 56 g.
    return static_cast<std::int32_t>(grams);
}
} // namespace

std::vector<QuickAmountItem> GetQuickAmountItems(int nMode)
{
    std::vector<QuickAmountItem> items;
    switch (nMode)
    {
    case MOUSE_OPTION_SERVING:
        for (std::size_t i = 0; i < SERVING_TEXTS.size(); ++i)
            items.push_back({SERVING_TEXTS[i], ID_QUICK_SERVING_FIRST + static_cast<int>(i)});
        // A closing label: command 0 lies outside the quick amount ranges.
        items.push_back({LoadString(IDS_UNITS), 0});
        break;
    case MOUSE_OPTION_OUNCE:
        for (int k = 1; k <= OUNCE_COUNT; ++k)
            items.push_back({std::to_string(k) + " oz.", ID_QUICK_OUNCE_FIRST + k - 1});
        break;
    case MOUSE_OPTION_GRAM:
        for (std::size_t i = 0; i < GRAM_AMOUNTS.size(); ++i)
            items.push_back(
                {std::to_string(GRAM_AMOUNTS[i]) + " g", ID_QUICK_GRAM_FIRST + static_cast<int>(i)});
        break;
    default:
        break;
    }
    return items;
}

bool IsServingCommand(int nCommand)
{
    return InRange(nCommand, ID_QUICK_SERVING_FIRST, ID_QUICK_SERVING_LAST);
}

bool IsQuickAmountCommand(int nCommand)
{
    return IsServingCommand(nCommand) || InRange(nCommand, ID_QUICK_OUNCE_FIRST, ID_QUICK_OUNCE_LAST) ||
           InRange(nCommand, ID_QUICK_GRAM_FIRST, ID_QUICK_GRAM_LAST);
}

std::optional<std::int32_t> GetQuickAmountGrams(int nCommand, std::int32_t nServingWeight)
{
    if (IsServingCommand(nCommand))
    {
        const float factor = SERVING_FACTORS[static_cast<std::size_t>(nCommand - ID_QUICK_SERVING_FIRST)];
        // A serving of 244 g times .33 is 80.52 and gives 80 g.
        const std::int32_t nGrams = TruncateGrams(static_cast<float>(nServingWeight) * factor);
        // A tenth of a 5 g serving truncates to 0, which as an entry's amount would stand for one
        // whole serving, so 1 g is used instead.
        return nGrams == 0 ? 1 : nGrams;
    }
    // The first ounce command means 1 oz., hence the + 1.
    if (InRange(nCommand, ID_QUICK_OUNCE_FIRST, ID_QUICK_OUNCE_LAST))
        return TruncateGrams(static_cast<float>(nCommand - ID_QUICK_OUNCE_FIRST + 1) * GRAMS_PER_OUNCE);
    if (InRange(nCommand, ID_QUICK_GRAM_FIRST, ID_QUICK_GRAM_LAST))
        return GRAM_AMOUNTS[static_cast<std::size_t>(nCommand - ID_QUICK_GRAM_FIRST)];
    return std::nullopt;
}
