#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Finds, among a fixed list of texts, those that hold every word of a query, in any order and
// ignoring case as the food search does (FoldTextCase), and ranks them. Each query word scores by
// its best match in the text: a whole word of the text most, the start of a word less, the inside
// of a word least, with a little extra when the text starts with it. Texts with the higher total
// come first; ties go to the text whose matches stand earlier, then to the shorter text, then to
// the earlier one.
class CWordFilter
{
public:
    void Assign(const std::vector<std::string_view>& texts);

    // The indices of the matching texts, best first; every index in order for a query without
    // words. Words are separated by blanks and commas.
    std::vector<int> Filter(std::string_view query) const;

private:
    int Count() const { return static_cast<int>(m_starts.size()) - 1; }
    std::string_view Text(int index) const;

    std::string m_folded;                   // every text folded to lower case, one after another
    std::vector<std::uint32_t> m_starts{0}; // where text i starts; the last entry ends the final text
};
