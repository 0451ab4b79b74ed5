#pragma once

#include <string>

// What hovering a band of the pyramid tells: the group, its servings of the day with one decimal
// and the daily servings the 1992 USDA Food Guide Pyramid suggests for it.
std::string BuildPyramidTip(int nGroup, float servings);

// Servings with one decimal, halves rounded up as everywhere in the program: "6.3", "12.0".
std::string FormatServingTenths(float servings);
