/*
 * Defines the values the calculators share; at start nothing is marked as unsaved, reported or
 * waiting for a recompute.
 */
#include "calculators/IntakeState.h"

NutrientVector g_recommendedIntake;
NutrientVector g_intakeLow;
NutrientVector g_intakeHigh;
std::int16_t g_nFatWarningPercent = 0;
std::array<std::int16_t, 2> g_nMouseOption{};
bool RdaRecomputePending = false;
std::optional<PersonFacts> g_unsavedPersonFacts;
std::optional<IntakeRange> g_unsavedIntakePreference;
bool g_bSettingsNotSavedReported = false;
