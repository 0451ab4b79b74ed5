/*
 * Creates day views through one replaceable function, and gives a plain widget named "dayView" as
 * long as none is set.
 */
#include "app/DayViewFactory.h"

#include <QWidget>

namespace
{
DayViewFactory& GetFactory()
{
    static DayViewFactory factory;
    return factory;
}
} // namespace

QWidget* CreateDayView(CTallyDoc* pDay, QWidget* pParent)
{
    if (GetFactory())
        return GetFactory()(pDay, pParent);
    auto* pView = new QWidget(pParent);
    pView->setObjectName("dayView");
    return pView;
}

void SetDayViewFactory(DayViewFactory factory)
{
    GetFactory() = std::move(factory);
}
