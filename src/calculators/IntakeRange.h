#pragma once

#include "fooddb/NutrientVector.h"

// A daily intake range per nutrient, components 1..7 (Energy .. Sodium); component 0 is unused.
struct IntakeRange
{
    NutrientVector low;
    NutrientVector high;

    bool operator==(const IntakeRange&) const = default;
};

// The preferred range offered before the user states one, derived from the recommended intake.
IntakeRange ComputeDefaultIntakeRange(const NutrientVector& recommended);

// Puts each nutrient's bounds in order and keeps saturated fat within total fat.
void NormaliseIntakeRange(IntakeRange& range);
