#pragma once

#include "CuratedFile.h"
#include "Sr24Table.h"

#include <string>
#include <variant>

// Grams of the food that count as one serving of each pyramid group, or why the food's kind
// rule cannot give them.
using PyramidResult = std::variant<PyramidGrams, std::string>;

// Applies the row's explicit pyramid column, or else the rule of its kind, to the row and its
// USDA food (whose household measures some rules need).
PyramidResult ComputePyramidGrams(const CuratedFood& food, const Sr24Food& usda);
