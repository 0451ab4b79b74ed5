#pragma once

#include "calculators/IntakeRange.h"
#include "calculators/PersonFacts.h"
#include "fooddb/NutrientVector.h"

#include <array>
#include <cstdint>
#include <optional>

// Process-wide values of the calculators, one copy shared by all open views.

// The last computed recommended daily intake, divided into the day's totals by the % RDA column.
extern NutrientVector g_recommendedIntake;

// The preferred daily intake range, components 1..7 (Energy .. Sodium); component 0 stays 0.
extern NutrientVector g_intakeLow;
extern NutrientVector g_intakeHigh;

// Fat warning level in percent of energy from fat.
extern std::int16_t g_nFatWarningPercent;

// Quick amount input mode of the left (0) and the right (1) mouse button.
enum MouseOption : std::int16_t
{
    MOUSE_OPTION_OFF,
    MOUSE_OPTION_SERVING,
    MOUSE_OPTION_OUNCE,
    MOUSE_OPTION_GRAM,
};
inline constexpr int MOUSE_OPTION_COUNT = 4;
// The modes' names, as the mouse button option dialog lists them.
inline constexpr std::array<const char*, MOUSE_OPTION_COUNT> MOUSE_OPTION_NAMES = {"Off", "Serving portion",
                                                                                   "Ounce", "Gram"};
extern std::array<std::int16_t, 2> g_nMouseOption;

// Set when the personal facts or the preferred ranges changed; whoever draws the % RDA column
// then recomputes g_recommendedIntake and clears the flag.
extern bool RdaRecomputePending;

// Values confirmed in this run that the settings file could not keep; they stand in for the
// missing settings until the program ends.
extern std::optional<PersonFacts> g_unsavedPersonFacts;
extern std::optional<IntakeRange> g_unsavedIntakePreference;
extern bool g_bSettingsNotSavedReported;
