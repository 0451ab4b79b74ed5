#pragma once

#include <filesystem>
#include <vector>

// The id of the help page's section on using help, where "Using Help" opens it.
inline constexpr char HELP_USING_SECTION[] = "help";

// Folder of the installed help page, below the installation's root (the parent of the program's
// folder).
inline constexpr char HELP_SHARE_FOLDER[] = "share/lipotrak-counter";

// The places of the help page, named like the program file with the extension ".html", in the
// order they are tried: beside the program (the build folder), then in the installation's shared
// data folder.
std::vector<std::filesystem::path> GetHelpFileCandidates(const std::filesystem::path& programFile);
