#include "strings/StringTableParser.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try
    {
        // Every text comes from one line, so none is longer than the input.
        for (const auto& [id, entry] : ParseStringTable(text))
            if (entry.size() > text.size())
                __builtin_trap();
    }
    catch (const StringTableError&)
    {
    }
    return 0;
}
