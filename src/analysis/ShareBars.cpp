/*
 * Computes where share bars end and where the ruler lines that cut them fall, with fractions of a
 * pixel dropped.
 */
#include "analysis/ShareBars.h"

#include <algorithm>

namespace
{
constexpr int FULL_SHARE_PERCENT = 100;
constexpr int FULL_BAR_PERCENT_OF_CELL = 66;
constexpr float PERCENT = 0.01f;
constexpr float FULL_BAR_SHARE = static_cast<float>(FULL_BAR_PERCENT_OF_CELL) / FULL_SHARE_PERCENT;

int FullBarWidth(int nWidth)
{
    return static_cast<int>(static_cast<float>(nWidth) * FULL_BAR_SHARE);
}
} // namespace

int ShareBarRight(const PixelRect& cell, int nSharePercent)
{
    // A 50 % share in a cell 150 wide gives 49.5, so the bar is 49 pixels long.
    const float width = static_cast<float>(cell.Width() * nSharePercent) * PERCENT * FULL_BAR_SHARE;
    return cell.left + static_cast<int>(width);
}

PixelRect FitShareBarCell(const PixelRect& cell, int nBarLimit)
{
    if (ShareBarRight(cell, FULL_SHARE_PERCENT) <= nBarLimit)
        return cell;
    // The widest cell whose full bar, 66 % of it, ends at the limit.
    const int nRoom = std::max(0, nBarLimit - cell.left);
    // Room for 100 pixels gives a cell of 151, whose full bar is 99.
    return {cell.left, cell.top, cell.left + nRoom * FULL_SHARE_PERCENT / FULL_BAR_PERCENT_OF_CELL,
            cell.bottom};
}

ShareRuler ComputeShareRuler(const PixelRect& area)
{
    ShareRuler ruler;
    // A width of 505 gives a full bar of 333 and a spacing of 33; the last line is at 329, and
    // clearing up to 333 covers the remainder.
    ruler.nSpacing = FullBarWidth(area.Width()) / SHARE_RULER_LINES;
    ruler.nFirstLine = area.left + ruler.nSpacing - 1;
    ruler.nLastLine = area.left + SHARE_RULER_LINES * ruler.nSpacing - 1;
    ruler.nClearRight = area.left + FullBarWidth(area.Width());
    return ruler;
}
