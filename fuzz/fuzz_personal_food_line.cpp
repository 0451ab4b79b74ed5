/*
 * Runs arbitrary bytes through the name and value parsers, whose results must stay within bounds
 * even for a malformed line, then sends each valid food through the writer and back.
 */
#include "fooddb/PersonalFoodLine.h"
#include "fooddb/PersonalFoodWriter.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    const std::string_view name = ParsePersonalFoodName(line);
    const PersonalFoodRecord record = ParsePersonalFoodValues(line);
    if (name.find('"') != std::string_view::npos || record.values[0] <= 0 ||
        record.nPyramidGroup < NO_PYRAMID_GROUP || record.nPyramidGroup >= PYRAMID_GROUP_COUNT)
        __builtin_trap();
    // Zero is allowed here, while values[0] has already been required to be positive.
    for (std::int32_t value : record.values)
        if (value < 0)
            __builtin_trap();

    // Whatever the reader makes of a line, the writer writes back so that it reads the same.
    const PersonalFood food{std::string(name), record};
    // Parsed results can be within bounds and still fail this check; those are not written, so no
    // round trip is demanded of them.
    if (CheckPersonalFood(food).IsValid())
    {
        const std::string written = FormatPersonalFoodLine(food);
        const PersonalFoodRecord reread = ParsePersonalFoodValues(written);
        if (ParsePersonalFoodName(written) != name || reread.values != record.values ||
            reread.nPyramidGroup != record.nPyramidGroup)
            __builtin_trap();
    }
    return 0;
}
