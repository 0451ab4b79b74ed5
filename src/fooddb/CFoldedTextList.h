#pragma once

#include "fooddb/FoodSearch.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// Texts in lower case, held one after another in one block, so that a search runs over all of
// them at once rather than text by text.
class CFoldedTextList
{
public:
    void Clear();
    // Adds the text in lower case (FoldTextCase) as the next one.
    void Append(std::string_view text);

    int Count() const { return static_cast<int>(m_starts.size()) - 1; }

    // Calls visit with the index of every text that matches the pattern, in order.
    void ForEachMatch(const FoodSearchPattern& pattern, const std::function<void(int)>& visit) const;

private:
    // The text that holds the position of the block.
    int FindTextAt(std::size_t position) const;
    std::size_t EndOf(int nText) const { return m_starts[static_cast<std::size_t>(nText) + 1]; }

    std::string m_folded;
    // Where text i starts; the last entry ends the last text.
    std::vector<std::size_t> m_starts{0};
};
