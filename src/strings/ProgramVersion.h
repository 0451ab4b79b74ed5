#pragma once

#include <string>
#include <string_view>

// What "--version" prints for one of the programs: its name, the product and the version, e.g.
// "tally-report (Lipotrak Counter) 1.0".
std::string FormatVersionLine(std::string_view program);

// "Version 1.0", as the About box shows it.
std::string FormatVersionText();
