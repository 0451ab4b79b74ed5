#pragma once

#include <optional>
#include <string>
#include <string_view>

// Finding foods by a part of their names: what a search text asks for and the text a food is tested
// by. The search text and the names are folded to lower case alike (FoldTextCase).

// A search text made ready: its text in lower case and whether a leading "!" negated it, so that
// a food matches when the text does not occur in it.
struct FoodSearchPattern
{
    std::string text;
    bool bNegated = false;

    bool operator==(const FoodSearchPattern&) const = default;
};

inline constexpr char SEARCH_NEGATION_PREFIX = '!';

// Nothing when the search text is empty or only "!".
std::optional<FoodSearchPattern> MakeFoodSearchPattern(std::string_view searchText);

// Whether a text already in lower case holds the pattern, or with negation does not.
bool MatchesFoldedText(const FoodSearchPattern& pattern, std::string_view foldedText);

// What a food text ("id;name [serving]") is tested by: the id and its ";" blanked out, so that a
// digit never finds a food by its number. The global search tests a built-in food without its
// serving (the text before the first "["); the filter of the listed foods tests the whole line.
std::string GetBuiltinFoodSearchText(std::string_view foodText);
std::string GetListedFoodSearchText(std::string_view foodText);

// The filter's test of a listed line.
bool MatchesListedFood(const FoodSearchPattern& pattern, std::string_view foodText);
