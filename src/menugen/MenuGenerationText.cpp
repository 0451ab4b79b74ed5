/*
 * Picks the status text for a menu run, with the calorie level filled in when there is one.
 */
#include "menugen/MenuGenerationText.h"

#include "settings/SettingNames.h"
#include "settings/SettingsStore.h"
#include "strings/StringTable.h"

namespace
{
constexpr int IDS_GENERATING_LEVEL_MENU = 511;
constexpr int IDS_GENERATING_RANDOM_MENU = 512;
} // namespace

std::string FormatMenuGenerationText(int nCalories)
{
    if (nCalories == 0)
        return LoadString(IDS_GENERATING_RANDOM_MENU);
    return FormatString(IDS_GENERATING_LEVEL_MENU, {std::to_string(nCalories)});
}

// Reads the setting the options dialog writes, so the text follows the stored level, not
// g_nMenuCalories.
std::string BuildMenuGenerationText()
{
    return FormatMenuGenerationText(
        GetSettingInt(LoadString(IDS_SECTION_OPTIONS), LoadString(IDS_KEY_MENU_CALORIES), 0));
}
