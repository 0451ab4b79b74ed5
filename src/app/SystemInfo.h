#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The system facts the About box shows; each is empty when the system does not tell.
std::optional<std::uint64_t> ReadAvailableMemoryKb();
std::optional<bool> ReadFloatingPointUnitPresent();
std::optional<std::uint64_t> ReadFreeDiskSpaceKb(const std::string& directory);

// "MemAvailable" of a /proc/meminfo text, in kilobytes.
std::optional<std::uint64_t> ParseAvailableMemoryKb(std::string_view meminfo);

// Whether a /proc/cpuinfo text lists a floating-point unit ("fpu" in the flags, or "fp" in the
// features of processors that name them so); empty when the text has no flags at all.
std::optional<bool> ParseFloatingPointUnitPresent(std::string_view cpuinfo);

// The About box's three value texts: "%lu KB Free", "Present" / "Not present", "Unavailable".
std::string FormatFreeKilobytes(int nStringId, std::optional<std::uint64_t> kilobytes);
std::string FormatFloatingPointUnit(std::optional<bool> bPresent);
