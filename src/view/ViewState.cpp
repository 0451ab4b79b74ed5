/*
 * Holds the display and sort state shared by the day views and fills the configurable values from
 * the settings store. The two load functions also write globals declared elsewhere, the fat
 * warning level and the mouse modes, so code reading those sees the built-in values until the
 * loads have run.
 */
#include "view/ViewState.h"

#include "calculators/IntakeState.h"
#include "fooddb/FoodId.h"
#include "settings/SettingsStore.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace
{
constexpr int DEFAULT_FAT_WARNING_PERCENT = 30;
constexpr int DEFAULT_LEFT_MOUSE_OPTION = MOUSE_OPTION_SERVING;
constexpr int DEFAULT_RIGHT_MOUSE_OPTION = MOUSE_OPTION_OUNCE;
} // namespace

bool g_bNormalGroupOrder = true;
bool g_bSortAscending = false;
bool g_bListSorted = false;
std::int16_t g_nSortNutrient = 0;
std::int16_t g_nMenuCalories = 0;

int GetGroupAtListPosition(int nPosition)
{
    // With 30 groups in reverse order, position 0 is group 29 and position 29 is group 0. The
    // mapping is its own inverse, so it also turns a group into its position.
    return g_bNormalGroupOrder ? nPosition : FOOD_GROUP_COUNT - 1 - nPosition;
}

void LoadViewOptions()
{
    const std::string options = LoadString(IDS_SECTION_OPTIONS);
    g_nFatWarningPercent =
        GetSettingInt(options, LoadString(IDS_KEY_FAT_WARNING_PERCENT), DEFAULT_FAT_WARNING_PERCENT);
    g_nMenuCalories = GetSettingInt(options, LoadString(IDS_KEY_MENU_CALORIES), 0);
}

void LoadMouseOptions()
{
    const std::string section = LoadString(IDS_SECTION_MOUSE_OPTION);
    // Index 0 is the left button, index 1 the right.
    g_nMouseOption[0] = GetSettingInt(section, LoadString(IDS_KEY_LEFT), DEFAULT_LEFT_MOUSE_OPTION);
    g_nMouseOption[1] = GetSettingInt(section, LoadString(IDS_KEY_RIGHT), DEFAULT_RIGHT_MOUSE_OPTION);
}
