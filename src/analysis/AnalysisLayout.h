#pragma once

#include "analysis/PixelRect.h"
#include "fooddb/FoodId.h"

#include <array>

// The six columns of the analysis pane, left to right.
enum AnalysisColumn
{
    COLUMN_NUTRIENT,
    COLUMN_FOOD,
    COLUMN_MEAL,
    COLUMN_DAY,
    COLUMN_RDA,
    COLUMN_UNIT,
};
inline constexpr int ANALYSIS_COLUMN_COUNT = 6;

// The three columns of nutrient values, as the value cells index them.
enum ValueColumn
{
    VALUE_FOOD,
    VALUE_MEAL,
    VALUE_DAY,
};
inline constexpr int VALUE_COLUMN_COUNT = 3;

// Where every part of the analysis pane lies, in pixels of the view's client area.
struct AnalysisLayout
{
    int nLineHeight = 0;
    int nHalfLine = 0;
    int nColumnWidth = 0;
    std::array<PixelRect, ANALYSIS_COLUMN_COUNT> columnBoxes{};
    std::array<PixelRect, ANALYSIS_COLUMN_COUNT> columnBodies{};
    PixelRect paneFrame;
    std::array<PixelRect, NUTRIENT_COUNT> nameCells{};
    std::array<std::array<PixelRect, VALUE_COLUMN_COUNT>, NUTRIENT_COUNT> valueCells{};
    std::array<PixelRect, NUTRIENT_COUNT> rdaCells{};
    std::array<PixelRect, NUTRIENT_COUNT> unitCells{};
};

// The pane takes the bottom ten lines of the client area, in six equal columns.
AnalysisLayout ComputeAnalysisLayout(const PixelRect& client, int nLineHeight);
