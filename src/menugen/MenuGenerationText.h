#pragma once

#include <string>

// The status text shown while the menu generator runs, for a calorie level (0: none chosen).
std::string FormatMenuGenerationText(int nCalories);

// The same for the calorie level of the settings ("Options", "Culino calories", default 0).
std::string BuildMenuGenerationText();
