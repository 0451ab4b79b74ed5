#pragma once

#include "analysis/ReportCanvas.h"

#include <QFontMetrics>

class QPainter;

// The printed analysis drawn with a painter on a printer, a PDF or a preview page. Fonts are
// measured on the painter's device, so sizes are the device's pixels.
class CPainterReportCanvas : public IReportCanvas
{
public:
    explicit CPainterReportCanvas(QPainter& painter);

    void SelectFont(const PrinterFontDescription& font) override;
    int GetLineHeight() const override;
    int GetAverageCharWidth() const override;
    int MeasureTextWidth(std::string_view text) const override;

    void DrawText(int x, int y, std::string_view text) override;
    void FillBar(int nLeft, int nTop, int nRight, int nBottom) override;
    void DrawRule(int nLeft, int nRight, int y) override;

private:
    QPainter& m_painter;
    QFontMetrics m_metrics;
};
