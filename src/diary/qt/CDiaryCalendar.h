#pragma once

#include "diary/CDiary.h"
#include "diary/DiaryMonthMarks.h"

#include <QCalendarWidget>

#include <functional>

// The diary's month view. The dates that have a day file are bold, with the day's energy and its
// share of the recommended intake as their tooltip; a file that cannot be read is struck out and
// its tooltip says why. Only the month shown is read: again when another month comes into view,
// and on Refresh; a day saved is read on its own. A click on a date, or Enter, chooses it.
class CDiaryCalendar : public QCalendarWidget
{
    Q_OBJECT

public:
    // The diary whose days are shown: the frame's, which changes with its folder.
    using DiarySource = std::function<const CDiary&()>;

    explicit CDiaryCalendar(DiarySource diary, QWidget* pParent = nullptr);

    // Reads the shown month's days again; while hidden, once it is next shown.
    void Refresh();
    // Reads the date's day again when its month is shown (after it was saved).
    void RefreshDate(DiaryDate date);
    // Shows the date's month with the date selected.
    void ShowDate(DiaryDate date);

signals:
    void DateChosen(const QDate& date);

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    void MarkShownMonth();
    void ShowMarks(const std::vector<DiaryDayMark>& marks);

    DiarySource m_diary;
    bool m_bMarksStale = true;
};
