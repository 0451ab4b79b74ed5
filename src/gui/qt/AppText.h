/*
 * Looks up a string by id and converts it from UTF-8.
 */
#pragma once

#include "strings/StringTable.h"

#include <QString>

inline QString LoadQString(int nStringId)
{
    return QString::fromStdString(LoadString(nStringId));
}
