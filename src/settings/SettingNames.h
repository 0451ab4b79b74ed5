#pragma once

// String ids of the settings sections and keys that the program reads and writes.
inline constexpr int IDS_SECTION_CALORIC_NEED = 20032;
inline constexpr int IDS_SECTION_RECOMMENDED_WEIGHT = 20065;
inline constexpr int IDS_SECTION_OPTIONS = 20088;
inline constexpr int IDS_SECTION_MOUSE_OPTION = 20089;
inline constexpr int IDS_SECTION_PRINTER_FONT = 20090;

inline constexpr int IDS_KEY_AGE = 20033;
inline constexpr int IDS_KEY_HEIGHT = 20035;
inline constexpr int IDS_KEY_SEX = 20037;
inline constexpr int IDS_KEY_WEIGHT = 20048;
inline constexpr int IDS_KEY_ACTIVITY = 20049;
inline constexpr int IDS_KEY_IDEAL_WEIGHT = 20067;
inline constexpr int IDS_KEY_FAT_WARNING_PERCENT = 20091;
inline constexpr int IDS_KEY_LEFT = 20103;
inline constexpr int IDS_KEY_RIGHT = 20104;
inline constexpr int IDS_KEY_FACE_NAME = 20106;
inline constexpr int IDS_KEY_PITCH_AND_FAMILY = 20107;
inline constexpr int IDS_KEY_MENU_CALORIES = 20111;
inline constexpr int IDS_KEY_PRINT_NUTRIENTS = 20112;

// The preferred intake ranges live under a fixed section name, keys "F1".."F7" and "T1".."T7".
inline constexpr const char* INTAKE_PREFERENCE_SECTION = "NIP";
