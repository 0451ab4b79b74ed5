#pragma once

#include "analysis/PixelRect.h"

#include <cstdint>

// The % RDA column: a day value as a percentage of the recommended one, and the bar colour that
// tells where the value lies against the preferred range.

enum RdaBarColour
{
    RDA_BELOW_RANGE, // yellow
    RDA_IN_RANGE,    // green
    RDA_ABOVE_RANGE, // magenta: up to half the range's width above it
    RDA_FAR_ABOVE,   // red
};

// d × 100 / r, truncating; 0 when r is 0.
std::int32_t ComputeRdaPercent(std::int32_t nDay, std::int32_t nRecommended);

RdaBarColour ChooseRdaBarColour(std::int32_t nDay, std::int32_t nLow, std::int32_t nHigh);

// Right edge of the bar: the cell stands for 300 %, the bar stops at 200 %.
int RdaBarRight(const PixelRect& cell, std::int32_t nPercent);

// The part of a % RDA cell that its bar is measured in: all of it, unless a bar of 200 % would
// reach nBarLimit, the first pixel column that the cell's figure needs free; then as much of it as
// keeps every bar left of that column.
PixelRect FitRdaBarCell(const PixelRect& cell, int nBarLimit);
