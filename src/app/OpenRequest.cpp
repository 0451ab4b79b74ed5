/*
 * Turns a path into the one-line request open("path") and back, and finds the folder for open
 * requests. Formatting and parsing apply the same path rule, so whatever the first produces the
 * second accepts.
 */
#include "app/OpenRequest.h"

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
constexpr std::string_view REQUEST_START = "open(\"";
constexpr std::string_view REQUEST_END = "\")";
constexpr char PRIVATE_FOLDER_NAME[] = "lipotrak-counter-runtime";
constexpr mode_t PRIVATE_FOLDER_MODE = 0700;

// A quote or control character would blur where the request ends, so such paths are refused. The
// frame takes 8 bytes, which count towards the limit. Taking the bytes as unsigned keeps UTF-8
// letters, which are 0x80 and above, from looking like control characters.
bool IsTransferablePath(std::string_view path)
{
    return !path.empty() && path.front() == '/' &&
           path.size() + REQUEST_START.size() + REQUEST_END.size() <= MAX_OPEN_REQUEST_BYTES &&
           std::ranges::none_of(path, [](unsigned char c) { return c == '"' || c < 0x20 || c == 0x7F; });
}

std::filesystem::path AbsoluteOrEmpty(std::string_view path)
{
    const std::filesystem::path folder(path);
    return folder.is_absolute() ? folder : std::filesystem::path();
}

// Creates the folder when it is missing; true when it is a folder of this user that no one else
// may enter, as lstat tells (a link is not followed).
bool MakePrivateFolder(const std::filesystem::path& folder)
{
    // A failure here needs no handling of its own, as mkdir then fails too.
    std::error_code ignored;
    std::filesystem::create_directories(folder.parent_path(), ignored);
    // A folder left by an earlier start is fine, provided it passes the checks below; one with
    // mode 0755 is refused, not changed.
    if (::mkdir(folder.c_str(), PRIVATE_FOLDER_MODE) != 0 && errno != EEXIST)
        return false;
    struct stat status = {};
    return ::lstat(folder.c_str(), &status) == 0 && S_ISDIR(status.st_mode) && status.st_uid == ::geteuid() &&
           (status.st_mode & 0777) == PRIVATE_FOLDER_MODE;
}
} // namespace

std::optional<std::string> FormatOpenRequest(std::string_view path)
{
    if (!IsTransferablePath(path))
        return std::nullopt;
    return std::string(REQUEST_START) + std::string(path) + std::string(REQUEST_END);
}

std::optional<std::string> ParseOpenRequest(std::string_view request)
{
    // The size check catches a start and end that share a quote: open(") has 7 bytes and matches
    // both, and the length computed below would wrap around.
    if (!request.starts_with(REQUEST_START) || !request.ends_with(REQUEST_END) ||
        request.size() < REQUEST_START.size() + REQUEST_END.size())
        return std::nullopt;
    const std::string_view path =
        request.substr(REQUEST_START.size(), request.size() - REQUEST_START.size() - REQUEST_END.size());
    if (!IsTransferablePath(path))
        return std::nullopt;
    return std::string(path);
}

std::optional<std::string> FindOpenRequestFolder(std::string_view runtimeFolder, std::string_view cacheHome,
                                                 std::string_view home)
{
    // A relative value counts as unset, here and for the two folders below.
    if (const std::filesystem::path runtime = AbsoluteOrEmpty(runtimeFolder); !runtime.empty())
        return runtime.string();
    std::filesystem::path cache = AbsoluteOrEmpty(cacheHome);
    if (cache.empty())
    {
        const std::filesystem::path homeFolder = AbsoluteOrEmpty(home);
        if (homeFolder.empty())
            return std::nullopt;
        // With home /home/u the result is /home/u/.cache/lipotrak-counter-runtime.
        cache = homeFolder / ".cache";
    }
    const std::filesystem::path folder = cache / PRIVATE_FOLDER_NAME;
    if (!MakePrivateFolder(folder))
        return std::nullopt;
    return folder.string();
}
