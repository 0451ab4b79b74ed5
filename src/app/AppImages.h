#pragma once

// Images of the program in its resources.
inline constexpr char PROGRAM_ICON_PATH[] = ":/images/program-icon.png";
inline constexpr char TOOLBAR_STRIP_PATH[] = ":/images/toolbar.png";
