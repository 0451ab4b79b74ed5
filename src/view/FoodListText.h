#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// How the food lists show a food text "id;name [serving]" without its id.

// The text drawn for an item: "0;Milk [1 cup]" shows as "- Milk [1 cup]".
std::string GetFoodDisplayText(std::string_view text);

// The amount a meal entry's line shows after its text: "244 g".
std::string FormatEntryGrams(std::uint16_t nGrams);
