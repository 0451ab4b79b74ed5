#include "view/ViewGeometry.h"

#include "analysis/AnalysisLayout.h"

namespace
{
// Buttons are as wide as "Amt. OK" and two more characters.
constexpr int BUTTON_CHARACTERS = 7 + 2;
constexpr int MEAL_DROP_LINES = 9;
constexpr int GROUP_DROP_LINES = 32;
constexpr int LIST_BOTTOM_LINES = 10;
// Below this the pane's figures no longer fit their cells. The lists above the pane
// are then still more than sixteen characters wide.
constexpr int MIN_PANE_CELL_CHARACTERS = 8;

PixelRect RectAt(int left, int top, int width, int height)
{
    return {left, top, left + width, top + height};
}

// The sizes that every layout shares, from the font alone.
struct LineUnits
{
    int L;
    int h;
    int bw;
    int fieldHeight;
    int buttonHeight;
    int yTop;
    int belowLists; // from the bottom of the lists to the bottom of the view

    explicit LineUnits(const ViewMetrics& metrics)
        : L(metrics.nLineHeight), h(L / 2), bw(BUTTON_CHARACTERS * metrics.nAverageCharWidth),
          fieldHeight(3 * L / 2), buttonHeight(2 * L), yTop(2 * h + 3 * L / 2),
          belowLists(LIST_BOTTOM_LINES * L + 2 * h + h / 2)
    {
    }
};
} // namespace

ViewGeometry ComputeViewGeometry(const PixelSize& client, const ViewMetrics& metrics)
{
    const LineUnits u(metrics);
    const int L = u.L;
    const int h = u.h;
    const int bw = u.bw;
    const int half = client.nWidth / 2;
    const int cw = half - 3 * h - bw;
    const int xL = h;
    const int xR = half + h;
    const int xM = xL + cw + h;
    const int xB = xR + cw + h;
    const int yTop = u.yTop;
    const int yBot = client.nHeight - u.belowLists;
    const int yS = yBot + (metrics.bSmallScreen ? h / 3 : 0);

    ViewGeometry geometry;
    geometry.mealList = {xL, h, xL + cw, MEAL_DROP_LINES * L};
    geometry.groupList = {xR, h, xR + cw, GROUP_DROP_LINES * L};
    geometry.searchField = RectAt(xR, h, cw, u.fieldHeight);
    geometry.mealEntryList = RectAt(xL, yTop, cw, yBot - yTop);
    geometry.foodList = RectAt(xR, yTop, cw, yBot - yTop);
    geometry.deleteButton = RectAt(xM, yTop, bw, u.buttonHeight);
    geometry.okButton = RectAt(xM, yBot - u.buttonHeight, bw, u.buttonHeight);
    geometry.amountField = RectAt(xM, yBot - u.buttonHeight - h - u.fieldHeight, bw, u.fieldHeight);
    geometry.eatButton = RectAt(xB, geometry.amountField.top, bw, u.buttonHeight);
    geometry.normalOrderButton = {xB, h};
    geometry.reverseOrderButton = {xB + metrics.nIconWidth, h};
    geometry.sortAscendingButton = {xB, yS - metrics.nIconHeight};
    geometry.sortDescendingButton = {xB + metrics.nIconWidth, yS - metrics.nIconHeight};
    geometry.nAnalysisTop = yBot + h;
    return geometry;
}

PixelSize ComputeMinimumViewSize(const ViewMetrics& metrics)
{
    const LineUnits u(metrics);
    const int h = u.h;
    // Six pane columns, each with its cells half a line in from both edges, and seven gaps.
    const int paneWidth =
        ANALYSIS_COLUMN_COUNT * (MIN_PANE_CELL_CHARACTERS * metrics.nAverageCharWidth + 2 * h) + 7 * h;
    // Between the lists: "Delete" at the top, the amount field and "Amt. OK" at the bottom, half a
    // line apart.
    const int listsHeight = u.buttonHeight + h + u.fieldHeight + h + u.buttonHeight;
    return {paneWidth, u.yTop + listsHeight + u.belowLists};
}
