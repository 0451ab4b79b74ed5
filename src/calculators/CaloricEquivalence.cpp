#include "calculators/CaloricEquivalence.h"

#include "settings/SettingsStore.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <array>
#include <limits>

std::int32_t g_nSelectedEntryEnergy = NO_CALEXP_VALUE;

namespace
{
// Energy burnt per minute and unit of body weight, in 1/1100 kcal, for the ten activities.
constexpr std::array<int, ACTIVITY_COUNT> ACTIVITY_FACTORS = {67, 51, 32, 148, 48, 36, 69, 21, 19, 40};
constexpr std::int64_t MINUTES_SCALE = 1100;
} // namespace

std::string FormatCaloricEquivalence(std::int32_t nEnergy, int nActivity, int nWeight)
{
    if (nEnergy == NO_CALEXP_VALUE || nWeight == NO_CALEXP_VALUE)
        return {};
    if (nActivity < 0 || nActivity >= ACTIVITY_COUNT)
        return LoadString(IDS_PLEASE_SELECT_ACTIVITY);

    // A weight of 0 or below, or one whose product with the factor leaves the positive 16-bit
    // range, gives no meaningful count of minutes: the pane stays empty.
    const std::int64_t divisor = static_cast<std::int64_t>(nWeight) * ACTIVITY_FACTORS[nActivity];
    if (divisor <= 0 || divisor > std::numeric_limits<std::int16_t>::max())
        return {};

    const std::int64_t minutes = nEnergy * MINUTES_SCALE / divisor;
    const std::string minutesText = minutes < 0 ? std::string() : std::to_string(minutes);
    return FormatString(IDS_CALORIC_EQUIVALENCE, {minutesText, LoadString(IDS_FIRST_ACTIVITY + nActivity)});
}

std::string BuildCaloricEquivalenceText()
{
    const std::string section = LoadString(IDS_SECTION_CALEXP);
    const int nActivity = GetSettingInt(section, LoadString(IDS_KEY_FAVORITE_ACTIVITY), NO_CALEXP_VALUE);
    const int nWeight = GetSettingInt(section, LoadString(IDS_KEY_CURRENT_WEIGHT), NO_CALEXP_VALUE);
    return FormatCaloricEquivalence(g_nSelectedEntryEnergy, nActivity, nWeight);
}
