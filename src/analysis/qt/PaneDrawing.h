#pragma once

#include "analysis/PixelRect.h"

#include <QColor>
#include <QFont>
#include <QRect>

#include <functional>
#include <string_view>

class QPaintDevice;
class QPainter;

// Colours and primitives shared by the painters of the analysis pane. Shapes cover exactly the
// pixels of a PixelRect (right and bottom outside), text is drawn without antialiasing so every
// glyph pixel has the text colour.

inline constexpr QRgb PANE_LIGHT_GREY = qRgb(192, 192, 192);
inline constexpr QRgb PANE_GREY = qRgb(128, 128, 128);
inline constexpr QRgb PANE_WHITE = qRgb(255, 255, 255);
inline constexpr QRgb PANE_BLACK = qRgb(0, 0, 0);
inline constexpr QRgb PANE_BLUE = qRgb(0, 0, 255);
inline constexpr QRgb PANE_RED = qRgb(255, 0, 0);
inline constexpr QRgb PANE_HEADER_TEXT = qRgb(216, 35, 112);

// Pixel columns left free between a bar and the figure beside it.
inline constexpr int BAR_FIGURE_GAP = 2;

inline QRect ToQRect(const PixelRect& rect)
{
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

// Black for even rows, blue for odd ones.
QRgb GetRowTextColour(int nRow);

void FillPixelRect(QPainter& painter, const PixelRect& rect, QRgb colour);

// A one-pixel border along the rectangle's outermost pixels, no fill.
void OutlinePixelRect(QPainter& painter, const PixelRect& rect, QRgb colour);

// A one-pixel line between two pixels, both included.
void DrawPixelLine(QPainter& painter, int x1, int y1, int x2, int y2, QRgb colour);

// A bar as the % RDA column draws it: filled, with a grey border and a white highlight along the
// bottom and up the right side, just inside the border. Nothing when it has no width.
void DrawPaneBar(QPainter& painter, const PixelRect& bar, QRgb fill);

// The painter's font as the pane draws it: without antialiasing.
QFont GetPaneFont(const QFont& font);

// The width a text takes as the pane draws it in the font on the device, in whole pixels rounded up.
int MeasurePaneText(const QFont& font, QPaintDevice* pDevice, std::string_view text);

// Draws the texts of the pane: in the painter's font without antialiasing, on a transparent
// background. The painter takes that state once for all the texts of a drawing and gets its own
// back at the end, since setting up a font costs more than drawing a short text in it.
class CPaneText
{
public:
    explicit CPaneText(QPainter& painter);
    ~CPaneText();
    CPaneText(const CPaneText&) = delete;
    CPaneText& operator=(const CPaneText&) = delete;

    // Text in the cell with Qt alignment flags.
    void DrawCellText(const PixelRect& cell, int nFlags, std::string_view text, QRgb colour);

    // The width the text takes as drawn, in whole pixels rounded up.
    int MeasureText(std::string_view text) const;
    // The same as a function for the choices of texts that fit.
    std::function<int(std::string_view)> GetMeasure() const;

private:
    QPainter& m_painter;
};
