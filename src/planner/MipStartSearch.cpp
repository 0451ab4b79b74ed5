/*
 * Looks for 0/1 choices that meet every row with all slacks at 0, switching one or two choices at
 * a time. The entry function first turns away programmes with a row no choices could satisfy, then
 * builds a search object for a single run. Its constructor indexes the rows by choice and measures
 * the shortfalls with everything off. Run then alternates between FindBestMove, which tries moves
 * through Evaluate without changing the choices, and Switch, which carries one out. Raised weights
 * and held choices last from step to step and lead the search out of dead ends.
 */
#include "planner/MipStartSearch.h"

#include <algorithm>
#include <cmath>

namespace
{
// How much more a row still missed at a dead end weighs, and the most it may weigh.
constexpr double WEIGHT_GROWTH = 4;
// Growing by four at many dead ends would otherwise reach infinity, and an infinite weight times
// an unchanged shortfall is not a number, which no comparison of moves could order.
constexpr double MAX_WEIGHT = 1e200;
// Dead ends in a row before the best move is taken though it makes things worse, and for how many
// moves the choices it switched then stay.
constexpr int DEAD_ENDS_BEFORE_WORSE_MOVE = 2;
constexpr int HELD_MOVES = 5;
// Below this a shortfall or a change is rounding.
constexpr double TOLERANCE = 1e-9;
// A row out of reach by more than this share of its bound cannot hold within the search's rounding.
constexpr double REACH_TOLERANCE = 1e-6;
constexpr int NONE = -1;

struct RowEntry
{
    int nRow = 0;
    double dCoefficient = 0;
};

// What a row misses at an activity: the part its slack may take, and the rest.
struct Shortfall
{
    double dSoft = 0;
    double dHard = 0;
};

// A move's effect on the rows without slack, and on the weighted shortfalls and the choices' costs.
struct MoveEffect
{
    double dHard = 0;
    double dCost = 0;

    // The cost decides only where the hard shortfalls are equal within rounding, so no saving in
    // cost pays for missing a row without slack.
    bool IsBetterThan(const MoveEffect& other) const
    {
        if (std::abs(dHard - other.dHard) > TOLERANCE)
            return dHard < other.dHard;
        return dCost < other.dCost - TOLERANCE;
    }
    // Compared with an effect of zero, which is that of doing nothing.
    bool Helps() const { return IsBetterThan({}); }
};

// With only nOn set the move switches a choice on, with only nOff it switches one off, and with
// both it swaps them.
struct Move
{
    int nOff = NONE;
    int nOn = NONE;
    MoveEffect effect;
};

// Good for one run, since the choices, weights and holds are not reset. The model is kept by
// reference and must outlive the search.
class CMipStartSearch
{
public:
    explicit CMipStartSearch(const MipModel& model);

    std::optional<std::vector<double>> Run(int nMaxMoves);

private:
    void IndexRows();
    Shortfall MeasureShortfall(int nRow, double dActivity) const;
    MoveEffect Evaluate(int nOff, int nOn);
    std::optional<Move> FindBestMove(int nMove, bool bTakeWorse);
    void Switch(int nVariable, bool bOn);
    bool IsAnyRowMissed() const;
    // The rows missed that may give way weigh more.
    void RaiseMissedRowWeights();

    const MipModel& m_model;
    std::vector<std::vector<RowEntry>> m_columns; // each choice's rows
    std::vector<std::vector<int>> m_rowChoices;   // each row of choices' choices
    std::vector<double> m_slackSigns;             // each row's slack's coefficient; 0: none
    std::vector<double> m_weights;                // per unit of each row's shortfall its slack may take
    // Each row's sum of the coefficients of the choices now on, its slack left out.
    std::vector<double> m_activities;
    std::vector<Shortfall> m_shortfalls; // at the activities
    std::vector<bool> m_on;
    std::vector<int> m_heldUntil; // the move before which a choice stays
    // Evaluate's scratch: the change of each row, and the rows changed.
    std::vector<double> m_changes;
    std::vector<int> m_changedRows;
};

CMipStartSearch::CMipStartSearch(const MipModel& model)
    : m_model(model), m_columns(model.variables.size()), m_rowChoices(model.constraints.size()),
      m_slackSigns(model.constraints.size(), 0), m_weights(model.constraints.size(), 0),
      m_activities(model.constraints.size(), 0), m_shortfalls(model.constraints.size()),
      m_on(model.variables.size(), false), m_heldUntil(model.variables.size(), 0),
      m_changes(model.constraints.size(), 0)
{
    IndexRows();
    // With no choice on every activity is 0, so a row with a positive minimum starts out missed.
    for (std::size_t r = 0; r < m_shortfalls.size(); ++r)
        m_shortfalls[r] = MeasureShortfall(static_cast<int>(r), 0);
}

void CMipStartSearch::IndexRows()
{
    for (std::size_t r = 0; r < m_model.constraints.size(); ++r)
    {
        bool bAllOnes = true;
        for (const MipTerm& term : m_model.constraints[r].terms)
        {
            // The checked access throws on a term that names no variable; the unchecked indexing
            // by the same number further on relies on it.
            const MipVariable& variable = m_model.variables.at(static_cast<std::size_t>(term.nVariable));
            if (!variable.bInteger)
            {
                // The slack's sign tells which bound may give way, and its cost is the first
                // weight of a unit missed. A row may have one slack only, as a second would
                // overwrite the first.
                m_slackSigns[r] = term.dCoefficient;
                m_weights[r] = variable.dCost;
                continue;
            }
            m_columns[static_cast<std::size_t>(term.nVariable)].push_back(
                {static_cast<int>(r), term.dCoefficient});
            bAllOnes = bAllOnes && term.dCoefficient == 1;
        }
        // Only a row of plain ones offers swaps, because trading one of its choices for another
        // leaves its sum as it was.
        if (bAllOnes && m_slackSigns[r] == 0)
            for (const MipTerm& term : m_model.constraints[r].terms)
                m_rowChoices[r].push_back(term.nVariable);
    }
}

Shortfall CMipStartSearch::MeasureShortfall(int nRow, double dActivity) const
{
    const MipConstraint& row = m_model.constraints[static_cast<std::size_t>(nRow)];
    // The tolerance grows with the activity, so that rounding in large sums is not taken for a
    // miss: at 2000, a gap of up to 0.000002 counts as none.
    const double dTolerance = TOLERANCE * std::max(1.0, std::abs(dActivity));
    const double dBelow = row.dLower - dActivity > dTolerance ? row.dLower - dActivity : 0;
    const double dAbove = dActivity - row.dUpper > dTolerance ? dActivity - row.dUpper : 0;
    const double dSign = m_slackSigns[static_cast<std::size_t>(nRow)];
    // A positive slack can only lift the activity, so it covers what is missing below the minimum,
    // while any excess stays hard. With a minimum of 10 and an activity of 7, the soft part is 3.
    if (dSign > 0)
        return {dBelow, dAbove};
    if (dSign < 0)
        return {dAbove, dBelow};
    return {0, dBelow + dAbove};
}

// Measures a move without making it. The changes are first summed by row, so that in a swap the -1
// and +1 of a shared row cancel, and then only the rows touched are measured again.
MoveEffect CMipStartSearch::Evaluate(int nOff, int nOn)
{
    const auto addChanges = [&](int nVariable, double dSign)
    {
        for (const RowEntry& entry : m_columns[static_cast<std::size_t>(nVariable)])
        {
            double& dChange = m_changes[static_cast<std::size_t>(entry.nRow)];
            if (dChange == 0)
                m_changedRows.push_back(entry.nRow);
            dChange += dSign * entry.dCoefficient;
        }
    };
    MoveEffect effect;
    if (nOff != NONE)
    {
        addChanges(nOff, -1);
        effect.dCost -= m_model.variables[static_cast<std::size_t>(nOff)].dCost;
    }
    if (nOn != NONE)
    {
        addChanges(nOn, 1);
        effect.dCost += m_model.variables[static_cast<std::size_t>(nOn)].dCost;
    }
    for (const int nRow : m_changedRows)
    {
        const auto r = static_cast<std::size_t>(nRow);
        const Shortfall& before = m_shortfalls[r];
        const Shortfall after = MeasureShortfall(nRow, m_activities[r] + m_changes[r]);
        effect.dHard += after.dHard - before.dHard;
        effect.dCost += m_weights[r] * (after.dSoft - before.dSoft);
        // The next call takes a change of 0 to mean a row not yet listed, so the scratch must be
        // left clean.
        m_changes[r] = 0;
    }
    m_changedRows.clear();
    return effect;
}

// The move that helps most, or with bTakeWorse harms least, among those that switch no held choice.
std::optional<Move> CMipStartSearch::FindBestMove(int nMove, bool bTakeWorse)
{
    std::optional<Move> best;
    const auto consider = [&](int nOff, int nOn)
    {
        const auto isHeld = [&](int n)
        { return n != NONE && m_heldUntil[static_cast<std::size_t>(n)] > nMove; };
        if (isHeld(nOff) || isHeld(nOn))
            return;
        const MoveEffect effect = Evaluate(nOff, nOn);
        // The first move accepted must beat doing nothing, unless a worse one may be taken. On a
        // tie the earlier move stays, so the order of the variables decides and the result can be
        // repeated.
        if ((best && effect.IsBetterThan(best->effect)) || (!best && (bTakeWorse || effect.Helps())))
            best = Move{nOff, nOn, effect};
    };
    for (std::size_t v = 0; v < m_model.variables.size(); ++v)
    {
        if (!m_model.variables[v].bInteger)
            continue;
        const int nVariable = static_cast<int>(v);
        if (!m_on[v])
        {
            consider(NONE, nVariable);
            continue;
        }
        consider(nVariable, NONE);
        // A swap gets past rows such as "exactly one", where switching the old choice off or the
        // new one on alone would break the row.
        for (const RowEntry& entry : m_columns[v])
            for (const int nOther : m_rowChoices[static_cast<std::size_t>(entry.nRow)])
                if (!m_on[static_cast<std::size_t>(nOther)])
                    consider(nVariable, nOther);
    }
    return best;
}

// Run changes choices only through here, which keeps the activities and shortfalls in step with
// m_on. The choice must be in the opposite state before, as its coefficients are added or taken
// away unchecked.
void CMipStartSearch::Switch(int nVariable, bool bOn)
{
    const auto v = static_cast<std::size_t>(nVariable);
    m_on[v] = bOn;
    for (const RowEntry& entry : m_columns[v])
    {
        const auto r = static_cast<std::size_t>(entry.nRow);
        m_activities[r] += bOn ? entry.dCoefficient : -entry.dCoefficient;
        m_shortfalls[r] = MeasureShortfall(entry.nRow, m_activities[r]);
    }
}

bool CMipStartSearch::IsAnyRowMissed() const
{
    return std::ranges::any_of(m_shortfalls, [](const Shortfall& s) { return s.dSoft > 0 || s.dHard > 0; });
}

void CMipStartSearch::RaiseMissedRowWeights()
{
    // Hard shortfalls need no weight, since they already come before any cost. A soft row of
    // weight 10 still missed at two dead ends goes to 40 and then 160.
    for (std::size_t r = 0; r < m_shortfalls.size(); ++r)
        if (m_shortfalls[r].dSoft > 0)
            m_weights[r] = std::min(m_weights[r] * WEIGHT_GROWTH, MAX_WEIGHT);
}

// Each move or dead end uses up one of nMaxMoves. The search does not stop at the first choices
// that meet every row, but goes on while a move still lowers the choices' costs.
std::optional<std::vector<double>> CMipStartSearch::Run(int nMaxMoves)
{
    int nDeadEnds = 0;
    for (int nMove = 0; nMove < nMaxMoves; ++nMove)
    {
        const bool bTakeWorse = nDeadEnds >= DEAD_ENDS_BEFORE_WORSE_MOVE;
        if (const std::optional<Move> move = FindBestMove(nMove, bTakeWorse))
        {
            for (const int nVariable : {move->nOff, move->nOn})
                if (nVariable != NONE)
                {
                    Switch(nVariable, nVariable == move->nOn);
                    // Without the hold the next step would simply undo the worsening move. A
                    // choice switched at move 10 can be switched again from move 15.
                    if (bTakeWorse)
                        m_heldUntil[static_cast<std::size_t>(nVariable)] = nMove + HELD_MOVES;
                }
            nDeadEnds = 0;
            continue;
        }
        if (!IsAnyRowMissed())
            break;
        RaiseMissedRowWeights();
        ++nDeadEnds;
    }
    if (IsAnyRowMissed())
        return std::nullopt;
    std::vector<double> values(m_model.variables.size(), 0);
    // Slacks are never switched on, so they come out as 0, which fits because no row is missed
    // here.
    for (std::size_t v = 0; v < values.size(); ++v)
        values[v] = m_on[v] ? 1 : 0;
    return values;
}
} // namespace

// Compares each row's bounds with the largest and smallest sums its choices can reach.
// Coefficients of 300 and 500 cannot meet a minimum of 900. An open bound gives a gap of minus
// infinity and so never counts as out of reach.
bool CanEveryRowHold(const MipModel& model)
{
    const auto isOutOfReach = [](double dGap, double dBound)
    { return dGap > REACH_TOLERANCE * std::max(1.0, std::abs(dBound)); };
    return std::ranges::none_of(
        model.constraints,
        [&](const MipConstraint& row)
        {
            double dNegative = 0;
            double dPositive = 0;
            for (const MipTerm& term : row.terms)
                if (model.variables.at(static_cast<std::size_t>(term.nVariable)).bInteger)
                    (term.dCoefficient < 0 ? dNegative : dPositive) += term.dCoefficient;
            return isOutOfReach(row.dLower - dPositive, row.dLower) ||
                   isOutOfReach(dNegative - row.dUpper, row.dUpper);
        });
}

std::optional<std::vector<double>> SearchSolutionWithoutSlack(const MipModel& model,
                                                              const MipStartSearchLimits& limits)
{
    if (!CanEveryRowHold(model))
        return std::nullopt;
    return CMipStartSearch(model).Run(limits.nMaxMoves);
}
