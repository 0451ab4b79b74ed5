#pragma once

// The preferred intake ranges live under a fixed section name, keys "F1".."F7" and "T1".."T7".
inline constexpr const char* INTAKE_PREFERENCE_SECTION = "NIP";
