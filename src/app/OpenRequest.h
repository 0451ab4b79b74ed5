#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The request by which a later start of the program hands a day file to the running one:
// open("<absolute path>"), sent as one line.

// The longest request accepted, without its line end.
inline constexpr std::size_t MAX_OPEN_REQUEST_BYTES = 64 * 1024;

// The request for the path; none when the path cannot travel in one: not absolute, empty,
// too long, or holding a double quote or a control character.
std::optional<std::string> FormatOpenRequest(std::string_view path);

// The path of a request of exactly that form; none for anything else.
std::optional<std::string> ParseOpenRequest(std::string_view request);
