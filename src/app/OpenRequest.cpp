#include "app/OpenRequest.h"

#include <algorithm>

namespace
{
constexpr std::string_view REQUEST_START = "open(\"";
constexpr std::string_view REQUEST_END = "\")";

bool IsTransferablePath(std::string_view path)
{
    return !path.empty() && path.front() == '/' &&
           path.size() + REQUEST_START.size() + REQUEST_END.size() <= MAX_OPEN_REQUEST_BYTES &&
           std::ranges::none_of(path, [](unsigned char c) { return c == '"' || c < 0x20 || c == 0x7F; });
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
    if (!request.starts_with(REQUEST_START) || !request.ends_with(REQUEST_END) ||
        request.size() < REQUEST_START.size() + REQUEST_END.size())
        return std::nullopt;
    const std::string_view path =
        request.substr(REQUEST_START.size(), request.size() - REQUEST_START.size() - REQUEST_END.size());
    if (!IsTransferablePath(path))
        return std::nullopt;
    return std::string(path);
}
