#pragma once

#include "analysis/AnalysisLayout.h"
#include "analysis/PixelRect.h"
#include "analysis/qt/AnalysisPainter.h"

#include <functional>
#include <string>
#include <string_view>

// The analysis pane as a table of texts, what a screen reader reads of it: the rows of the eight
// nutrients, row -1 the line of the column headers, in the columns of AnalysisColumn.

// The text that PaintAnalysisPane draws in the cell, as it draws it; empty where it draws none.
// The measure gives the width of a text as the pane draws it, for the names and units that fit.
std::string GetAnalysisCellText(const AnalysisLayout& layout, const AnalysisPaneContent& content, int nRow,
                                int nColumn, const std::function<int(std::string_view)>& measure);

// Where the cell lies: a header's line, a name, value, % RDA or unit cell.
PixelRect GetAnalysisCellRect(const AnalysisLayout& layout, int nRow, int nColumn);
