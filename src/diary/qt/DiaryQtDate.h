#pragma once

#include "diary/DiaryDate.h"

#include <QDate>

// The diary's dates as Qt's widgets show them, and back.
inline QDate ToQDate(DiaryDate date)
{
    return QDate(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())),
                 static_cast<int>(static_cast<unsigned>(date.day())));
}

inline DiaryDate ToDiaryDate(const QDate& date)
{
    return DiaryDate{std::chrono::year(date.year()), std::chrono::month(static_cast<unsigned>(date.month())),
                     std::chrono::day(static_cast<unsigned>(date.day()))};
}
