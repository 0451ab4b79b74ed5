/*
 * Checks the line buffer that takes text in pieces and keeps a limited number of lines. SplitLines
 * on the whole text supplies the expected lines, so both must treat line ends alike. The second
 * test follows the moment at which the buffer reports that it needs no more text.
 */
#include "common/CLineBuffer.h"
#include "common/TextLines.h"

#include <gtest/gtest.h>

namespace
{
// Gathers views rather than copies, so the result is to be used while the buffer is alive and
// unchanged.
std::vector<std::string_view> LinesOf(const CLineBuffer& buffer)
{
    std::vector<std::string_view> lines;
    for (std::size_t index = 0; index < buffer.Count(); ++index)
        lines.push_back(buffer.Line(index));
    return lines;
}
} // namespace

// The lines are those SplitLines finds, however the text arrives in pieces, up to the limit.
TEST(LineBuffer, KeepsTheFirstLinesWhateverTheChunks)
{
    const std::string_view texts[] = {"",         "\n",  "a",     "a\n", "a\r\nb", "a\r\n\r\nb\r\n",
                                      "\n\nlast", "x\r", "a\rb\n"};
    for (const std::string_view text : texts)
    {
        const std::vector<std::string_view> all = SplitLines(text);
        // The limit runs from 0 to one more than the text has lines, covering nothing kept, a cut,
        // an exact fit and spare room.
        for (std::size_t nMax = 0; nMax <= all.size() + 1; ++nMax)
        {
            const std::vector<std::string_view> expected(all.begin(),
                                                         all.begin() + std::min(nMax, all.size()));
            // Small chunks part a CR from its LF: "a\r\nb" in twos arrives as "a\r" and "\nb". The
            // largest sizes deliver the text whole, and an empty text is never appended at all.
            for (std::size_t nChunk = 1; nChunk <= text.size() + 1; ++nChunk)
            {
                CLineBuffer buffer(nMax);
                for (std::size_t at = 0; at < text.size(); at += nChunk)
                    buffer.Append(text.substr(at, nChunk));
                EXPECT_EQ(LinesOf(buffer), expected)
                    << testing::PrintToString(text) << " max " << nMax << " chunk " << nChunk;
            }
        }
    }
}

TEST(LineBuffer, IsFullOnceTheLastLineKeptHasEnded)
{
    CLineBuffer buffer(2);
    buffer.Append("one\ntw");
    EXPECT_FALSE(buffer.IsFull());
    // The CR could still be part of the line's text, so the second line has not ended until the LF
    // arrives.
    buffer.Append("o\r");
    EXPECT_FALSE(buffer.IsFull());
    buffer.Append("\nthree\n");
    EXPECT_TRUE(buffer.IsFull());
    EXPECT_EQ(LinesOf(buffer), (std::vector<std::string_view>{"one", "two"}));

    // Bytes past the last line kept do not make the text differ.
    CLineBuffer shorter(2);
    shorter.Append("one\ntwo\r\n");
    EXPECT_TRUE(shorter.HasSameText(buffer));
}
