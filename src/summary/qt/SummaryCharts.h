#pragma once

#include "summary/DaySummary.h"

class QChart;
class QColor;

// The charts of a summary, one bar per day in the table's first order.

// Each day's energy as a bar, with the recommended intake and both ends of the preferred range
// drawn as lines across all days.
QChart* CreateDailyEnergyChart(const DaySummary& summary);

// Each day's shares of energy from protein, carbohydrate and fat, stacked.
QChart* CreateEnergySharesChart(const DaySummary& summary);

// The chart drawn on the background, with its titles, labels, axes and the recommended intake's
// line in the text colour, and its grid lines between the two.
void ApplyChartColours(QChart* pChart, const QColor& background, const QColor& text);
