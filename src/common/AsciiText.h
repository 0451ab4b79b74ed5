#pragma once

#include <algorithm>
#include <string>
#include <string_view>

// Character tests and case folding of ASCII alone, the same in every locale: names and words are
// compared byte by byte, and bytes of UTF-8 sequences are left as they are.

inline constexpr bool IsAsciiDigit(char c)
{
    return c >= '0' && c <= '9';
}

inline constexpr char FoldAsciiCase(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

inline std::string FoldAsciiTextCase(std::string_view text)
{
    std::string folded(text);
    std::ranges::transform(folded, folded.begin(), FoldAsciiCase);
    return folded;
}

// Whether the texts are the same but for the case of ASCII letters.
inline bool IsSameIgnoringAsciiCase(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, [](char x, char y) { return FoldAsciiCase(x) == FoldAsciiCase(y); });
}
