/*
 * Builds the version texts from the string table and the one PROGRAM_VERSION, so both show the
 * same number.
 */
#include "strings/ProgramVersion.h"

#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include "ProgramVersionNumber.h"

std::string FormatVersionLine(std::string_view program)
{
    return std::string(program) + " (" + LoadString(IDS_PROGRAM_TITLE) + ") " + PROGRAM_VERSION;
}

std::string FormatVersionText()
{
    return FormatString(IDS_VERSION, {PROGRAM_VERSION});
}
