/*
 * Builds the version texts from the PROGRAM_VERSION constant and the string table, so both show
 * the same version number.
 */
#include "strings/ProgramVersion.h"

#include "strings/AppStringIds.h"
#include "strings/StringTable.h"

#include "ProgramVersionNumber.h"

namespace
{
constexpr int IDS_VERSION = 21006;
} // namespace

std::string FormatVersionLine(std::string_view program)
{
    return std::string(program) + " (" + LoadString(IDS_PROGRAM_TITLE) + ") " + PROGRAM_VERSION;
}

std::string FormatVersionText()
{
    return FormatString(IDS_VERSION, {PROGRAM_VERSION});
}
