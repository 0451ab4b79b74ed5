#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// The first lines of a text, kept in one buffer with the offset where each line starts, so that a
// line costs no string of its own. Lines end as SplitLines has them: "\n" or "\r\n", and a final
// line end starts no further line. Bytes past the last line kept are not stored.
class CLineBuffer
{
public:
    explicit CLineBuffer(std::size_t nMaxLines) : m_nMaxLines(nMaxLines) {}

    // Adds the next bytes of the text; those past the last line kept are dropped.
    void Append(std::string_view bytes);
    // Whether the last line that can be kept has been read to its end, so more bytes change nothing.
    bool IsFull() const { return m_lineStarts.size() == m_nMaxLines && m_bAtLineStart; }

    std::size_t Count() const { return m_lineStarts.size(); }
    // The line without its line end; index < Count().
    std::string_view Line(std::size_t index) const;

    // Same lines, same text.
    bool HasSameText(const CLineBuffer& other) const { return m_text == other.m_text; }

private:
    std::size_t m_nMaxLines;
    std::string m_text;
    std::vector<std::size_t> m_lineStarts;
    bool m_bAtLineStart = true;
};
