#pragma once

#include <cstdint>
#include <string>

// Energy in kcal of the meal entry selected in the active view, -1 when none. The view stores it
// and then sends ID_SHOW_CALORIC_EQUIVALENCE to the main frame (SendCommandToWindow).
extern std::int32_t g_nSelectedEntryEnergy;

inline constexpr int NO_CALEXP_VALUE = -1;

// The favourite activities of the caloric equivalence, named by the texts from IDS_FIRST_ACTIVITY on.
inline constexpr int ACTIVITY_COUNT = 10;

// The status text for an energy, a favourite activity 0..9 (other values mean none) and a body
// weight: how many minutes of the activity burn that energy.
std::string FormatCaloricEquivalence(std::int32_t nEnergy, int nActivity, int nWeight);

// The same for g_nSelectedEntryEnergy with the activity and weight of the "CalExp" settings.
std::string BuildCaloricEquivalenceText();
