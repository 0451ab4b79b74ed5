#include "view/ViewGeometry.h"

namespace
{
// Buttons are as wide as "Amt. OK" and two more characters.
constexpr int BUTTON_CHARACTERS = 7 + 2;
constexpr int MEAL_DROP_LINES = 9;
constexpr int GROUP_DROP_LINES = 32;
constexpr int LIST_BOTTOM_LINES = 10;

PixelRect RectAt(int left, int top, int width, int height)
{
    return {left, top, left + width, top + height};
}
} // namespace

ViewGeometry ComputeViewGeometry(const ViewMetrics& metrics)
{
    const int L = metrics.nLineHeight;
    const int h = L / 2;
    const int bw = BUTTON_CHARACTERS * metrics.nAverageCharWidth;
    const int half = metrics.nClientWidth / 2;
    const int cw = half - 3 * h - bw;
    const int xL = h;
    const int xR = half + h;
    const int xM = xL + cw + h;
    const int xB = xR + cw + h;
    const int yTop = 2 * h + 3 * L / 2;
    const int yBot = metrics.nClientHeight - LIST_BOTTOM_LINES * L - 2 * h - h / 2;
    const int yS = yBot + (metrics.bSmallScreen ? h / 3 : 0);
    const int fieldHeight = 3 * L / 2;
    const int buttonHeight = 2 * L;

    ViewGeometry geometry;
    geometry.mealList = {xL, h, xL + cw, MEAL_DROP_LINES * L};
    geometry.groupList = {xR, h, xR + cw, GROUP_DROP_LINES * L};
    geometry.searchField = RectAt(xR, h, cw, fieldHeight);
    geometry.mealEntryList = RectAt(xL, yTop, cw, yBot - yTop);
    geometry.foodList = RectAt(xR, yTop, cw, yBot - yTop);
    geometry.deleteButton = RectAt(xM, yTop, bw, buttonHeight);
    geometry.okButton = RectAt(xM, yBot - buttonHeight, bw, buttonHeight);
    geometry.amountField = RectAt(xM, yBot - buttonHeight - h - fieldHeight, bw, fieldHeight);
    geometry.eatButton = RectAt(xB, geometry.amountField.top, bw, buttonHeight);
    geometry.normalOrderButton = {xB, h};
    geometry.reverseOrderButton = {xB + metrics.nIconWidth, h};
    geometry.sortAscendingButton = {xB, yS - metrics.nIconHeight};
    geometry.sortDescendingButton = {xB + metrics.nIconWidth, yS - metrics.nIconHeight};
    geometry.nAnalysisTop = yBot + h;
    return geometry;
}
