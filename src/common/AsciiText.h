#pragma once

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
