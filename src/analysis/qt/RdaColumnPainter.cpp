/*
 * Draws the % RDA column in two passes. The first computes and measures all percentages, since the
 * room for every bar depends on the widest figure; the second erases each cell and draws its bar
 * and figure. Bar length follows the percentage of the recommended intake, while the colour comes
 * from the day's value and the preferred range, so the two can vary independently. The Weight row
 * is left untouched.
 */
#include "analysis/qt/RdaColumnPainter.h"

#include "analysis/AnalysisText.h"
#include "analysis/RdaBars.h"
#include "analysis/qt/PaneDrawing.h"

#include <QPainter>

#include <algorithm>
#include <array>
#include <string>

namespace
{
// Indexed by RdaBarColour, so the order must match that enumeration and a new colour there needs
// an entry here.
constexpr std::array<QRgb, 4> BAR_COLOURS = {
    qRgb(255, 255, 0), // below the range
    qRgb(0, 255, 0),   // within it
    qRgb(255, 0, 255), // moderately above
    qRgb(255, 0, 0),   // far above
};
constexpr int TEXT_RIGHT_INSET = 2;

void DrawRdaBar(QPainter& painter, const PixelRect& cell, std::int32_t nPercent, RdaBarColour colour)
{
    DrawPaneBar(painter, {cell.left, cell.top, RdaBarRight(cell, nPercent), cell.bottom},
                GetRdaBarColour(colour));
}
} // namespace

QRgb GetRdaBarColour(RdaBarColour colour)
{
    return BAR_COLOURS[colour];
}

void DrawRdaColumn(QPainter& painter, const AnalysisLayout& layout, const RdaColumnInputs& inputs)
{
    CPaneText paneText(painter);
    std::array<std::string, NUTRIENT_COUNT> figures;
    std::array<std::int32_t, NUTRIENT_COUNT> percents{};
    int nWidest = 0;
    // Entries before Energy stay empty in both arrays and are not read later.
    for (int i = NUTRIENT_ENERGY; i < NUTRIENT_COUNT; ++i)
    {
        percents[i] = ComputeRdaPercent(inputs.day[i], inputs.recommended[i]);
        figures[i] = FormatPercentage(percents[i]);
        nWidest = std::max(nWidest, paneText.MeasureText(figures[i]));
    }
    // The bars are measured in the part of their cells that the widest figure leaves free.
    const int nBarLimit =
        layout.rdaCells[NUTRIENT_ENERGY].right - TEXT_RIGHT_INSET - nWidest - BAR_FIGURE_GAP;
    for (int i = NUTRIENT_ENERGY; i < NUTRIENT_COUNT; ++i)
    {
        const PixelRect& cell = layout.rdaCells[i];
        // Erasing per cell removes a longer bar or older figure when the column is redrawn alone.
        FillPixelRect(painter, cell, PANE_LIGHT_GREY);
        DrawRdaBar(painter, FitRdaBarCell(cell, nBarLimit), percents[i],
                   ChooseRdaBarColour(inputs.day[i], inputs.low[i], inputs.high[i]));
        // Moves the text up one pixel and keeps it TEXT_RIGHT_INSET pixels from the right edge,
        // the same inset that the bar limit allows for.
        const PixelRect textCell{cell.left, cell.top - 1, cell.right - TEXT_RIGHT_INSET, cell.bottom - 1};
        paneText.DrawCellText(textCell, Qt::AlignRight | Qt::AlignTop | Qt::TextSingleLine, figures[i],
                              GetRowTextColour(i));
    }
}
