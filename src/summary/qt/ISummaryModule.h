#pragma once

#include "summary/DaySummary.h"

#include <QString>

#include <functional>

class QObject;
class QWidget;

// The summary's view with its table and charts, in a module of its own (ProgramModules.h): it needs
// Qt Charts.
class ISummaryModule
{
public:
    using OpenDay = std::function<void(const QString& path)>;

    // The view of the summary, its window title naming the days. A double-click on a day's row calls
    // openDay with the day's path while the receiver exists.
    virtual QWidget* CreateSummaryView(DaySummary summary, const QObject* pReceiver,
                                       OpenDay openDay) const = 0;

protected:
    ~ISummaryModule() = default;
};

inline constexpr char SUMMARY_MODULE_LIBRARY[] = "liblipotrak-summary.so";
inline constexpr char SUMMARY_MODULE_ENTRY[] = "GetLipotrakSummaryModule";
