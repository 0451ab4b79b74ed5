/*
 * Solves a mixed-integer model with the CBC library's C interface. Each Solve makes its own
 * Cbc_Model, loads the problem into it, sets the limits and, if wanted, the branching options and
 * a start, then runs the search and copies the answer out. The solver object holds no state
 * between calls, so the single static instance handed out at the end of the file can be used again
 * and again.
 */
#include "planner/MipModel.h"

#include <coin/Cbc_C_Interface.h>

#include <memory>
#include <numeric>
#include <string>
#include <vector>

namespace
{
// The model's columns in the compressed form the solver loads: per variable, its constraints'
// indices and coefficients, one after another.
struct ColumnMatrix
{
    // One entry more than there are variables: column i owns the entries from starts[i] up to, not
    // including, starts[i + 1] of rows and values.
    std::vector<CoinBigIndex> starts;
    std::vector<int> rows;
    std::vector<double> values;
};

ColumnMatrix BuildColumnMatrix(const MipModel& model)
{
    // The model lists its terms by constraint, so they are first regrouped by variable.
    // Constraints are visited in order, which leaves each column's rows ascending. A term whose
    // variable index is out of range, negative ones included, makes at() throw.
    std::vector<std::vector<std::pair<int, double>>> columns(model.variables.size());
    for (std::size_t r = 0; r < model.constraints.size(); ++r)
        for (const MipTerm& term : model.constraints[r].terms)
            columns.at(static_cast<std::size_t>(term.nVariable))
                .emplace_back(static_cast<int>(r), term.dCoefficient);
    ColumnMatrix matrix;
    matrix.starts.push_back(0);
    for (const auto& column : columns)
    {
        for (const auto& [nRow, dValue] : column)
        {
            matrix.rows.push_back(nRow);
            matrix.values.push_back(dValue);
        }
        // Runs for empty columns too, so that the positions stay aligned: columns of 2, 0 and 1
        // entries give starts 0, 2, 2, 3.
        matrix.starts.push_back(static_cast<CoinBigIndex>(matrix.rows.size()));
    }
    return matrix;
}

// The solver's own infinity for an open bound.
double ToCbcBound(double dBound)
{
    constexpr double CBC_INFINITY = 1e30;
    return dBound >= MIP_INFINITY ? CBC_INFINITY : dBound <= -MIP_INFINITY ? -CBC_INFINITY : dBound;
}

class CCbcMipSolver : public IMipSolver
{
public:
    std::string GetName() const override { return std::string("CBC ") + Cbc_getVersion(); }

    MipSolution Solve(const MipModel& model, const MipLimits& limits,
                      const std::vector<double>& start) const override
    {
        // The deleter frees the CBC model on each way out, also when Load throws.
        const std::unique_ptr<Cbc_Model, decltype(&Cbc_deleteModel)> pCbc(Cbc_newModel(), &Cbc_deleteModel);
        Load(pCbc.get(), model);
        Cbc_setLogLevel(pCbc.get(), 0);
        Cbc_setMaximumNodes(pCbc.get(), limits.nMaxNodes);
        Cbc_setMaximumSeconds(pCbc.get(), limits.dSeconds);
        Cbc_setAllowableFractionGap(pCbc.get(), limits.dRelativeGap);
        Cbc_setAllowableGap(pCbc.get(), limits.dAbsoluteGap);
        if (limits.bBranchOnly)
            SetBranchingOnly(pCbc.get());
        // A start counts only when it has one value per variable; with any other length the search
        // begins without it.
        if (start.size() == model.variables.size())
            SetStart(pCbc.get(), start);

        Cbc_solve(pCbc.get());
        return ReadSolution(pCbc.get(), model);
    }

private:
    static void Load(Cbc_Model* pCbc, const MipModel& model)
    {
        const ColumnMatrix matrix = BuildColumnMatrix(model);
        std::vector<double> columnLower, columnUpper, costs, rowLower, rowUpper;
        for (const MipVariable& variable : model.variables)
        {
            columnLower.push_back(ToCbcBound(variable.dLower));
            columnUpper.push_back(ToCbcBound(variable.dUpper));
            costs.push_back(variable.dCost);
        }
        for (const MipConstraint& constraint : model.constraints)
        {
            rowLower.push_back(ToCbcBound(constraint.dLower));
            rowUpper.push_back(ToCbcBound(constraint.dUpper));
        }
        Cbc_loadProblem(pCbc, static_cast<int>(model.variables.size()),
                        static_cast<int>(model.constraints.size()), matrix.starts.data(), matrix.rows.data(),
                        matrix.values.data(), columnLower.data(), columnUpper.data(), costs.data(),
                        rowLower.data(), rowUpper.data());
        // Integer marks go by column index, so they follow the load that creates the columns.
        for (std::size_t i = 0; i < model.variables.size(); ++i)
            if (model.variables[i].bInteger)
                Cbc_setInteger(pCbc, static_cast<int>(i));
    }

    static void SetBranchingOnly(Cbc_Model* pCbc)
    {
        for (const char* pszOption : {"cuts", "heuristics", "scaling"})
            Cbc_setParameter(pCbc, pszOption, "off");
        // With no candidates for strong branching either, the search rests on plain relaxations
        // and branching.
        Cbc_setParameter(pCbc, "strong", "0");
    }

    static void SetStart(Cbc_Model* pCbc, const std::vector<double>& start)
    {
        std::vector<int> columns(start.size());
        // The start is passed as pairs of column index and value; 0, 1, 2 and so on name each
        // column once.
        std::iota(columns.begin(), columns.end(), 0);
        Cbc_setMIPStartI(pCbc, static_cast<int>(columns.size()), columns.data(), start.data());
    }

    static MipSolution ReadSolution(Cbc_Model* pCbc, const MipModel& model)
    {
        MipSolution solution;
        if (Cbc_isProvenInfeasible(pCbc))
        {
            solution.status = MipStatus::Infeasible;
            return solution;
        }
        const double* pValues = Cbc_bestSolution(pCbc);
        // No solution was found, for instance because a limit ended the search first: the status
        // stays as MipSolution sets it and there are no values.
        if (pValues == nullptr)
            return solution;
        // A solution in hand when a limit stops the search is Feasible, not Optimal.
        solution.status = Cbc_isProvenOptimal(pCbc) ? MipStatus::Optimal : MipStatus::Feasible;
        // Copied, because the array belongs to the CBC model, which is freed when Solve returns.
        solution.values.assign(pValues, pValues + model.variables.size());
        solution.dObjective = Cbc_getObjValue(pCbc);
        return solution;
    }
};
} // namespace

// The module's interface, for the planner's module loader (planner/MipSolverModule.h).
extern "C" __attribute__((visibility("default"))) const void* GetLipotrakMipSolver()
{
    static const CCbcMipSolver solver;
    // The pointer becomes an IMipSolver before it loses its type, since a void pointer may only be
    // cast back to the type it was made from.
    return static_cast<const IMipSolver*>(&solver);
}
