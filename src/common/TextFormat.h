#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// Replaces %1, %2, ... in the pattern by the arguments in order.
std::string FormatMessage(std::string_view pattern, std::initializer_list<std::string_view> arguments);

// Reads "an optional sign and the leading digits" after leading blanks and tabs; text without
// digits reads as 0. The result wraps like a 32-bit counter.
std::int32_t ParseLeadingInteger(std::string_view text, bool bAllowPlus);
