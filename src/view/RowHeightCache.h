#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

// The heights of a list's lines as drawn at one width in one font, so that a text is measured once:
// per line, to lay the list out again without building its texts, and per text, so that a text that
// many lines show (a food eaten often) is measured for the first of them only. The list keeps the
// lines in step as it inserts and removes them, and clears everything when its width or font
// changes.
class CRowHeightCache
{
public:
    using Measure = std::function<int(std::string_view text)>;

    // Forgets every height, of lines and of texts.
    void Clear(int nRowCount);
    // New lines replace all of them; the heights of texts stay known.
    void ResetRows(int nRowCount);
    void InsertRows(int nRow, int nCount);
    void RemoveRows(int nRow, int nCount);
    // The texts of these lines may have changed.
    void ForgetRows(int nRow, int nCount);

    int CountRows() const { return static_cast<int>(m_rowHeights.size()); }
    int CountUnmeasuredRows() const { return m_nUnmeasuredRows; }

    // The height of the line when it is known.
    std::optional<int> FindRowHeight(int nRow) const;
    // The height of the line showing the text, measured unless the text was measured before.
    int GetRowHeight(int nRow, std::string_view text, const Measure& measure);

private:
    static constexpr int UNMEASURED = -1;

    int CountUnmeasured(int nRow, int nCount) const;

    std::vector<int> m_rowHeights;
    // Keyed by a 64-bit hash of the text: a few ten thousand texts are far from a chance collision.
    std::unordered_map<std::size_t, int> m_textHeights;
    int m_nUnmeasuredRows = 0;
};
