#pragma once

#include "planner/MipModel.h"

#include <optional>
#include <vector>

// A quick local search for a solution that meets every row of a programme of 0/1 choices whose
// rows may give way: its integer variables are choices (0 or 1) and each continuous variable is
// the slack of one row, with coefficient +1 where the row's minimum may give way and -1 where its
// maximum may. The solver starts from what it finds.
//
// A move switches one choice on or off, or switches a choice off and another of a row of choices
// on (a row of 0/1 terms all 1 without a slack, such as "one main dish"); each step takes the move
// that helps most, rows without a slack first, then the rows' shortfalls weighed by their slacks'
// costs with the choices' own costs. At a dead end the rows still missed weigh four times more;
// after two dead ends in a row the best move is taken even though it makes things worse, and the
// choices it switched stay as they are for a few moves. The search is deterministic: the same
// programme gives the same solution.
struct MipStartSearchLimits
{
    int nMaxMoves = 1000; // moves and dead ends together
};

// False where a row cannot hold without slack whatever the choices: its minimum lies above the sum of
// its choices' positive coefficients, or its maximum below the sum of the negative ones (the day's
// sodium limit where a kept meal alone passes it). True does not mean the rows can hold together.
bool CanEveryRowHold(const MipModel& model);

// Every variable's value, the slacks all 0, when the search finds a solution that meets every row
// without slack within the limit; nothing otherwise, and nothing at once where a row cannot hold.
std::optional<std::vector<double>> SearchSolutionWithoutSlack(const MipModel& model,
                                                              const MipStartSearchLimits& limits);
