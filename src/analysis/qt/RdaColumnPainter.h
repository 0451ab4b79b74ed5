#pragma once

#include "analysis/AnalysisLayout.h"
#include "analysis/RdaBars.h"
#include "fooddb/NutrientVector.h"

#include <QColor>

class QPainter;

// What the % RDA column compares: the day's totals, the recommended intake and the preferred range.
struct RdaColumnInputs
{
    NutrientVector day;
    NutrientVector recommended;
    NutrientVector low;
    NutrientVector high;
};

// The fill of a % RDA bar of that colour.
QRgb GetRdaBarColour(RdaBarColour colour);

// Rows Energy .. Sodium of the % RDA column: a bar coloured by the preferred range and the
// percentage of the recommended intake.
void DrawRdaColumn(QPainter& painter, const AnalysisLayout& layout, const RdaColumnInputs& inputs);
