#pragma once

#include "planner/MipModel.h"

#include <string>

// The solver lives in a module of its own, loaded the first time a day is planned, so the
// programs' start does not load the solver's libraries.
inline constexpr char MIP_SOLVER_MODULE_LIBRARY[] = "liblipotrak-mip.so";
inline constexpr char MIP_SOLVER_MODULE_ENTRY[] = "GetLipotrakMipSolver";

// The solver, loaded on the first call and kept; null when its module cannot be loaded, with the
// reason in error.
const IMipSolver* GetMipSolver(std::string& error);
