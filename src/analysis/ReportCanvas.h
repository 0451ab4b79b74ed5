#pragma once

#include "analysis/PrinterFont.h"

#include <string_view>

// A printer page as the printed analysis sees it: a font to select, texts to measure and draw,
// bars and rules. Coordinates are the device's pixels from the top-left of the page.
class IReportCanvas
{
public:
    virtual ~IReportCanvas() = default;

    virtual void SelectFont(const PrinterFontDescription& font) = 0;
    // Measures of the selected font.
    virtual int GetLineHeight() const = 0;
    virtual int GetAverageCharWidth() const = 0;
    virtual int MeasureTextWidth(std::string_view text) const = 0;

    // One line of text in the selected font, its top-left corner at the point.
    virtual void DrawText(int x, int y, std::string_view text) = 0;
    // A solid black bar from left to right and top to bottom (both ends exclusive).
    virtual void FillBar(int nLeft, int nTop, int nRight, int nBottom) = 0;
    // A black line one pixel thick from left to right (exclusive) at the height.
    virtual void DrawRule(int nLeft, int nRight, int y) = 0;
};

// The size and resolution of the pages a job prints on.
struct ReportPage
{
    int nWidth = 0;
    int nHeight = 0;
    int nDpiX = 0;
    int nDpiY = 0;
};
