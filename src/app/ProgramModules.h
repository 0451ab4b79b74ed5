#pragma once

#include <filesystem>
#include <string>
#include <vector>

class IOpenRequestModule;
class IPrintModule;
class ISummaryModule;
class QWidget;

// The parts of the program that need a Qt library its start does not are modules of their own,
// loaded the first time they are used: the summary of days (Qt Charts), printing (Qt Print
// Support) and the open requests between starts of the program (Qt Network). So the first day is on
// screen before any of those libraries is loaded. A module, once loaded, stays.
//
// Each accessor gives null when its module cannot be loaded.

// The user is told why, in a message box over the parent.
const ISummaryModule* GetSummaryModule(QWidget* pMessageParent);
const IPrintModule* GetPrintModule(QWidget* pMessageParent);

// Said on the error output: the program then neither hands days over nor takes them.
const IOpenRequestModule* GetOpenRequestModule();

// What the accessors use: the interface that the module library's entry function gives (as a
// pointer to the module's interface class), all the library's symbols bound; null when the library
// or its entry cannot be found or bound, with the reason in error.
const void* LoadModuleEntry(const char* pszLibrary, const char* pszEntry, std::string& error);

// Where a module's library is looked for, in this order: beside the program (the build folder), in
// the module folder of the installation the program belongs to, and by its bare name, which finds
// a module the program was linked with (as the test suites are).
std::vector<std::filesystem::path> GetModuleFileCandidates(const std::filesystem::path& programFolder,
                                                           const char* pszLibrary);
