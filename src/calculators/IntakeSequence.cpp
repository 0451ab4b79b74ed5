#include "calculators/IntakeSequence.h"

#include "calculators/IntakePreferenceStore.h"
#include "calculators/IntakeState.h"
#include "calculators/PersonFactsStore.h"
#include "calculators/RecommendedIntake.h"

namespace
{
// A confirmed dialog whose values the settings file did not take ends the repetition all the same
// (the values are kept for the run); the user hears about it once.
void ReportUnsavedOnce(IIntakePrompts& prompts)
{
    if ((g_unsavedPersonFacts || g_unsavedIntakePreference) && !g_bSettingsNotSavedReported)
    {
        g_bSettingsNotSavedReported = true;
        prompts.ReportSettingsNotSaved();
    }
}
} // namespace

NutrientVector GetRecommendedIntake(IIntakePrompts& prompts)
{
    while (!HasPersonFacts(ReadStoredPersonFacts()))
    {
        prompts.AskCaloricNeed();
        ReportUnsavedOnce(prompts);
    }
    return ComputeRecommendedIntake(ReadStoredPersonFacts());
}

void LoadIntakePreference(IIntakePrompts& prompts)
{
    if (HasStoredIntakePreference())
    {
        const IntakeRange range = ReadStoredIntakePreference();
        g_intakeLow = range.low;
        g_intakeHigh = range.high;
        return;
    }
    while (ReadStoredPersonFacts().nAge == 0)
    {
        prompts.AskCaloricNeed();
        ReportUnsavedOnce(prompts);
    }
    while (!HasStoredIntakePreference())
    {
        prompts.AskIntakePreference();
        ReportUnsavedOnce(prompts);
    }
}
