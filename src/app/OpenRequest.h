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

// The folder of the socket over which requests travel, from $XDG_RUNTIME_DIR, $XDG_CACHE_HOME and
// $HOME (values as given, empty when unset; relative ones are ignored): the runtime folder when
// there is one, else a folder of this user's own in the cache folder, created with mode 0700. None
// when that folder is not a real folder (a link, say) that this user owns and only this user may
// enter: another user who made it first must not be able to take the requests.
std::optional<std::string> FindOpenRequestFolder(std::string_view runtimeFolder, std::string_view cacheHome,
                                                 std::string_view home);
