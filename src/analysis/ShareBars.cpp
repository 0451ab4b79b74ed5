/*
 * Computes bar ends and ruler positions from the cell's width, cutting fractions of a pixel off.
 */
#include "analysis/ShareBars.h"

namespace
{
constexpr float PERCENT = 0.01f;
constexpr float FULL_BAR_SHARE = 0.66f;

int FullBarWidth(int nWidth)
{
    return static_cast<int>(static_cast<float>(nWidth) * FULL_BAR_SHARE);
}
} // namespace

int ShareBarRight(const PixelRect& cell, int nSharePercent)
{
    // Half of a 150-pixel cell's full bar: 7500 * 0.01 * 0.66 = 49.5, so 49 pixels.
    const float width = static_cast<float>(cell.Width() * nSharePercent) * PERCENT * FULL_BAR_SHARE;
    return cell.left + static_cast<int>(width);
}

ShareRuler ComputeShareRuler(const PixelRect& area)
{
    ShareRuler ruler;
    // Rounding down can leave a rest after the tenth line: width 155 gives a full bar of 102 and a
    // spacing of 10, with the last line at offset 99.
    ruler.nSpacing = FullBarWidth(area.Width()) / SHARE_RULER_LINES;
    ruler.nFirstLine = area.left + ruler.nSpacing - 1;
    ruler.nLastLine = area.left + SHARE_RULER_LINES * ruler.nSpacing - 1;
    ruler.nClearRight = area.left + FullBarWidth(area.Width());
    return ruler;
}
