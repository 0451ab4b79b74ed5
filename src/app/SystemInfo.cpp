/*
 * Finds out facts about the system and turns them into display texts. The Read functions fetch a
 * /proc text or ask the file system, while the Parse functions work on a text alone and so need no
 * particular machine. A fact that cannot be had travels as an empty optional up to the Format
 * functions, which turn it into the "unavailable" text.
 */
#include "app/SystemInfo.h"

#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace
{
constexpr std::string_view NUMBER_PLACEHOLDER = "%lu";
constexpr std::uint64_t BYTES_PER_KB = 1024;

std::optional<std::string> ReadTextFile(const char* path)
{
    std::ifstream in(path);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    // Copied up to the end of the stream, since files under /proc report a size of 0 and cannot be
    // read by size.
    text << in.rdbuf();
    return text.str();
}

// Calls the function with each line's key (before ':', trimmed) and value (after it).
template <typename Function> void ForEachKeyLine(std::string_view text, Function function)
{
    std::istringstream lines{std::string(text)};
    std::string line;
    while (std::getline(lines, line))
    {
        const auto colon = line.find(':');
        if (colon == std::string::npos)
            continue;
        std::string key = line.substr(0, colon);
        // "flags\t\t" becomes "flags". For a key of blanks alone, npos + 1 wraps to 0 and the
        // whole key is erased.
        key.erase(key.find_last_not_of(" \t") + 1);
        function(key, line.substr(colon + 1));
    }
}
} // namespace

std::optional<std::uint64_t> ParseAvailableMemoryKb(std::string_view meminfo)
{
    std::optional<std::uint64_t> kilobytes;
    ForEachKeyLine(meminfo,
                   [&](const std::string& key, const std::string& value)
                   {
                       // Extraction skips leading blanks and stops at the unit: "  8123456 kB"
                       // gives 8123456. A value that does not start with a number leaves the
                       // result empty.
                       std::istringstream number(value);
                       std::uint64_t nValue = 0;
                       if (key == "MemAvailable" && number >> nValue)
                           kilobytes = nValue;
                   });
    return kilobytes;
}

std::optional<bool> ParseFloatingPointUnitPresent(std::string_view cpuinfo)
{
    std::optional<bool> bPresent;
    ForEachKeyLine(cpuinfo,
                   [&](const std::string& key, const std::string& value)
                   {
                       if (key != "flags" && key != "Features")
                           return;
                       std::istringstream words(value);
                       std::string word;
                       bool bFound = false;
                       while (words >> word)
                           bFound = bFound || word == "fpu" || word == "fp";
                       // A text may hold one such line per processor; a single one with the unit
                       // is enough. The first line seen turns "unknown" into true or false.
                       bPresent = bPresent.value_or(false) || bFound;
                   });
    return bPresent;
}

std::optional<std::uint64_t> ReadAvailableMemoryKb()
{
    const auto text = ReadTextFile("/proc/meminfo");
    return text ? ParseAvailableMemoryKb(*text) : std::nullopt;
}

std::optional<bool> ReadFloatingPointUnitPresent()
{
    const auto text = ReadTextFile("/proc/cpuinfo");
    return text ? ParseFloatingPointUnitPresent(*text) : std::nullopt;
}

std::optional<std::uint64_t> ReadFreeDiskSpaceKb(const std::string& directory)
{
    // With an error code the query reports failure here instead of throwing.
    std::error_code error;
    const std::filesystem::space_info space = std::filesystem::space(directory, error);
    if (error)
        return std::nullopt;
    // The space open to an ordinary user, rounded down: 1535 bytes give 1.
    return space.available / BYTES_PER_KB;
}

std::string FormatFreeKilobytes(int nStringId, std::optional<std::uint64_t> kilobytes)
{
    if (!kilobytes)
        return LoadString(IDS_UNAVAILABLE);
    std::string text = LoadString(nStringId);
    // A text without the placeholder is returned as it is.
    const auto placeholder = text.find(NUMBER_PLACEHOLDER);
    if (placeholder != std::string::npos)
        text.replace(placeholder, NUMBER_PLACEHOLDER.size(), std::to_string(*kilobytes));
    return text;
}

std::string FormatFloatingPointUnit(std::optional<bool> bPresent)
{
    if (!bPresent)
        return LoadString(IDS_UNAVAILABLE);
    return LoadString(*bPresent ? IDS_PRESENT : IDS_NOT_PRESENT);
}
