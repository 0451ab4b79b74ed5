/*
 * Splits one line of the personal food file into its name and nine numbers. Both parsers find the
 * name through LocateName, so they agree on where the values begin. No line is rejected: what is
 * missing or unusable falls back to a default.
 */
#include "fooddb/PersonalFoodLine.h"

#include "common/TextFormat.h"

#include <algorithm>

namespace
{
constexpr char kQuote = '"';

// Offset of the name within the line, and its length.
std::pair<std::size_t, std::size_t> LocateName(std::string_view line)
{
    // The first character is skipped unseen, and min keeps an empty line in range. For "Rye bread"
    // in quotes the start is 1 and the length 9.
    std::size_t start = std::min<std::size_t>(1, line.size());
    while (start < line.size() && line[start] == kQuote)
        ++start;
    const auto close = line.find(kQuote, start);
    return {start, (close == std::string_view::npos ? line.size() : close) - start};
}

std::int32_t ReadValue(std::string_view text)
{
    // The cut to 16 bits comes before the sign test: 40000 becomes -25536 and reads as 0, while
    // 65541 reads as 5.
    const auto value = static_cast<std::int16_t>(ParseLeadingInteger(text, true));
    return value > 0 ? value : 0;
}
} // namespace

std::string_view ParsePersonalFoodName(std::string_view line)
{
    const auto [start, length] = LocateName(line);
    return line.substr(start, length);
}

PersonalFoodRecord ParsePersonalFoodValues(std::string_view line)
{
    const auto [start, length] = LocateName(line);
    // Without a closing quote the name takes the whole line, leaving the defaults: 100 g, no
    // nutrients, no group.
    if (start + length >= line.size())
        return {};
    std::string_view rest = line.substr(start + length + 1);

    std::array<std::int32_t, PERSONAL_FOOD_FIELD_COUNT> values{};
    std::size_t count = 0;
    while (count < values.size())
    {
        // An empty field is skipped, not read as 0, so later values move up: ",40,,120" gives
        // weight 40 and energy 120.
        const auto first = rest.find_first_not_of(',');
        if (first == std::string_view::npos)
            break;
        rest.remove_prefix(first);
        const auto comma = rest.find(',');
        values[count++] = ReadValue(rest.substr(0, comma));
        rest = comma == std::string_view::npos ? std::string_view{} : rest.substr(comma);
    }

    PersonalFoodRecord record;
    std::copy_n(values.begin(), record.values.size(), record.values.begin());
    // The weight is a divisor in the nutrient and serving calculations, so it must not stay 0.
    if (record.values[NUTRIENT_WEIGHT] == 0)
        record.values[NUTRIENT_WEIGHT] = DEFAULT_PERSONAL_SERVING_WEIGHT;
    // The file counts groups from 1, so 6 becomes 5, PYRAMID_BREAD; a missing field reads 0 and
    // means no group.
    const std::int32_t group = values[PERSONAL_FOOD_GROUP_FIELD];
    if (group >= 1 && group <= PYRAMID_GROUP_COUNT)
        record.nPyramidGroup = group - 1;
    return record;
}
