/*
 * Measures UTF-8 sequences by lead byte and permitted continuation ranges, and uses that to
 * re-encode stray bytes.
 */
#include "common/Utf8Text.h"

std::size_t Utf8SequenceLength(std::string_view text, std::size_t i)
{
    // Positions past the end read as 0, which is no continuation byte, so a truncated sequence
    // fails.
    const auto byte = [&](std::size_t k)
    { return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0u; };
    const auto continues = [&](std::size_t k, unsigned low = 0x80, unsigned high = 0xBF)
    { return byte(k) >= low && byte(k) <= high; };
    const unsigned lead = byte(0);
    if (lead < 0x80)
        return 1;
    // C0 and C1 are left out because they could only begin overlong forms of ASCII.
    if (lead >= 0xC2 && lead <= 0xDF)
        return continues(1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF)
    {
        // The narrower ranges refuse overlong forms after E0 and surrogates after ED.
        const bool bSecond = lead == 0xE0   ? continues(1, 0xA0)
                             : lead == 0xED ? continues(1, 0x80, 0x9F)
                                            : continues(1);
        return bSecond && continues(2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4)
    {
        // Here they refuse overlong forms after F0 and values above U+10FFFF after F4.
        const bool bSecond = lead == 0xF0   ? continues(1, 0x90)
                             : lead == 0xF4 ? continues(1, 0x80, 0x8F)
                                            : continues(1);
        return bSecond && continues(2) && continues(3) ? 4 : 0;
    }
    return 0;
}

std::string ToValidUtf8(std::string_view text)
{
    std::string valid;
    valid.reserve(text.size());
    for (std::size_t i = 0; i < text.size();)
    {
        if (const std::size_t length = Utf8SequenceLength(text, i); length != 0)
        {
            valid.append(text.substr(i, length));
            i += length;
            continue;
        }
        // This byte is at least 0x80, so two bytes hold it: E9 becomes C3 A9.
        const auto latin1 = static_cast<unsigned char>(text[i++]);
        valid += static_cast<char>(0xC0 | (latin1 >> 6));
        valid += static_cast<char>(0x80 | (latin1 & 0x3F));
    }
    return valid;
}
