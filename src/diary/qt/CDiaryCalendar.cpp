#include "diary/qt/CDiaryCalendar.h"

#include "diary/qt/DiaryQtDate.h"
#include "gui/qt/AppText.h"
#include "strings/StringIds.h"

#include <QTextCharFormat>

CDiaryCalendar::CDiaryCalendar(DiarySource diary, QWidget* pParent)
    : QCalendarWidget(pParent), m_diary(std::move(diary))
{
    setObjectName("diaryCalendar");
    setAccessibleName(LoadQString(IDS_CALENDAR_TITLE));
    setGridVisible(true);
    ShowDate(m_diary().GetToday());
    connect(this, &QCalendarWidget::currentPageChanged, this, &CDiaryCalendar::Refresh);
    connect(this, &QCalendarWidget::clicked, this, &CDiaryCalendar::DateChosen);
    connect(this, &QCalendarWidget::activated, this, &CDiaryCalendar::DateChosen);
}

void CDiaryCalendar::Refresh()
{
    m_bMarksStale = true;
    if (isVisible())
        MarkShownMonth();
}

void CDiaryCalendar::RefreshDate(DiaryDate date)
{
    if (!isVisible())
    {
        m_bMarksStale = true;
        return;
    }
    const QDate shown = ToQDate(date);
    if (shown.year() != yearShown() || shown.month() != monthShown())
        return;
    setDateTextFormat(shown, QTextCharFormat());
    ShowMarks(MarkDiaryDates(m_diary(), {date}, ReadStoredSummaryIntake()));
}

void CDiaryCalendar::ShowDate(DiaryDate date)
{
    setSelectedDate(ToQDate(date));
    setCurrentPage(static_cast<int>(date.year()), static_cast<int>(static_cast<unsigned>(date.month())));
}

void CDiaryCalendar::showEvent(QShowEvent* pEvent)
{
    QCalendarWidget::showEvent(pEvent);
    if (m_bMarksStale)
        MarkShownMonth();
}

void CDiaryCalendar::MarkShownMonth()
{
    m_bMarksStale = false;
    const std::chrono::year_month month{std::chrono::year(yearShown()),
                                        std::chrono::month(static_cast<unsigned>(monthShown()))};
    // An invalid date clears the marks of every date.
    setDateTextFormat(QDate(), QTextCharFormat());
    ShowMarks(MarkDiaryMonth(m_diary(), month, ReadStoredSummaryIntake()));
}

void CDiaryCalendar::ShowMarks(const std::vector<DiaryDayMark>& marks)
{
    for (const DiaryDayMark& mark : marks)
    {
        QTextCharFormat format;
        format.setFontWeight(QFont::Bold);
        format.setFontStrikeOut(!mark.bReadable);
        format.setToolTip(QString::fromStdString(mark.tip));
        setDateTextFormat(ToQDate(mark.date), format);
    }
}
