#pragma once

#include "analysis/AnalysisLayout.h"
#include "analysis/qt/RdaColumnPainter.h"
#include "fooddb/NutrientVector.h"

#include <optional>
#include <string>
#include <string_view>

class QPainter;

// Everything a full repaint of the analysis pane shows.
struct AnalysisPaneContent
{
    std::optional<NutrientVector> selectedEntry; // the Food column stays empty without one
    std::string servingsText;                    // the Weight cell of the Food column
    NutrientVector meal;
    int nFatWarningPercent = 0;
    RdaColumnInputs rda; // rda.day is also the Day column
};

// Frame, etched columns, headers, the Food, Meal and Day columns, names, units and % RDA.
void PaintAnalysisPane(QPainter& painter, const AnalysisLayout& layout, const AnalysisPaneContent& content);

// Erases a value column (VALUE_FOOD, VALUE_MEAL, VALUE_DAY) and draws the energy-share bars and
// the values of the vector into it. The Food column's Weight cell is left to DrawServingsText.
void DrawAnalysisColumn(QPainter& painter, const AnalysisLayout& layout, int nValueColumn,
                        const NutrientVector& nutrients, int nFatWarningPercent);

// Erases the value cells of the Food column.
void ClearFoodColumn(QPainter& painter, const AnalysisLayout& layout);

// Erases the Food column's Weight cell and draws the text right-aligned in it.
void DrawServingsText(QPainter& painter, const AnalysisLayout& layout, std::string_view text);
