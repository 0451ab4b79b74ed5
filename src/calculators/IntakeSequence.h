#pragma once

#include "fooddb/NutrientVector.h"

// The dialogs the recommended intake and the preferred ranges fall back on while the user has not
// yet confirmed them. Each call shows its dialog once; a confirmed dialog has stored its values.
class IIntakePrompts
{
public:
    virtual ~IIntakePrompts() = default;
    virtual void AskCaloricNeed() = 0;
    virtual void AskIntakePreference() = 0;
    // Tells the user that what they confirm is kept only until the program ends.
    virtual void ReportSettingsNotSaved() = 0;
};

// The recommended intake of the stored personal facts, asking for them until age and ideal weight
// have been confirmed.
NutrientVector GetRecommendedIntake(IIntakePrompts& prompts);

// Loads g_intakeLow and g_intakeHigh; when no preference has been confirmed yet, asks first for
// the age and then for the preference, each until confirmed.
void LoadIntakePreference(IIntakePrompts& prompts);
