#include "document/DayFile.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CTallyDoc day;
    try
    {
        LoadDay(day, std::string_view(reinterpret_cast<const char*>(data), size));
    }
    catch (const ArchiveFormatError&)
    {
        return 0;
    }
    // What loads must store again and load to the same entries.
    const std::string stored = StoreDay(day);
    CTallyDoc again;
    LoadDay(again, stored);
    if (StoreDay(again) != stored)
        __builtin_trap();
    return 0;
}
