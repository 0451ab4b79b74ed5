/*
 * Keeps a height for each row and a height for each text hash, with a running count of the rows
 * still unmeasured. Each change to the rows corrects that count in the same call, so reading it
 * needs no scan. GetRowHeight fills a row from the text heights and measures only a text they
 * lack.
 */
#include "view/RowHeightCache.h"

#include <algorithm>

void CRowHeightCache::Clear(int nRowCount)
{
    m_textHeights.clear();
    ResetRows(nRowCount);
}

void CRowHeightCache::ResetRows(int nRowCount)
{
    m_rowHeights.assign(static_cast<std::size_t>(nRowCount), UNMEASURED);
    m_nUnmeasuredRows = nRowCount;
}

void CRowHeightCache::InsertRows(int nRow, int nCount)
{
    m_rowHeights.insert(m_rowHeights.begin() + nRow, static_cast<std::size_t>(nCount), UNMEASURED);
    m_nUnmeasuredRows += nCount;
}

void CRowHeightCache::RemoveRows(int nRow, int nCount)
{
    // Counted before the erase, while the rows can still be looked at.
    m_nUnmeasuredRows -= CountUnmeasured(nRow, nCount);
    const auto first = m_rowHeights.begin() + nRow;
    m_rowHeights.erase(first, first + nCount);
}

void CRowHeightCache::ForgetRows(int nRow, int nCount)
{
    // Rows already unmeasured are in the count: forgetting five rows of which two are unmeasured
    // adds three.
    m_nUnmeasuredRows += nCount - CountUnmeasured(nRow, nCount);
    const auto first = m_rowHeights.begin() + nRow;
    std::fill(first, first + nCount, UNMEASURED);
}

int CRowHeightCache::CountUnmeasured(int nRow, int nCount) const
{
    const auto first = m_rowHeights.begin() + nRow;
    return static_cast<int>(std::count(first, first + nCount, UNMEASURED));
}

std::optional<int> CRowHeightCache::FindRowHeight(int nRow) const
{
    const int nHeight = m_rowHeights.at(static_cast<std::size_t>(nRow));
    return nHeight == UNMEASURED ? std::nullopt : std::optional<int>(nHeight);
}

int CRowHeightCache::GetRowHeight(int nRow, std::string_view text, const Measure& measure)
{
    int& nRowHeight = m_rowHeights.at(static_cast<std::size_t>(nRow));
    // A known height wins without a look at the text, so a row whose text changes must pass
    // through ForgetRows first.
    if (nRowHeight != UNMEASURED)
        return nRowHeight;
    const std::size_t key = std::hash<std::string_view>{}(text);
    auto known = m_textHeights.find(key);
    if (known == m_textHeights.end())
        known = m_textHeights.emplace(key, measure(text)).first;
    nRowHeight = known->second;
    --m_nUnmeasuredRows;
    return nRowHeight;
}
