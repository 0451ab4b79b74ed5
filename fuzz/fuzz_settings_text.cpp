#include "settings/CSettingsText.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    CSettingsText settings(std::string_view(reinterpret_cast<const char*>(data), size));
    settings.FindValue("Options", "Fat Warning Percent");
    settings.SetValue("Options", "Fat Warning Percent", "35");
    // A value just written reads back, whatever the file held before.
    const CSettingsText reread(settings.ToText());
    if (reread.FindValue("options", "fat warning percent") != "35")
        __builtin_trap();
    return 0;
}
