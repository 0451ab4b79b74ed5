#pragma once

#include <functional>

class CTallyDoc;
class QWidget;

// Creates the widget that shows a day inside its child window.
QWidget* CreateDayView(CTallyDoc* pDay, QWidget* pParent);

// Test seam: replaces the day's view by another widget; an empty function restores the default.
using DayViewFactory = std::function<QWidget*(CTallyDoc* pDay, QWidget* pParent)>;
void SetDayViewFactory(DayViewFactory factory);
