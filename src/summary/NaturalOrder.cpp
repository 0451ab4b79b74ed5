/*
 * Compares two names in a single pass, stepping over a whole run of digits where both have one and
 * over one character otherwise. The first difference decides. Digit runs are compared as text and
 * never converted, so their length cannot overflow a number.
 */
#include "summary/NaturalOrder.h"

#include "common/AsciiText.h"

namespace
{
int Sign(int value)
{
    return (value > 0) - (value < 0);
}

// The run of digits starting at text[start], without its leading zeros.
struct DigitRun
{
    std::string_view significant;
    std::size_t nLeadingZeros;
    std::size_t end;
};

// "007" gives "7" with two leading zeros. "000" gives an empty significant part, which ranks below
// every other value.
DigitRun ReadDigitRun(std::string_view text, std::size_t start)
{
    std::size_t first = start;
    while (first < text.size() && text[first] == '0')
        ++first;
    std::size_t end = first;
    while (end < text.size() && IsAsciiDigit(text[end]))
        ++end;
    return {text.substr(first, end - first), first - start, end};
}

// Longer runs of significant digits are larger numbers; equal lengths compare digit by digit.
// Equal values put the run with fewer leading zeros first ("7" before "07").
int CompareDigitRuns(const DigitRun& a, const DigitRun& b)
{
    if (a.significant.size() != b.significant.size())
        return a.significant.size() < b.significant.size() ? -1 : 1;
    if (const int order = a.significant.compare(b.significant); order != 0)
        return Sign(order);
    if (a.nLeadingZeros != b.nLeadingZeros)
        return a.nLeadingZeros < b.nLeadingZeros ? -1 : 1;
    return 0;
}
} // namespace

int CompareNaturally(std::string_view a, std::string_view b)
{
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size())
    {
        if (IsAsciiDigit(a[i]) && IsAsciiDigit(b[j]))
        {
            const DigitRun runA = ReadDigitRun(a, i);
            const DigitRun runB = ReadDigitRun(b, j);
            // Leading zeros decide here, before the rest of the name is seen: "a7b" comes before
            // "a07a".
            if (const int order = CompareDigitRuns(runA, runB); order != 0)
                return order;
            i = runA.end;
            j = runB.end;
            continue;
        }
        const char ca = FoldAsciiCase(a[i]);
        const char cb = FoldAsciiCase(b[j]);
        // Compared as unsigned, so bytes above 127 follow ASCII whatever the sign of char.
        if (ca != cb)
            return static_cast<unsigned char>(ca) < static_cast<unsigned char>(cb) ? -1 : 1;
        ++i;
        ++j;
    }
    // The name that ends first comes first: "day" before "day2".
    if (i < a.size() || j < b.size())
        return i < a.size() ? 1 : -1;
    // Only case can still differ here: "Day1" precedes "day1".
    return Sign(a.compare(b));
}
