/*
 * Keeps the preferred bounds as text settings, backed by an in-memory range for when the settings
 * do not hold them. The readers and the presence test look at g_unsavedIntakePreference first, and
 * StoreIntakePreference decides by reading back whether that range is needed.
 */
#include "calculators/IntakePreferenceStore.h"

#include "calculators/IntakeState.h"
#include "common/TextFormat.h"
#include "settings/SettingNames.h"
#include "settings/SettingsStore.h"

#include <string>

namespace
{
constexpr const char* STORED_LOW_DEFAULT = "1";
constexpr const char* STORED_HIGH_DEFAULT = "9999";

std::string LowKey(int nutrient)
{
    return "F" + std::to_string(nutrient);
}
std::string HighKey(int nutrient)
{
    return "T" + std::to_string(nutrient);
}

// With the default left empty, a missing key reads as empty text, which the callers take as "not
// stored".
std::string ReadBound(const std::string& key, const char* defaultText = "")
{
    return GetSettingString(INTAKE_PREFERENCE_SECTION, key, defaultText);
}

std::int32_t ParseBound(const std::string& text)
{
    return ParseLeadingInteger(text, true);
}

// A stored bound when there is one, else the default, as the dialog's 16-bit field.
std::int32_t LoadField(const std::string& key, std::int32_t nDefault)
{
    const std::string text = ReadBound(key);
    // The default applies only to empty text. The cast wraps instead of limiting: a bound of 40000
    // comes out as -25536.
    return static_cast<std::int16_t>(text.empty() ? nDefault : ParseBound(text));
}
} // namespace

bool HasStoredIntakePreference()
{
    // The lower energy bound can stand for the whole set because StoreIntakePreference writes all
    // bounds in one call.
    return g_unsavedIntakePreference || !ReadBound(LowKey(NUTRIENT_ENERGY)).empty();
}

IntakeRange ReadStoredIntakePreference()
{
    if (g_unsavedIntakePreference)
        return *g_unsavedIntakePreference;
    IntakeRange range;
    for (int nutrient = NUTRIENT_ENERGY; nutrient < NUTRIENT_COUNT; ++nutrient)
    {
        range.low[nutrient] = ParseBound(ReadBound(LowKey(nutrient), STORED_LOW_DEFAULT));
        range.high[nutrient] = ParseBound(ReadBound(HighKey(nutrient), STORED_HIGH_DEFAULT));
    }
    return range;
}

IntakeRange LoadIntakePreferenceFields(const IntakeRange& defaults)
{
    if (g_unsavedIntakePreference)
        return *g_unsavedIntakePreference;
    IntakeRange range;
    for (int nutrient = NUTRIENT_ENERGY; nutrient < NUTRIENT_COUNT; ++nutrient)
    {
        range.low[nutrient] = LoadField(LowKey(nutrient), defaults.low[nutrient]);
        range.high[nutrient] = LoadField(HighKey(nutrient), defaults.high[nutrient]);
    }
    return range;
}

void StoreIntakePreference(const IntakeRange& range)
{
    std::vector<SettingValue> bounds;
    for (int nutrient = NUTRIENT_ENERGY; nutrient < NUTRIENT_COUNT; ++nutrient)
    {
        bounds.push_back({LowKey(nutrient), std::to_string(range.low[nutrient])});
        bounds.push_back({HighKey(nutrient), std::to_string(range.high[nutrient])});
    }
    WriteSettingValues(INTAKE_PREFERENCE_SECTION, bounds);
    g_intakeLow = range.low;
    g_intakeHigh = range.high;
    // The old override has to go before the read-back, or ReadStoredIntakePreference would return
    // it instead of what was just written. The comparison includes component 0, which is never
    // written, so callers leave it as a new IntakeRange has it.
    g_unsavedIntakePreference.reset();
    if (ReadStoredIntakePreference() != range)
        g_unsavedIntakePreference = range;
}
