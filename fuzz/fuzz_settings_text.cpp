/*
 * Looks up and then sets one value in arbitrary settings text, and traps unless the new value can
 * be found in the result.
 */
#include "settings/CSettingsIndex.h"
#include "settings/CSettingsText.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    CSettingsIndex(text).FindValue("Options", "Fat Warning Percent");
    CSettingsText settings(text);
    settings.SetValue("Options", "Fat Warning Percent", "35");
    // A value just written reads back, whatever the file held before.
    CSettingsIndex reread(settings.ToText());
    // The lower-case names also require the lookup to ignore case.
    if (reread.FindValue("options", "fat warning percent") != "35")
        __builtin_trap();
    return 0;
}
