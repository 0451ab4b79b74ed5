#include "app/OpenRequest.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // A request that parses is exactly the one its path makes, and a path that makes a request
    // parses back to itself: nothing else gets through.
    if (const std::optional<std::string> path = ParseOpenRequest(bytes))
        if (FormatOpenRequest(*path) != bytes)
            __builtin_trap();
    if (const std::optional<std::string> request = FormatOpenRequest(bytes))
        if (ParseOpenRequest(*request) != bytes)
            __builtin_trap();
    return 0;
}
