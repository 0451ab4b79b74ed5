#pragma once

#include <QPixmap>

// Images of the program in its resources.
inline constexpr char PROGRAM_ICON_PATH[] = ":/images/program-icon.png";
inline constexpr char TOOLBAR_STRIP_PATH[] = ":/images/toolbar.png";
inline constexpr char CULINO_ICON_PATH[] = ":/images/culino-icon.png";

// The image at the resource path; makes sure the resources are registered first, which the
// static library holding them cannot do by itself.
QPixmap LoadAppImage(const char* pszPath);
