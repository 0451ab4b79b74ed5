/*
 * Reads and writes the personal facts in one settings section, with two ways of reading them. The
 * dialog's reading fills gaps with defaults and applies limits, while the stored reading leaves 0
 * for a missing number, so that callers can tell that nothing was confirmed. Both return
 * g_unsavedPersonFacts first when it is set, and storing decides by reading back whether it has to
 * be.
 */
#include "calculators/PersonFactsStore.h"

#include "calculators/IntakeState.h"
#include "settings/SettingsStore.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <algorithm>

namespace
{
constexpr int DEFAULT_AGE = 40;
constexpr int DEFAULT_IDEAL_WEIGHT = 180;
constexpr int DEFAULT_ACTIVITY = 5;

std::uint16_t ReadFact(int nKeyId, int nDefault)
{
    return static_cast<std::uint16_t>(
        GetSettingInt(LoadString(IDS_SECTION_CALORIC_NEED), LoadString(nKeyId), nDefault));
}

std::uint16_t ReadLimitedFact(int nKeyId, int nDefault, std::uint16_t nMin, std::uint16_t nMax)
{
    return std::clamp(ReadFact(nKeyId, nDefault), nMin, nMax);
}

SettingValue MakeFactValue(int nKeyId, std::uint16_t nValue)
{
    return {LoadString(nKeyId), FormatSettingInt(nValue)};
}
} // namespace

PersonFacts LoadCaloricNeedFacts()
{
    if (g_unsavedPersonFacts)
        return *g_unsavedPersonFacts;
    PersonFacts facts;
    facts.nAge = ReadLimitedFact(IDS_KEY_AGE, DEFAULT_AGE, MIN_AGE, MAX_AGE);
    // The weight comes from a different key than in ReadStoredPersonFacts; StorePersonFacts writes
    // the same number under both, so they agree after a confirmation.
    facts.nIdealWeight =
        ReadLimitedFact(IDS_KEY_WEIGHT, DEFAULT_IDEAL_WEIGHT, MIN_IDEAL_WEIGHT, MAX_IDEAL_WEIGHT);
    facts.nActivity = ReadLimitedFact(IDS_KEY_ACTIVITY, DEFAULT_ACTIVITY, MIN_ACTIVITY, MAX_ACTIVITY);
    facts.nGroup = ReadFact(IDS_KEY_SEX, PERSON_MALE);
    return facts;
}

PersonFacts ReadStoredPersonFacts()
{
    if (g_unsavedPersonFacts)
        return *g_unsavedPersonFacts;
    PersonFacts facts;
    facts.nAge = ReadFact(IDS_KEY_AGE, 0);
    facts.nIdealWeight = ReadFact(IDS_KEY_IDEAL_WEIGHT, 0);
    facts.nActivity = ReadFact(IDS_KEY_ACTIVITY, 0);
    facts.nGroup = ReadFact(IDS_KEY_SEX, PERSON_MALE);
    return facts;
}

bool HasPersonFacts(const PersonFacts& facts)
{
    return facts.nAge != 0 && facts.nIdealWeight != 0;
}

void StorePersonFacts(const PersonFacts& facts)
{
    WriteSettingValues(
        LoadString(IDS_SECTION_CALORIC_NEED),
        {MakeFactValue(IDS_KEY_AGE, facts.nAge), MakeFactValue(IDS_KEY_WEIGHT, facts.nIdealWeight),
         MakeFactValue(IDS_KEY_IDEAL_WEIGHT, facts.nIdealWeight),
         MakeFactValue(IDS_KEY_ACTIVITY, facts.nActivity), MakeFactValue(IDS_KEY_SEX, facts.nGroup)});
    // The old copy has to go before the check, because ReadStoredPersonFacts would return it
    // instead of what the settings hold.
    g_unsavedPersonFacts.reset();
    if (ReadStoredPersonFacts() != facts)
        g_unsavedPersonFacts = facts;
}
