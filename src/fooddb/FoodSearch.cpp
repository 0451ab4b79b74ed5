/*
 * Prepares search texts and food texts so that a substring test can decide a match. Both sides
 * must be folded before they are compared: MakeFoodSearchPattern folds the pattern and
 * MatchesListedFood the listed line, while MatchesFoldedText expects its text folded already.
 */
#include "fooddb/FoodSearch.h"

#include "common/TextCase.h"

#include <algorithm>

namespace
{
// The text with every character up to and including the first ";" replaced by a space.
std::string BlankOutId(std::string_view text)
{
    std::string blanked(text);
    const std::size_t separator = blanked.find(';');
    // "12;Milk" becomes three spaces and "Milk", keeping its length.
    if (separator != std::string::npos)
        std::fill_n(blanked.begin(), separator + 1, ' ');
    return blanked;
}
} // namespace

std::optional<FoodSearchPattern> MakeFoodSearchPattern(std::string_view searchText)
{
    FoodSearchPattern pattern;
    if (!searchText.empty() && searchText.front() == SEARCH_NEGATION_PREFIX)
    {
        pattern.bNegated = true;
        // Just one prefix is taken off, so "!!a" looks for foods without "!a".
        searchText.remove_prefix(1);
    }
    if (searchText.empty())
        return std::nullopt;
    pattern.text = FoldTextCase(searchText);
    return pattern;
}

bool MatchesFoldedText(const FoodSearchPattern& pattern, std::string_view foldedText)
{
    return (foldedText.find(pattern.text) != std::string_view::npos) != pattern.bNegated;
}

std::string GetBuiltinFoodSearchText(std::string_view foodText)
{
    // Without a '[' find gives npos, and substr keeps the whole text.
    return BlankOutId(foodText.substr(0, foodText.find('[')));
}

std::string GetListedFoodSearchText(std::string_view foodText)
{
    return BlankOutId(foodText);
}

bool MatchesListedFood(const FoodSearchPattern& pattern, std::string_view foodText)
{
    return MatchesFoldedText(pattern, FoldTextCase(GetListedFoodSearchText(foodText)));
}
