/*
 * Divides the bottom of a client area into six equal column boxes and derives the other rectangles
 * from them and the line height, without drawing anything. The boxes come first, because each row
 * of name, value, RDA and unit cells takes its left and right edges from them.
 */
#include "analysis/AnalysisLayout.h"

namespace
{
constexpr int PANE_LINES = 10;
constexpr int RDA_CELL_LIFT = 2;
} // namespace

AnalysisLayout ComputeAnalysisLayout(const PixelRect& client, int nLineHeight)
{
    AnalysisLayout layout;
    const int L = nLineHeight;
    const int h = L >> 1;
    layout.nLineHeight = L;
    layout.nHalfLine = h;
    // Seven gaps of half a line surround the six columns: with a width of 656 and a line height of
    // 16, h is 8 and each column gets (656 - 56) / 6 = 100 pixels. A remainder of the division is
    // left over at the right.
    layout.nColumnWidth = (client.Width() - 7 * h) / ANALYSIS_COLUMN_COUNT;

    const int top = client.bottom - PANE_LINES * L - h;
    int left = client.left + h;
    for (int k = 0; k < ANALYSIS_COLUMN_COUNT; ++k)
    {
        PixelRect& box = layout.columnBoxes[k];
        box = {left, top, left + layout.nColumnWidth, client.bottom - h};
        layout.columnBodies[k] = {box.left, box.top + L + h / 2, box.right, box.bottom};
        left = box.right + h;
    }
    layout.paneFrame = {client.left, top - h / 2, client.right, client.bottom};

    const auto& boxes = layout.columnBoxes;
    for (int i = 0; i < NUTRIENT_COUNT; ++i)
    {
        const int rowTop = top + h + L + i * L;
        const int rowBottom = rowTop + L;
        layout.nameCells[i] = {boxes[COLUMN_NUTRIENT].left + h, rowTop, boxes[COLUMN_NUTRIENT].right - h / 4,
                               rowBottom};
        for (int j = 0; j < VALUE_COLUMN_COUNT; ++j)
        {
            const PixelRect& box = boxes[COLUMN_FOOD + j];
            layout.valueCells[i][j] = {box.left + h, rowTop, box.right - h, rowBottom};
        }
        layout.rdaCells[i] = {boxes[COLUMN_RDA].left + h, rowTop, boxes[COLUMN_RDA].right - h,
                              rowBottom - RDA_CELL_LIFT};
        layout.unitCells[i] = {boxes[COLUMN_UNIT].left + h, rowTop, boxes[COLUMN_UNIT].right - h, rowBottom};
    }
    return layout;
}
