#include "fooddb/CFoldedTextList.h"

#include "common/TextCase.h"

#include <algorithm>
#include <cstring>

void CFoldedTextList::Clear()
{
    m_folded.clear();
    m_starts.assign(1, 0);
}

void CFoldedTextList::Append(std::string_view text)
{
    AppendFoldedText(m_folded, text);
    m_starts.push_back(m_folded.size());
}

int CFoldedTextList::FindTextAt(std::size_t position) const
{
    // The last text starting at or before the position; empty texts before it hold nothing.
    const auto after = std::upper_bound(m_starts.begin(), m_starts.end(), position);
    return static_cast<int>(after - m_starts.begin()) - 1;
}

void CFoldedTextList::ForEachMatch(const FoodSearchPattern& pattern,
                                   const std::function<void(int)>& visit) const
{
    // Each occurrence of the pattern in the block decides the text it lies in; one that runs into
    // the next text counts for neither, and the search goes on from its next character.
    const std::string_view block = m_folded;
    // glibc's memmem passes the many texts that hold the pattern's letters but not the pattern
    // several times faster than a search for its first letter.
    const auto find = [&](std::size_t from)
    {
        const void* pFound =
            ::memmem(block.data() + from, block.size() - from, pattern.text.data(), pattern.text.size());
        return pFound ? static_cast<std::size_t>(static_cast<const char*>(pFound) - block.data())
                      : std::string_view::npos;
    };
    int nUndecided = 0;
    const auto visitUnmatchedUpTo = [&](int nEnd)
    {
        if (pattern.bNegated)
            for (int nText = nUndecided; nText < nEnd; ++nText)
                visit(nText);
    };
    for (std::size_t from = 0;;)
    {
        const std::size_t at = find(from);
        if (at == std::string_view::npos)
            break;
        const int nText = FindTextAt(at);
        if (at + pattern.text.size() > EndOf(nText))
        {
            from = at + 1;
            continue;
        }
        visitUnmatchedUpTo(nText);
        if (!pattern.bNegated)
            visit(nText);
        nUndecided = nText + 1;
        from = EndOf(nText);
    }
    visitUnmatchedUpTo(Count());
}
