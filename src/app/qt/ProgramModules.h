#pragma once

#include "common/ModuleLibrary.h"

#include <string>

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

// What the accessors use: LoadModuleEntry (common/ModuleLibrary.h) from the program's folder.
const void* LoadModuleEntry(const char* pszLibrary, const char* pszEntry, std::string& error);
