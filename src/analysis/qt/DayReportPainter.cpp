/*
 * Runs a report job page by page on a paged device, with the painter's state saved around it
 * because the canvas changes font and pen.
 */
#include "analysis/qt/DayReportPainter.h"

#include "analysis/qt/CPainterReportCanvas.h"

#include <QPagedPaintDevice>
#include <QPainter>

int PrintDayReport(QPainter& painter, QPagedPaintDevice& device, const DayReportInput& input)
{
    painter.save();
    CPainterReportCanvas canvas(painter);
    CDayReportJob job(input, canvas, device.logicalDpiY());
    int nPages = 0;
    while (!job.IsComplete())
    {
        // The device starts on its first page, so a new one is requested only from the second on.
        if (nPages > 0 && !device.newPage())
            break; // the job was cancelled
        job.PrintPage({device.width(), device.height(), device.logicalDpiX(), device.logicalDpiY()});
        ++nPages;
    }
    painter.restore();
    return nPages;
}
