/*
 * Turns a stored food text into the line a list shows, and an entry's grams into text with the
 * unit symbol.
 */
#include "view/FoodListText.h"

#include "fooddb/FoodId.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace
{
// Position of the character before the first ';', or 0 when there is none before it.
std::size_t StartBeforeSeparator(std::string_view text)
{
    const std::size_t separator = text.find(';');
    return separator == std::string_view::npos || separator == 0 ? 0 : separator - 1;
}
} // namespace

std::string GetFoodDisplayText(std::string_view text)
{
    // Keeps one character before the separator to turn into the dash: "123;Milk" is cut to
    // "3;Milk" and becomes "- Milk". A text starting with ';' just gets a space there.
    std::string display(text.substr(StartBeforeSeparator(text)));
    const std::size_t separator = display.find(';');
    if (separator != std::string::npos)
    {
        display[separator] = ' ';
        if (separator > 0)
            display[separator - 1] = '-';
    }
    return display;
}

std::string FormatEntryGrams(std::uint16_t nGrams)
{
    return std::to_string(nGrams) + " " + LoadString(IDS_NUTRIENT_UNIT_SYMBOL + NUTRIENT_WEIGHT);
}
