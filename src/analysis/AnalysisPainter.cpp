/*
 * Paints the analysis pane in layers from a finished layout and a set of nutrient vectors. The
 * frame fill clears the pane, headers and value columns go on top of it, and names, units and the
 * RDA column come last. Within a value column the cells are erased, then the energy bars are
 * drawn, then the ruler cuts the bars, and the numbers end up above them all. The column functions
 * erase their own cells first, so a single column can be redrawn without a full repaint.
 */
#include "analysis/AnalysisPainter.h"

#include "analysis/AnalysisText.h"
#include "analysis/EnergyShares.h"
#include "analysis/PaneDrawing.h"
#include "analysis/ShareBars.h"

#include <QFontMetrics>
#include <QPainter>

namespace
{
constexpr int BAR_INSET = 2;
constexpr int VALUE_FLAGS = Qt::AlignRight | Qt::AlignVCenter | Qt::TextSingleLine;
constexpr int LABEL_FLAGS = Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine;

// Spans the Weight to the Sodium cell of one column; the rows lie edge to edge, so the union also
// covers the rows between them.
PixelRect ColumnValueArea(const AnalysisLayout& layout, int nValueColumn)
{
    return UnionOf(layout.valueCells[NUTRIENT_WEIGHT][nValueColumn],
                   layout.valueCells[NUTRIENT_SODIUM][nValueColumn]);
}

QRgb GetValueTextColour(int nRow)
{
    return nRow == NUTRIENT_ENERGY ? PANE_RED : GetRowTextColour(nRow);
}

// The inset at top and bottom leaves four pixels between the bars of two neighbouring rows, whose
// cells touch.
void DrawShareBar(QPainter& painter, const PixelRect& cell, int nShare, QRgb colour)
{
    FillPixelRect(painter,
                  {cell.left, cell.top + BAR_INSET, ShareBarRight(cell, nShare), cell.bottom - BAR_INSET},
                  colour);
}

// Draws in the background colour, so the lines show just where they cross a bar and cut it into
// segments. The final fill wipes what a bar has right of the last line. Called before the bars,
// the ruler would be invisible.
void DrawShareRuler(QPainter& painter, const PixelRect& area)
{
    const ShareRuler ruler = ComputeShareRuler(area);
    for (int n = 0; n < SHARE_RULER_LINES; ++n)
    {
        const int x = ruler.nFirstLine + n * ruler.nSpacing;
        DrawPixelLine(painter, x, area.top, x, area.bottom - 1, PANE_LIGHT_GREY);
    }
    FillPixelRect(painter, {ruler.nLastLine + 1, area.top, ruler.nClearRight + 1, area.bottom},
                  PANE_LIGHT_GREY);
}

void DrawEnergyShares(QPainter& painter, const AnalysisLayout& layout, int nValueColumn,
                      const NutrientVector& nutrients, int nFatWarningPercent)
{
    const auto& cells = layout.valueCells;
    const int nFatShare = FatShare(nutrients);
    DrawShareBar(painter, cells[NUTRIENT_PROTEIN][nValueColumn], ProteinShare(nutrients), PANE_GREY);
    DrawShareBar(painter, cells[NUTRIENT_CARBOHYDRATE][nValueColumn], CarbohydrateShare(nutrients),
                 PANE_GREY);
    // The bar turns white from the warning level on. With 10 g of fat, some protein and an energy
    // of 300, the share is 10 * 930 / 300 = 31, which is white at a level of 30 and grey at 32.
    DrawShareBar(painter, cells[NUTRIENT_TOTAL_FAT][nValueColumn], nFatShare,
                 nFatWarningPercent <= nFatShare ? PANE_WHITE : PANE_GREY);
    DrawShareRuler(painter,
                   UnionOf(cells[NUTRIENT_PROTEIN][nValueColumn], cells[NUTRIENT_TOTAL_FAT][nValueColumn]));
}

void DrawFrameAndColumns(QPainter& painter, const AnalysisLayout& layout)
{
    FillPixelRect(painter, layout.paneFrame, PANE_LIGHT_GREY);
    OutlinePixelRect(painter, layout.paneFrame, PANE_GREY);
    for (const PixelRect& body : layout.columnBodies)
    {
        OutlinePixelRect(painter, body, PANE_GREY);
        // The white outline, shifted one pixel right and down, makes the grey one look engraved;
        // where the two cross, white wins because it is drawn later.
        OutlinePixelRect(painter, {body.left + 1, body.top + 1, body.right + 1, body.bottom + 1}, PANE_WHITE);
    }
}

// Gives each header a raised edge, white at the left and top and grey at the right and bottom. The
// edges follow the text, since its opaque background could otherwise paint over them. Font,
// background and pen are changed here, hence the save and restore.
void DrawHeaders(QPainter& painter, const AnalysisLayout& layout)
{
    painter.save();
    painter.setFont(GetPaneFont(painter.font()));
    painter.setBackgroundMode(Qt::OpaqueMode);
    painter.setBackground(QColor(PANE_LIGHT_GREY));
    painter.setPen(QColor(PANE_HEADER_TEXT));
    for (int k = 0; k < ANALYSIS_COLUMN_COUNT; ++k)
    {
        const PixelRect& box = layout.columnBoxes[k];
        const PixelRect cell{box.left, box.top, box.right, box.top + layout.nLineHeight};
        painter.drawText(ToQRect(cell), LABEL_FLAGS, QString::fromStdString(GetColumnHeader(k)));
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
    // Taken after CPaneText has set the pane font, so that names are measured in the font they are
    // drawn with.
    const QFontMetrics metrics = painter.fontMetrics();
    const auto measure = [&metrics](std::string_view text) {
        return metrics.horizontalAdvance(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    };
    // All name cells are equally wide, so the first one stands for every row.
    const int nNameWidth = layout.nameCells[0].Width();
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
    {
        paneText.DrawCellText(layout.nameCells[i], LABEL_FLAGS, ChooseNutrientName(i, nNameWidth, measure),
                              GetRowTextColour(i));
        paneText.DrawCellText(layout.unitCells[i], LABEL_FLAGS, GetNutrientUnitWord(i), GetRowTextColour(i));
    }
}
} // namespace

void PaintAnalysisPane(QPainter& painter, const AnalysisLayout& layout, const AnalysisPaneContent& content)
{
    DrawFrameAndColumns(painter, layout);
    DrawHeaders(painter, layout);
    if (content.selectedEntry)
    {
        DrawAnalysisColumn(painter, layout, VALUE_FOOD, *content.selectedEntry, content.nFatWarningPercent);
        // Has to follow DrawAnalysisColumn, which erases the Weight cell along with the rest of
        // the column.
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
    FillPixelRect(painter, ColumnValueArea(layout, nValueColumn), PANE_LIGHT_GREY);
    DrawEnergyShares(painter, layout, nValueColumn, nutrients, nFatWarningPercent);
    // The Food column skips the Weight row, whose cell holds the servings text instead of a
    // number.
    const int nFirstRow = nValueColumn == VALUE_FOOD ? NUTRIENT_ENERGY : NUTRIENT_WEIGHT;
    CPaneText paneText(painter);
    for (int i = nFirstRow; i < NUTRIENT_COUNT; ++i)
        paneText.DrawCellText(layout.valueCells[i][nValueColumn], VALUE_FLAGS,
                              FormatNutrientValue(nutrients[i]), GetValueTextColour(i));
}

void ClearFoodColumn(QPainter& painter, const AnalysisLayout& layout)
{
    FillPixelRect(painter, ColumnValueArea(layout, VALUE_FOOD), PANE_LIGHT_GREY);
}

void DrawServingsText(QPainter& painter, const AnalysisLayout& layout, std::string_view text)
{
    const PixelRect& cell = layout.valueCells[NUTRIENT_WEIGHT][VALUE_FOOD];
    FillPixelRect(painter, cell, PANE_LIGHT_GREY);
    CPaneText(painter).DrawCellText(cell, VALUE_FLAGS, text, PANE_BLACK);
}
