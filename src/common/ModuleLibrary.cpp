#include "common/ModuleLibrary.h"

#include <dlfcn.h>

#include <algorithm>

std::vector<std::filesystem::path> GetModuleFileCandidates(const std::filesystem::path& programFolder,
                                                           const char* pszLibrary)
{
    return {programFolder / pszLibrary, programFolder.parent_path() / LIPOTRAK_MODULE_FOLDER / pszLibrary,
            pszLibrary};
}

const void* LoadModuleEntry(const std::filesystem::path& programFolder, const char* pszLibrary,
                            const char* pszEntry, std::string& error)
{
    // By full path, not along a run path of the program: a run path would be searched for every
    // library the program needs at its start, and a wrapper of dlopen (the address sanitizer's)
    // searches its own instead. Binding every symbol now refuses a module that does not fit the
    // program here, rather than ending the program at the module's first call.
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

std::filesystem::path GetRunningProgramFolder()
{
    std::error_code error;
    return std::filesystem::read_symlink("/proc/self/exe", error).parent_path();
}
