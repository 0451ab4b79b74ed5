/*
 * Loads the optional modules on first use and hands out their interfaces. Each accessor keeps its
 * result in a function-local static, so a load is tried once per run and a failure is remembered
 * along with its reason. The summary and print accessors pass that result through TellWhenMissing,
 * while the open request accessor has no parent window and writes a warning instead.
 */
#include "app/qt/ProgramModules.h"

#include "app/qt/IOpenRequestModule.h"
#include "app/qt/IPrintModule.h"
#include "gui/qt/AppText.h"
#include "gui/qt/MessageBox.h"
#include "strings/StringIds.h"
#include "summary/qt/ISummaryModule.h"

#include <QCoreApplication>
#include <QFile>
#include <QtGlobal>

#include <string>

namespace
{
template <class Module> struct LoadedModule
{
    const Module* pModule = nullptr;
    std::string error; // why it is missing
};

template <class Module> LoadedModule<Module> LoadModule(const char* pszLibrary, const char* pszEntry)
{
    LoadedModule<Module> loaded;
    // The entry's void pointer must come from a pointer to this same interface type, as nothing
    // here can check it.
    loaded.pModule = static_cast<const Module*>(LoadModuleEntry(pszLibrary, pszEntry, loaded.error));
    return loaded;
}

template <class Module>
const Module* TellWhenMissing(const LoadedModule<Module>& loaded, QWidget* pMessageParent)
{
    // Runs on each call, so a user who picks the command again is told again, though no new load
    // is tried.
    if (loaded.pModule == nullptr)
        MessageBox::ShowMessage(pMessageParent,
                                LoadQString(IDS_MODULE_NOT_LOADED).arg(QString::fromStdString(loaded.error)));
    return loaded.pModule;
}
} // namespace

const void* LoadModuleEntry(const char* pszLibrary, const char* pszEntry, std::string& error)
{
    return LoadModuleEntry(QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString(),
                           pszLibrary, pszEntry, error);
}

const ISummaryModule* GetSummaryModule(QWidget* pMessageParent)
{
    static const auto loaded = LoadModule<ISummaryModule>(SUMMARY_MODULE_LIBRARY, SUMMARY_MODULE_ENTRY);
    return TellWhenMissing(loaded, pMessageParent);
}

const IPrintModule* GetPrintModule(QWidget* pMessageParent)
{
    static const auto loaded = LoadModule<IPrintModule>(PRINT_MODULE_LIBRARY, PRINT_MODULE_ENTRY);
    return TellWhenMissing(loaded, pMessageParent);
}

const IOpenRequestModule* GetOpenRequestModule()
{
    static const auto loaded = []
    {
        // Inside the initializer, so the warning appears once however often the accessor is
        // called.
        auto openRequests =
            LoadModule<IOpenRequestModule>(OPEN_REQUEST_MODULE_LIBRARY, OPEN_REQUEST_MODULE_ENTRY);
        if (openRequests.pModule == nullptr)
            qWarning("%s",
                     qPrintable(
                         LoadQString(IDS_MODULE_NOT_LOADED).arg(QString::fromStdString(openRequests.error))));
        return openRequests;
    }();
    return loaded.pModule;
}
