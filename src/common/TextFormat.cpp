/*
 * Fills message patterns and reads integers leniently: neither function reports an error, and
 * input that does not fit still gives a result.
 */
#include "common/TextFormat.h"

#include <vector>

std::string FormatMessage(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    const std::vector<std::string_view> values(arguments);
    std::string result;
    for (std::size_t i = 0; i < pattern.size(); ++i)
    {
        const bool bPlaceholder =
            pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9';
        const std::size_t index = bPlaceholder ? static_cast<std::size_t>(pattern[i + 1] - '1') : 0;
        // A placeholder without an argument stays as written: "%3" with two arguments has index 2
        // and is copied.
        if (bPlaceholder && index < values.size())
        {
            // Appended text is not scanned again, so a "%1" inside an argument stays.
            result += values[index];
            ++i;
        }
        else
            result += pattern[i];
    }
    return result;
}

std::int32_t ParseLeadingInteger(std::string_view text, bool bAllowPlus)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t'))
        ++i;
    bool bNegative = false;
    if (i < text.size() && (text[i] == '-' || (bAllowPlus && text[i] == '+')))
        bNegative = text[i++] == '-';
    std::uint32_t value = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = value * 10u + static_cast<std::uint32_t>(text[i] - '0');
    // Unsigned arithmetic wraps without undefined behaviour: "4294967295" gives -1.
    return static_cast<std::int32_t>(bNegative ? 0u - value : value);
}
