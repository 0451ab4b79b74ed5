#include "analysis/RdaBars.h"

#include <algorithm>

namespace
{
constexpr std::int32_t CELL_PERCENT = 300;
constexpr std::int32_t BAR_CAP_PERCENT = 200;
} // namespace

std::int32_t ComputeRdaPercent(std::int32_t nDay, std::int32_t nRecommended)
{
    if (nRecommended == 0)
        return 0;
    // 32-bit arithmetic, wrapping like the day files' own counters would; the quotient is taken in
    // 64 bits, where the one that passes the range (-2^31 / -1) cannot trap, and wraps as well.
    const auto scaled = static_cast<std::int32_t>(static_cast<std::uint32_t>(nDay) * 100u);
    return static_cast<std::int32_t>(std::int64_t{scaled} / nRecommended);
}

RdaBarColour ChooseRdaBarColour(std::int32_t nDay, std::int32_t nLow, std::int32_t nHigh)
{
    if (nDay < nLow)
        return RDA_BELOW_RANGE;
    if (nDay < nHigh)
        return RDA_IN_RANGE;
    if (nDay < nHigh + (nHigh - nLow) / 2)
        return RDA_ABOVE_RANGE;
    return RDA_FAR_ABOVE;
}

int RdaBarRight(const PixelRect& cell, std::int32_t nPercent)
{
    // A negative percentage draws no bar.
    const std::int32_t capped = std::clamp(nPercent, 0, BAR_CAP_PERCENT);
    return cell.left + capped * cell.Width() / CELL_PERCENT;
}

PixelRect FitRdaBarCell(const PixelRect& cell, int nBarLimit)
{
    if (RdaBarRight(cell, BAR_CAP_PERCENT) <= nBarLimit)
        return cell;
    // The widest cell whose longest bar, two thirds of it, ends at the limit.
    const int nRoom = std::max(0, nBarLimit - cell.left);
    return {cell.left, cell.top, cell.left + nRoom * CELL_PERCENT / BAR_CAP_PERCENT, cell.bottom};
}
