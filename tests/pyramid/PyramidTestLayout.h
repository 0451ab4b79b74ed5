#pragma once

#include "analysis/AnalysisLayout.h"

// A pane whose Food column value cells are 160 pixels wide, 200..360 (so u = 10 and the centre
// line is x = 280), with 16-pixel rows: row 1 (fats and sweets) 472..488, row 2 488..504, row 3
// 504..520, row 4 (the base) 520..536.
inline AnalysisLayout MakePyramidTestLayout()
{
    return ComputeAnalysisLayout({0, 0, 1112, 600}, 16);
}

inline constexpr int PYRAMID_TEST_CENTRE = 280;
