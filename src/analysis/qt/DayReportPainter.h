#pragma once

#include "analysis/CDayReportJob.h"

class QPagedPaintDevice;
class QPainter;

// Prints the nutritional analysis of a day with the painter, which is active on the device, page
// after page until the report is complete; returns the number of pages. The painter's font is
// put back at the end. Print jobs, the print preview, PDF files and tally-report all print here.
int PrintDayReport(QPainter& painter, QPagedPaintDevice& device, const DayReportInput& input);
