/*
 * Supplies the pixel-exact fills, lines and texts from which the pane is built. Shapes end up in
 * fillRect calls, which need no pen. Texts are measured and drawn in a font that passes through
 * GetPaneFont, so a measured width belongs to the glyphs that are drawn. A CPaneText holds the
 * painter's saved state from construction to destruction.
 */
#include "analysis/qt/PaneDrawing.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

QRgb GetRowTextColour(int nRow)
{
    return nRow % 2 != 0 ? PANE_BLUE : PANE_BLACK;
}

void FillPixelRect(QPainter& painter, const PixelRect& rect, QRgb colour)
{
    if (rect.Width() > 0 && rect.Height() > 0)
        painter.fillRect(ToQRect(rect), QColor(colour));
}

void OutlinePixelRect(QPainter& painter, const PixelRect& rect, QRgb colour)
{
    if (rect.Width() <= 0 || rect.Height() <= 0)
        return;
    // The last column and row inside the rectangle, as DrawPixelLine includes both ends.
    const int right = rect.right - 1;
    const int bottom = rect.bottom - 1;
    DrawPixelLine(painter, rect.left, rect.top, right, rect.top, colour);
    DrawPixelLine(painter, rect.left, bottom, right, bottom, colour);
    DrawPixelLine(painter, rect.left, rect.top, rect.left, bottom, colour);
    DrawPixelLine(painter, right, rect.top, right, bottom, colour);
}

void DrawPixelLine(QPainter& painter, int x1, int y1, int x2, int y2, QRgb colour)
{
    // Lines are always horizontal or vertical here; a filled one-pixel rectangle has no
    // pen-width rounding. (QRect::normalized would drop both end pixels of a reversed line.)
    const QRect line(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2)));
    painter.fillRect(line, QColor(colour));
}

void DrawPaneBar(QPainter& painter, const PixelRect& bar, QRgb fill)
{
    if (bar.right <= bar.left)
        return;
    // Order matters: the border goes over the fill, and the white lines replace the border's
    // bottom row and right column. Grey remains along the top and left. In a bar from 0 to 10
    // across and 0 to 8 down, row 7 and column 9 turn white, except the grey corner at (9, 0).
    FillPixelRect(painter, bar, fill);
    OutlinePixelRect(painter, bar, PANE_GREY);
    DrawPixelLine(painter, bar.left, bar.bottom - 1, bar.right - 2, bar.bottom - 1, PANE_WHITE);
    DrawPixelLine(painter, bar.right - 1, bar.bottom - 1, bar.right - 1, bar.top + 1, PANE_WHITE);
}

QFont GetPaneFont(const QFont& font)
{
    QFont paneFont(font);
    paneFont.setStyleStrategy(QFont::NoAntialias);
    return paneFont;
}

CPaneText::CPaneText(QPainter& painter) : m_painter(painter)
{
    // Paired with the restore in the destructor, so the painter must outlive this object, and
    // other saves made meanwhile must be restored before it ends.
    painter.save();
    painter.setFont(GetPaneFont(painter.font()));
    painter.setBackgroundMode(Qt::TransparentMode);
}

CPaneText::~CPaneText()
{
    m_painter.restore();
}

namespace
{
QString ToQString(std::string_view text)
{
    // The size is passed along because a string_view need not end in a null character.
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

void CPaneText::DrawCellText(const PixelRect& cell, int nFlags, std::string_view text, QRgb colour)
{
    m_painter.setPen(QColor(colour));
    m_painter.drawText(ToQRect(cell), nFlags, ToQString(text));
}

int MeasurePaneText(const QFont& font, QPaintDevice* pDevice, std::string_view text)
{
    // Applying GetPaneFont to a font that already went through it changes nothing, so callers may
    // pass either kind.
    const QFontMetricsF metrics(GetPaneFont(font), pDevice);
    // Rounding up keeps a fitted text from being cut: 17.2 pixels count as 18.
    return static_cast<int>(std::ceil(metrics.horizontalAdvance(ToQString(text))));
}

int CPaneText::MeasureText(std::string_view text) const
{
    return MeasurePaneText(m_painter.font(), m_painter.device(), text);
}

std::function<int(std::string_view)> CPaneText::GetMeasure() const
{
    // Captures this, so the function must not be used after the CPaneText is gone.
    return [this](std::string_view text) { return MeasureText(text); };
}
