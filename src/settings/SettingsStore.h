#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// The program's settings file: $TALLY_INI when set, else TALLY.INI in $XDG_CONFIG_HOME
// (default ~/.config). Reads come from a parsed copy of the file that is read again whenever the
// file's stamp (size, times, file number) changes, so a hand edit shows at the next read; every
// write rewrites the file.
std::string GetSettingsFilePath();

inline constexpr std::size_t MAX_SETTING_STRING_LENGTH = 259;

// The key's value as a signed 16-bit integer, or the default when the section or key is absent.
std::int16_t GetSettingInt(std::string_view section, std::string_view key, int nDefault);

// The key's text cut to 259 characters, or the default when absent.
std::string GetSettingString(std::string_view section, std::string_view key,
                             std::string_view defaultText = {});

// Writes reach the file at once and atomically; a failed write is not reported.
void WriteSettingInt(std::string_view section, std::string_view key, int nValue);
// A text with a line break (CR or LF) is never written: it would end the key's line and start lines
// of its own. Such a write leaves the file as it was.
void WriteSettingString(std::string_view section, std::string_view key, std::string_view text);
bool IsWritableSettingText(std::string_view text);

// One key's new text, for writing several keys of a section at once.
struct SettingValue
{
    std::string key;
    std::string text;
};
// The text that WriteSettingInt writes for the value.
std::string FormatSettingInt(int nValue);
// Writes the keys of one section as one change of the file, which is read and replaced once
// however many keys there are. A text with a line break is left out, as WriteSettingString leaves it.
void WriteSettingValues(std::string_view section, const std::vector<SettingValue>& values);
