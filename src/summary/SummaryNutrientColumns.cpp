/*
 * Turns the choice of nutrient columns into settings and back: reading starts from the defaults
 * and lets each nutrient's own key override them, while writing stores a key for every tracked
 * nutrient, so after one write the defaults no longer decide.
 */
#include "summary/SummaryNutrientColumns.h"

#include "settings/SettingsStore.h"

#include <string>
#include <vector>

namespace
{
constexpr TrackedNutrient DEFAULT_COLUMNS[] = {TRACKED_FIBRE,     TRACKED_CALCIUM,   TRACKED_IRON,
                                               TRACKED_POTASSIUM, TRACKED_VITAMIN_C, TRACKED_VITAMIN_D};
} // namespace

TrackedNutrientSet GetDefaultSummaryNutrients()
{
    TrackedNutrientSet shown;
    for (const TrackedNutrient nutrient : DEFAULT_COLUMNS)
        shown.set(nutrient);
    return shown;
}

TrackedNutrientSet ReadSummaryNutrients()
{
    const TrackedNutrientSet defaults = GetDefaultSummaryNutrients();
    TrackedNutrientSet shown;
    // The default goes in as 1 or 0, and any stored number other than 0 counts as shown.
    for (const TrackedNutrientInfo& info : GetTrackedNutrients())
        shown[info.nutrient] = GetSettingInt(SUMMARY_COLUMNS_SECTION, info.key, defaults[info.nutrient]) != 0;
    return shown;
}

void WriteSummaryNutrients(const TrackedNutrientSet& shown)
{
    std::vector<SettingValue> values;
    for (const TrackedNutrientInfo& info : GetTrackedNutrients())
        values.push_back({std::string(info.key), FormatSettingInt(shown[info.nutrient] ? 1 : 0)});
    WriteSettingValues(SUMMARY_COLUMNS_SECTION, values);
}
