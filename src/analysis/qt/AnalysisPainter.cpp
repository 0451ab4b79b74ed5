/*
 * Draws the analysis pane from a finished layout, back to front: frame and column bodies, headers,
 * value columns, names and units, then the % RDA column. A value column is erased first, then gets
 * its bars, the ruler that cuts them and last its figures, so each layer relies on the one before.
 * Single columns and the servings cell can also be redrawn over an existing picture, because their
 * functions erase what they replace. Rectangles have their right and bottom edges outside, while
 * the line primitive includes both end pixels, which is why edges are often reduced by one.
 */
#include "analysis/qt/AnalysisPainter.h"

#include "analysis/AnalysisText.h"
#include "analysis/EnergyShares.h"
#include "analysis/ShareBars.h"
#include "analysis/qt/PaneDrawing.h"

#include <QPainter>

#include <algorithm>

namespace
{
constexpr int BAR_INSET = 2;
constexpr int VALUE_FLAGS = Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine;
constexpr int LABEL_FLAGS = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;

// One rectangle from the Weight cell to the Sodium cell, so a single fill also erases the rows
// between them and any gaps.
PixelRect ColumnValueArea(const AnalysisLayout& layout, int nValueColumn)
{
    return UnionOf(layout.valueCells[NUTRIENT_WEIGHT][nValueColumn],
                   layout.valueCells[NUTRIENT_SODIUM][nValueColumn]);
}

// Red marks Energy in the value columns only; names and units take GetRowTextColour directly and
// keep the alternation in that row too.
QRgb GetValueTextColour(int nRow)
{
    return nRow == NUTRIENT_ENERGY ? PANE_RED : GetRowTextColour(nRow);
}

// Leaves BAR_INSET pixels free above and below: a cell from 20 to 36 gets a bar from 22 to 34, 12
// pixels high. A right edge that is not past the left one draws nothing, as FillPixelRect skips
// empty rectangles.
void DrawShareBar(QPainter& painter, const PixelRect& cell, int nShare, QRgb colour)
{
    FillPixelRect(painter,
                  {cell.left, cell.top + BAR_INSET, ShareBarRight(cell, nShare), cell.bottom - BAR_INSET},
                  colour);
}

// The lines have the colour of the erased column, so they show as cuts through a bar and disappear
// where there is none.
void DrawShareRuler(QPainter& painter, const PixelRect& area)
{
    const ShareRuler ruler = ComputeShareRuler(area);
    for (int n = 0; n < SHARE_RULER_LINES; ++n)
    {
        const int x = ruler.nFirstLine + n * ruler.nSpacing;
        DrawPixelLine(painter, x, area.top, x, area.bottom - 1, PANE_LIGHT_GREY);
    }
    // Wipes what a bar shows beyond the last line, up to and including nClearRight: with a last
    // line at 60 and nClearRight at 63, columns 61 to 63 are filled.
    FillPixelRect(painter, {ruler.nLastLine + 1, area.top, ruler.nClearRight + 1, area.bottom},
                  PANE_LIGHT_GREY);
}

// The first pixel column that the widest figure of the bar rows needs free, with a gap before it.
int FindShareBarLimit(const CPaneText& paneText, const PixelRect& cell, const NutrientVector& nutrients)
{
    int nWidest = 0;
    for (const int i : {NUTRIENT_PROTEIN, NUTRIENT_CARBOHYDRATE, NUTRIENT_TOTAL_FAT})
        nWidest = std::max(nWidest, paneText.MeasureText(FormatNutrientValue(nutrients[i])));
    // With a right edge at 100 and a widest figure of 30 pixels the limit is 100 - 30 - 2 = 68.
    return cell.right - nWidest - BAR_FIGURE_GAP;
}

// The bars of the three shares, measured in the part of their cells that their figures leave free.
void DrawEnergyShares(QPainter& painter, const CPaneText& paneText, const AnalysisLayout& layout,
                      int nValueColumn, const NutrientVector& nutrients, int nFatWarningPercent)
{
    const auto& cells = layout.valueCells;
    // The Protein cell supplies the right edge for all three rows, and the widest of their figures
    // sets one common limit.
    const int nBarLimit = FindShareBarLimit(paneText, cells[NUTRIENT_PROTEIN][nValueColumn], nutrients);
    const auto barCell = [&](int nRow) { return FitShareBarCell(cells[nRow][nValueColumn], nBarLimit); };
    const int nFatShare = FatShare(nutrients);
    DrawShareBar(painter, barCell(NUTRIENT_PROTEIN), ProteinShare(nutrients), PANE_GREY);
    DrawShareBar(painter, barCell(NUTRIENT_CARBOHYDRATE), CarbohydrateShare(nutrients), PANE_GREY);
    // The warning starts at the limit itself: with 30 percent, a fat share of 30 gives a white bar
    // and 29 a grey one.
    DrawShareBar(painter, barCell(NUTRIENT_TOTAL_FAT), nFatShare,
                 nFatWarningPercent <= nFatShare ? PANE_WHITE : PANE_GREY);
    // Has to follow the bars, since it cuts them, and to precede the figures, which its wipe could
    // otherwise cover.
    DrawShareRuler(painter, UnionOf(barCell(NUTRIENT_PROTEIN), barCell(NUTRIENT_TOTAL_FAT)));
}

void DrawFrameAndColumns(QPainter& painter, const AnalysisLayout& layout)
{
    FillPixelRect(painter, layout.paneFrame, PANE_LIGHT_GREY);
    OutlinePixelRect(painter, layout.paneFrame, PANE_GREY);
    for (const PixelRect& body : layout.columnBodies)
    {
        OutlinePixelRect(painter, body, PANE_GREY);
        // The white outline is the grey one moved a pixel right and down, which together look like
        // an engraved line. For a body from 10 to 50 the grey columns are 10 and 49, the white
        // ones 11 and 50. White comes second and wins where the two cross.
        OutlinePixelRect(painter, {body.left + 1, body.top + 1, body.right + 1, body.bottom + 1}, PANE_WHITE);
    }
}

void DrawHeaders(QPainter& painter, const AnalysisLayout& layout)
{
    painter.save();
    painter.setFont(GetPaneFont(painter.font()));
    // Each header's text gets its own light grey background. The background mode, font and pen
    // stay changed until the restore at the end.
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(QColor(PANE_LIGHT_GREY));
    painter.setPen(QColor(PANE_HEADER_TEXT));
    for (int k = 0; k < ANALYSIS_COLUMN_COUNT; ++k)
    {
        const PixelRect& box = layout.columnBoxes[k];
        const PixelRect cell{box.left, box.top, box.right, box.top + layout.nLineHeight};
        painter.drawText(ToQRect(cell), LABEL_FLAGS, QString::fromStdString(GetColumnHeader(k)));
        // White on the left and top, grey on the right and bottom make the header look raised. The
        // edges come after the text so that its opaque background cannot cover them. The bottom
        // edge lies on row cell.bottom, the first one below the text cell, and being drawn last it
        // makes both lower corners grey.
        DrawPixelLine(painter, cell.left, cell.bottom, cell.left, cell.top, PANE_WHITE);
        DrawPixelLine(painter, cell.left, cell.top, cell.right - 1, cell.top, PANE_WHITE);
        DrawPixelLine(painter, cell.right - 1, cell.top, cell.right - 1, cell.bottom, PANE_GREY);
        DrawPixelLine(painter, cell.left, cell.bottom, cell.right - 1, cell.bottom, PANE_GREY);
    }
    painter.restore();
}

void DrawNamesAndUnits(QPainter& painter, const AnalysisLayout& layout)
{
    CPaneText paneText(painter);
    // The function refers to paneText, so it is valid only while paneText lives.
    const auto measure = paneText.GetMeasure();
    // The width of row 0 decides for all rows; GetAnalysisCellText uses the same cells, so its
    // choice of names and units matches the drawn one.
    const int nNameWidth = layout.nameCells[0].Width();
    const int nUnitWidth = layout.unitCells[0].Width();
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
    {
        paneText.DrawCellText(layout.nameCells[i], LABEL_FLAGS, ChooseNutrientName(i, nNameWidth, measure),
                              GetRowTextColour(i));
        paneText.DrawCellText(layout.unitCells[i], LABEL_FLAGS, ChooseNutrientUnit(i, nUnitWidth, measure),
                              GetRowTextColour(i));
    }
}
} // namespace

void PaintAnalysisPane(QPainter& painter, const AnalysisLayout& layout, const AnalysisPaneContent& content)
{
    // Fills the whole frame, so it has to come before everything else.
    DrawFrameAndColumns(painter, layout);
    DrawHeaders(painter, layout);
    // Without a selected entry the Food column just keeps the fill of the frame.
    if (content.selectedEntry)
    {
        DrawAnalysisColumn(painter, layout, VALUE_FOOD, *content.selectedEntry, content.nFatWarningPercent);
        // Must follow DrawAnalysisColumn, which erases the Weight cell along with the rest of the
        // column.
        DrawServingsText(painter, layout, content.servingsText);
    }
    DrawAnalysisColumn(painter, layout, VALUE_MEAL, content.meal, content.nFatWarningPercent);
    DrawAnalysisColumn(painter, layout, VALUE_DAY, content.rda.day, content.nFatWarningPercent);
    DrawNamesAndUnits(painter, layout);
    DrawRdaColumn(painter, layout, content.rda);
}

void DrawAnalysisColumn(QPainter& painter, const AnalysisLayout& layout, int nValueColumn,
                        const NutrientVector& nutrients, int nFatWarningPercent)
{
    // Sets the pane font before the figures are measured for the bars, so they are measured in the
    // font that draws them. Its transparent background keeps the bars visible behind the figures.
    CPaneText paneText(painter);
    FillPixelRect(painter, ColumnValueArea(layout, nValueColumn), PANE_LIGHT_GREY);
    DrawEnergyShares(painter, paneText, layout, nValueColumn, nutrients, nFatWarningPercent);
    const int nFirstRow = nValueColumn == VALUE_FOOD ? NUTRIENT_ENERGY : NUTRIENT_WEIGHT;
    for (int i = nFirstRow; i < NUTRIENT_COUNT; ++i)
        paneText.DrawCellText(layout.valueCells[i][nValueColumn], VALUE_FLAGS,
                              FormatNutrientValue(nutrients[i]), GetValueTextColour(i));
}

void ClearFoodColumn(QPainter& painter, const AnalysisLayout& layout)
{
    // The Weight cell is part of the area, so the servings text goes as well.
    FillPixelRect(painter, ColumnValueArea(layout, VALUE_FOOD), PANE_LIGHT_GREY);
}

void DrawServingsText(QPainter& painter, const AnalysisLayout& layout, std::string_view text)
{
    const PixelRect& cell = layout.valueCells[NUTRIENT_WEIGHT][VALUE_FOOD];
    // Erasing just this cell lets a new servings text replace the old one without redrawing the
    // bars and figures below.
    FillPixelRect(painter, cell, PANE_LIGHT_GREY);
    CPaneText paneText(painter);
    paneText.DrawCellText(cell, VALUE_FLAGS, ChooseServingsText(text, cell.Width(), paneText.GetMeasure()),
                          PANE_BLACK);
}
