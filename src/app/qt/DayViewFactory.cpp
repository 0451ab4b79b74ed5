/*
 * Creates a day's view through one replaceable function shared by the whole process, or as a
 * CTallyView while that is empty.
 */
#include "app/qt/DayViewFactory.h"

#include "view/qt/CTallyView.h"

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
    return new CTallyView(pDay, pParent);
}

void SetDayViewFactory(DayViewFactory factory)
{
    GetFactory() = std::move(factory);
}
