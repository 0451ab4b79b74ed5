/*
 * Builds the status text from a given level, or from the level in the settings, read anew on each
 * call.
 */
#include "menugen/MenuGenerationText.h"

#include "settings/SettingsStore.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

std::string FormatMenuGenerationText(int nCalories)
{
    // Without a chosen level the text names no number.
    if (nCalories == 0)
        return LoadString(IDS_GENERATING_RANDOM_MENU);
    return FormatString(IDS_GENERATING_LEVEL_MENU, {std::to_string(nCalories)});
}

std::string BuildMenuGenerationText()
{
    return FormatMenuGenerationText(
        GetSettingInt(LoadString(IDS_SECTION_OPTIONS), LoadString(IDS_KEY_MENU_CALORIES), 0));
}
