#pragma once

#include <string>
#include <string_view>

// The path made absolute and without "." and ".." steps.
std::string MakeFullPath(std::string_view path);

// Whether two full paths name the same day file; letters compare without regard to case.
bool IsSameDayPath(std::string_view first, std::string_view second);

// The name as typed in the save dialog, with ".dmy" added when its file name has no extension.
std::string AddDefaultDayExtension(std::string_view name);

// The PDF file that Print to File proposes for a day: beside its day file and named like it, or for
// a day never saved (no path) its title in the current folder, where Save As proposes it too.
std::string ProposeReportPdfPath(std::string_view dayPath, std::string_view title);
