#pragma once

#include <limits>
#include <string>
#include <vector>

// A mixed-integer linear programme as plain data: minimise the sum of cost x value over the
// variables, each within its bounds, so that every constraint's sum of coefficient x value lies
// within its bounds.

inline constexpr double MIP_INFINITY = std::numeric_limits<double>::infinity();

struct MipVariable
{
    double dLower = 0;
    double dUpper = 1;
    double dCost = 0;
    bool bInteger = true;
};

struct MipTerm
{
    int nVariable = 0;
    double dCoefficient = 0;
};

struct MipConstraint
{
    std::vector<MipTerm> terms;
    double dLower = -MIP_INFINITY;
    double dUpper = MIP_INFINITY;
};

struct MipModel
{
    std::vector<MipVariable> variables;
    std::vector<MipConstraint> constraints;

    int AddVariable(const MipVariable& variable)
    {
        variables.push_back(variable);
        return static_cast<int>(variables.size()) - 1;
    }
    void AddConstraint(MipConstraint constraint) { constraints.push_back(std::move(constraint)); }
};

enum class MipStatus
{
    Optimal,    // proven best
    Feasible,   // the best found within the time limit
    Infeasible, // no assignment meets every constraint
    Failed,     // stopped without a solution
};

struct MipSolution
{
    MipStatus status = MipStatus::Failed;
    std::vector<double> values; // one per variable, when there is a solution
    double dObjective = 0;

    bool HasValues() const { return status == MipStatus::Optimal || status == MipStatus::Feasible; }
};

// Where a solve stops: at the first of a number of search nodes, a time, or a solution proven within
// a gap of the best possible.
struct MipLimits
{
    int nMaxNodes = 20000;
    double dSeconds = 30;
    double dRelativeGap = 1e-4; // stop once the best is proven within this share of the bound
    double dAbsoluteGap = 0;    // or within this much of it
    // The search only branches from the start it is given, without the solver's cuts, heuristics,
    // strong branching and scaling, which pay while no good solution is known and the costs span
    // many powers of ten.
    bool bBranchOnly = false;
};

// A solver of such programmes; the program's lives in a module loaded on first use
// (planner/MipSolverModule.h).
class IMipSolver
{
public:
    virtual ~IMipSolver() = default;
    // "CBC 2.10.8"
    virtual std::string GetName() const = 0;
    // start: a value for every variable, a solution to search from; or none.
    virtual MipSolution Solve(const MipModel& model, const MipLimits& limits,
                              const std::vector<double>& start = {}) const = 0;
};
