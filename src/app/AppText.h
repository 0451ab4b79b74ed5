#pragma once

#include "strings/StringTable.h"

#include <QString>

// Texts of the string table that several windows show.
inline constexpr int IDS_PROGRAM_TITLE = 2;
inline constexpr int IDS_PRODUCT_LINE = 400;

inline QString LoadQString(int nStringId)
{
    return QString::fromStdString(LoadString(nStringId));
}
