#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Parts of the programs that need a library their start does not are shared libraries of their
// own, loaded the first time they are used, from the folder of the running program or of its
// installation. A module's library has an entry function that gives its interface.

// The interface that the library's entry function gives (as a pointer to the module's interface
// class), all the library's symbols bound; null when the library or its entry cannot be found or
// bound, with the reason in error.
const void* LoadModuleEntry(const std::filesystem::path& programFolder, const char* pszLibrary,
                            const char* pszEntry, std::string& error);

// Where a module's library is looked for, in this order: beside the program (the build folder), in
// the module folder of the installation the program belongs to, and by its bare name, which finds
// a module the program was linked with (as the test suites are).
std::vector<std::filesystem::path> GetModuleFileCandidates(const std::filesystem::path& programFolder,
                                                           const char* pszLibrary);

// The folder of the running program's file.
std::filesystem::path GetRunningProgramFolder();
