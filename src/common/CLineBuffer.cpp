/*
 * Cuts text that arrives in pieces into lines, noting where each starts while the bytes gather in
 * one string.
 */
#include "common/CLineBuffer.h"

void CLineBuffer::Append(std::string_view bytes)
{
    std::size_t nKept = 0;
    while (nKept < bytes.size())
    {
        if (m_bAtLineStart)
        {
            // A line is registered only when a byte of it arrives, so a final newline adds none.
            if (m_lineStarts.size() == m_nMaxLines)
                break;
            // m_text grows only after the loop, so this piece's accepted bytes are added to its
            // size.
            m_lineStarts.push_back(m_text.size() + nKept);
            m_bAtLineStart = false;
        }
        const std::size_t newline = bytes.find('\n', nKept);
        if (newline == std::string_view::npos)
        {
            nKept = bytes.size();
            break;
        }
        nKept = newline + 1;
        m_bAtLineStart = true;
    }
    m_text.append(bytes.substr(0, nKept));
}

std::string_view CLineBuffer::Line(std::size_t index) const
{
    const std::size_t end = index + 1 < m_lineStarts.size() ? m_lineStarts[index + 1] : m_text.size();
    std::string_view line = std::string_view(m_text).substr(m_lineStarts[index], end - m_lineStarts[index]);
    if (line.ends_with('\n'))
        line.remove_suffix(1);
    if (line.ends_with('\r'))
        line.remove_suffix(1);
    return line;
}
