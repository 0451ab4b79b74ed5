#pragma once

#include "analysis/PixelRect.h"

// Geometry of the energy-share bars: 100 % fills 66 % of a value cell, cut into ten segments by
// a ruler of background-coloured lines.

// Right edge of the bar of a share in percent in a cell.
int ShareBarRight(const PixelRect& cell, int nSharePercent);

// The part of a value cell that its bars and ruler are measured in: all of it, unless a bar of
// 100 % would reach nBarLimit, the first pixel column that the cell's figure needs free; then as
// much of it as keeps every bar left of that column.
PixelRect FitShareBarCell(const PixelRect& cell, int nBarLimit);

struct ShareRuler
{
    int nFirstLine = 0;  // x of the first ruler line
    int nSpacing = 0;    // pixels between two lines
    int nLastLine = 0;   // x of the tenth line
    int nClearRight = 0; // last pixel column cleared after the tenth line, inclusive
};

// The ruler over the bar rows spanning the area.
ShareRuler ComputeShareRuler(const PixelRect& area);
inline constexpr int SHARE_RULER_LINES = 10;
