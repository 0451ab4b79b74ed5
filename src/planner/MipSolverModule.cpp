/*
 * Loads the solver's module on the first request and gives every later caller the same outcome, so
 * a failed load is kept with its reason and not tried again.
 */
#include "planner/MipSolverModule.h"

#include "common/ModuleLibrary.h"

namespace
{
struct LoadedSolver
{
    const IMipSolver* pSolver = nullptr;
    std::string error;
};
} // namespace

const IMipSolver* GetMipSolver(std::string& error)
{
    static const LoadedSolver loaded = []
    {
        LoadedSolver solver;
        solver.pSolver = static_cast<const IMipSolver*>(LoadModuleEntry(
            GetRunningProgramFolder(), MIP_SOLVER_MODULE_LIBRARY, MIP_SOLVER_MODULE_ENTRY, solver.error));
        return solver;
    }();
    error = loaded.error;
    return loaded.pSolver;
}
