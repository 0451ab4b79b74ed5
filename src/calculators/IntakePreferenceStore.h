#pragma once

#include "calculators/IntakeRange.h"

// The preferred intake ranges of the settings section "NIP": "F1".."F7" and "T1".."T7" hold the
// lower and upper bounds of Energy .. Sodium as decimal text; a non-empty "F1" marks that the user
// has confirmed a preference once.

bool HasStoredIntakePreference();

// The ranges as the view loads them: a missing lower bound reads as 1, a missing upper as 9999.
IntakeRange ReadStoredIntakePreference();

// The ranges as the preference dialog opens with them: a stored text wins, a missing one takes the
// default; both as 16-bit numbers.
IntakeRange LoadIntakePreferenceFields(const IntakeRange& defaults);

// Writes "F1", "T1" .. "F7", "T7" and makes the range the process-wide preference. When the
// settings file does not take it, it is kept for the rest of the run instead.
void StoreIntakePreference(const IntakeRange& range);
