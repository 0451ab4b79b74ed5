/*
 * Carries out the report's drawing calls on a borrowed QPainter, which must outlive the canvas.
 * Measuring and drawing share one state, the painter's font and the metrics taken from it, so
 * fonts should change through SelectFont, which renews both.
 */
#include "analysis/qt/CPainterReportCanvas.h"

#include "analysis/qt/PrinterQFont.h"

#include <QPainter>

namespace
{
QString ToQString(std::string_view text)
{
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}
} // namespace

CPainterReportCanvas::CPainterReportCanvas(QPainter& painter)
    : m_painter(painter), m_metrics(painter.font(), painter.device())
{
}

void CPainterReportCanvas::SelectFont(const PrinterFontDescription& font)
{
    m_painter.setFont(MakePrinterQFont(font));
    m_metrics = QFontMetrics(m_painter.font(), m_painter.device());
}

int CPainterReportCanvas::GetLineHeight() const
{
    return m_metrics.height();
}

int CPainterReportCanvas::GetAverageCharWidth() const
{
    return m_metrics.averageCharWidth();
}

int CPainterReportCanvas::MeasureTextWidth(std::string_view text) const
{
    return m_metrics.horizontalAdvance(ToQString(text));
}

void CPainterReportCanvas::DrawText(int x, int y, std::string_view text)
{
    m_painter.setPen(Qt::black);
    // Qt places text by its baseline while y is the top of the line: y = 100 with an ascent of 12
    // draws at 112.
    m_painter.drawText(QPoint(x, y + m_metrics.ascent()), ToQString(text));
}

void CPainterReportCanvas::FillBar(int nLeft, int nTop, int nRight, int nBottom)
{
    m_painter.fillRect(QRect(nLeft, nTop, nRight - nLeft, nBottom - nTop), Qt::black);
}

void CPainterReportCanvas::DrawRule(int nLeft, int nRight, int y)
{
    // Width 0 is Qt's cosmetic pen, one device pixel wide at any scaling. drawLine includes its
    // end point, so nRight itself stays free.
    m_painter.setPen(QPen(Qt::black, 0));
    m_painter.drawLine(nLeft, y, nRight - 1, y);
}
