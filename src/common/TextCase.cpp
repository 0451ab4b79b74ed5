#include "common/TextCase.h"

#include "common/AsciiText.h"
#include "common/Utf8Text.h"

#include <algorithm>

namespace
{
// The lower-case partner of a code point of the two-byte UTF-8 range (U+0080..U+07FF), or the code
// point itself. In Latin Extended-A the capitals and small letters alternate.
char32_t ToLowerTwoByte(char32_t c)
{
    const bool bEvenCapital =
        (c >= 0x100 && c <= 0x12F) || (c >= 0x132 && c <= 0x137) || (c >= 0x14A && c <= 0x177);
    const bool bOddCapital = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
    if ((bEvenCapital && c % 2 == 0) || (bOddCapital && c % 2 == 1))
        return c + 1;
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || (c >= 0x391 && c <= 0x3AB && c != 0x3A2) ||
        (c >= 0x410 && c <= 0x42F))
        return c + 0x20;
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    if (c == 0x178)
        return 0xFF;
    return c;
}

// Lowers the two-byte UTF-8 sequence in place: its lower-case partner takes two bytes as well.
void LowerTwoByteSequence(char* pSequence)
{
    const auto lead = static_cast<unsigned char>(pSequence[0]);
    const auto trail = static_cast<unsigned char>(pSequence[1]);
    const char32_t lower = ToLowerTwoByte(static_cast<char32_t>(((lead & 0x1Fu) << 6) | (trail & 0x3Fu)));
    pSequence[0] = static_cast<char>(0xC0 | (lower >> 6));
    pSequence[1] = static_cast<char>(0x80 | (lower & 0x3F));
}
} // namespace

std::string FoldTextCase(std::string_view text)
{
    std::string folded;
    AppendFoldedText(folded, text);
    return folded;
}

void AppendFoldedText(std::string& folded, std::string_view text)
{
    // Every letter's lower case is as long as the letter: the text is copied, then folded in place.
    const std::size_t start = folded.size();
    folded.append(text);
    char* pFolded = folded.data() + start;
    for (std::size_t i = 0; i < text.size();)
    {
        if (static_cast<unsigned char>(text[i]) < 0x80)
        {
            pFolded[i] = FoldAsciiCase(text[i]);
            ++i;
            continue;
        }
        const std::size_t length = Utf8SequenceLength(text, i);
        if (length == 2)
            LowerTwoByteSequence(pFolded + i);
        i += std::max<std::size_t>(1, length);
    }
}
