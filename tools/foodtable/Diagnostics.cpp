/*
 * Prints each problem to standard error at once and counts it, so callers can carry on.
 */
#include "Diagnostics.h"

#include <iostream>

void CDiagnostics::Report(std::string_view where, std::string_view message)
{
    std::cerr << where << ": error: " << message << '\n';
    ++m_nErrorCount;
}

std::string FormatLocation(std::string_view path, int line)
{
    return std::string(path) + ":" + std::to_string(line);
}
