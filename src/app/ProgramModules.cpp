#include "app/ProgramModules.h"

#include "app/IOpenRequestModule.h"
#include "app/IPrintModule.h"
#include "gui/AppText.h"
#include "gui/MessageBox.h"
#include "summary/ISummaryModule.h"

#include <QCoreApplication>
#include <QFile>
#include <QtGlobal>

#include <dlfcn.h>

#include <algorithm>
#include <string>

namespace
{
constexpr int IDS_MODULE_NOT_LOADED = 21100;

template <class Module> struct LoadedModule
{
    const Module* pModule = nullptr;
    std::string error; // why it is missing
};

template <class Module> LoadedModule<Module> LoadModule(const char* pszLibrary, const char* pszEntry)
{
    LoadedModule<Module> loaded;
    loaded.pModule = static_cast<const Module*>(LoadModuleEntry(pszLibrary, pszEntry, loaded.error));
    return loaded;
}

template <class Module>
const Module* TellWhenMissing(const LoadedModule<Module>& loaded, QWidget* pMessageParent)
{
    if (loaded.pModule == nullptr)
        MessageBox::ShowMessage(pMessageParent,
                                LoadQString(IDS_MODULE_NOT_LOADED).arg(QString::fromStdString(loaded.error)));
    return loaded.pModule;
}
} // namespace

std::vector<std::filesystem::path> GetModuleFileCandidates(const std::filesystem::path& programFolder,
                                                           const char* pszLibrary)
{
    return {programFolder / pszLibrary, programFolder.parent_path() / LIPOTRAK_MODULE_FOLDER / pszLibrary,
            pszLibrary};
}

const void* LoadModuleEntry(const char* pszLibrary, const char* pszEntry, std::string& error)
{
    // By full path, not along a run path of the program: a run path would be searched for every
    // library the program needs at its start, and a wrapper of dlopen (the address sanitizer's)
    // searches its own instead. Binding every symbol now refuses a module that does not fit the
    // program here, rather than ending the program at the module's first call.
    const std::filesystem::path programFolder =
        QFile::encodeName(QCoreApplication::applicationDirPath()).toStdString();
    const std::vector<std::filesystem::path> candidates = GetModuleFileCandidates(programFolder, pszLibrary);
    // The first one that is there; the bare name, the last, is always tried.
    const auto found = std::ranges::find_if(candidates,
                                            [](const std::filesystem::path& candidate)
                                            {
                                                std::error_code ignored;
                                                return !candidate.has_parent_path() ||
                                                       std::filesystem::exists(candidate, ignored);
                                            });
    void* pLibrary = ::dlopen(found->c_str(), RTLD_NOW | RTLD_LOCAL);
    if (pLibrary == nullptr)
    {
        error = ::dlerror();
        return nullptr;
    }
    using Entry = const void* (*)();
    const auto entry = reinterpret_cast<Entry>(::dlsym(pLibrary, pszEntry));
    if (entry == nullptr)
    {
        error = ::dlerror();
        return nullptr;
    }
    return entry();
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
