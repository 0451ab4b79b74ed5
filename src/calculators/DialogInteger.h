#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The number of an integer edit field: a whole number with an optional sign and blanks around it
// that fits a signed 16-bit integer; anything else is no number.
std::optional<std::int16_t> ParseDialogInteger(std::string_view text);
