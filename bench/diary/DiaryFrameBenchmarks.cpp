#include "BenchApplication.h"
#include "DiaryFolder.h"

#include "app/CRecentFileList.h"
#include "app/qt/CDayWindow.h"
#include "app/qt/CMainFrame.h"
#include "app/qt/SummaryCommand.h"
#include "diary/DateRange.h"
#include "diary/qt/CDiaryCalendar.h"
#include "gui/CommandIds.h"
#include "gui/qt/MessageBox.h"

#include <QMdiArea>
#include <QMdiSubWindow>

#include <benchmark/benchmark.h>

#include <memory>

namespace
{
constexpr char kUserSettings[] = "[Caloric Need]\nAge=40\nWeight=180\nIdeal Weight=180\nActivity=5\nSex=0\n"
                                 "[NIP]\nF1=1800\nT1=2400\nF2=40\nT2=80\nF3=200\nT3=400\nF4=40\nT4=70\n"
                                 "F5=10\nT5=25\nF6=100\nT6=300\nF7=1000\nT7=2400\n";

// The program's main frame, as a user sees it, over the ten-year diary, today its last day.
struct DiaryFrame
{
    DiaryFrame()
    {
        MessageBox::SetAutoAnswer(true, QMessageBox::No);
        frame.resize(1024, 768);
        frame.show();
        frame.GetDiaryDays().SetClock(
            [] { return std::chrono::sys_days(CDiaryFolder::kLastDay) + std::chrono::hours(12); });
    }
    ~DiaryFrame() { MessageBox::SetAutoAnswer(false); }

    // What the event loop does after a command before the user sees it: the posted events and the
    // delayed layouts, then a paint of the whole frame.
    void PaintNow()
    {
        QCoreApplication::processEvents();
        frame.repaint();
    }
    void CloseActiveDay()
    {
        frame.GetDocuments().CloseDay(frame.GetDocuments().GetActiveDay());
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    QApplication& application = GetBenchApplication();
    const CDiary& diary = GetDiaryFolder(kTenYearsOfDays).GetDiary();
    ScopedSettingsFile settings{std::string(kUserSettings) + "[Diary]\nFolder=" + diary.GetFolder().string() +
                                "\n"};
    CRecentFileList recentFiles;
    CMainFrame frame{recentFiles};
};

// Ctrl+T up to the painted day: today's file of 20 entries read and shown in a new window.
void TodayToPaintedDay(benchmark::State& state)
{
    DiaryFrame diary;
    for (auto _ : state)
    {
        diary.frame.ExecuteCommand(ID_FILE_TODAY);
        diary.PaintNow();
        state.PauseTiming();
        diary.CloseActiveDay();
        state.ResumeTiming();
    }
}
BENCHMARK(TodayToPaintedDay)->Unit(benchmark::kMillisecond);

// Alt+Left and Alt+Right up to the painted day: the window's day replaced by the neighbouring one.
void StepDateToPaintedDay(benchmark::State& state)
{
    DiaryFrame diary;
    diary.frame.ExecuteCommand(ID_FILE_TODAY);
    diary.PaintNow();
    int nStep = 0;
    for (auto _ : state)
    {
        diary.frame.ExecuteCommand(nStep++ % 2 == 0 ? ID_FILE_PREVIOUS_DATE : ID_FILE_NEXT_DATE);
        diary.PaintNow();
    }
}
BENCHMARK(StepDateToPaintedDay)->Unit(benchmark::kMillisecond);

// The save after a command that changed a diary day of 100 entries, with what the frame updates
// after it (captions, recent files, the calendar's month read again).
void AutoSaveBigDayInTheFrame(benchmark::State& state)
{
    DiaryFrame diary;
    const DiaryDate bigDay = AddDays(CDiaryFolder::kLastDay, 2);
    CTallyDoc day = MakeSpreadDay(kEntriesOfABigDay, 3);
    WriteDayFile(day, diary.diary.PathFor(bigDay));
    CTallyDoc* pDay = diary.frame.GetDiaryDays().OpenDate(bigDay);
    if (state.range(0) == 1)
        diary.frame.ExecuteCommand(ID_WINDOW_CALENDAR);
    diary.PaintNow();
    for (auto _ : state)
    {
        pDay->SetModified();
        diary.frame.GetDocuments().SaveDayInPlace(pDay);
        QCoreApplication::processEvents();
    }
}
BENCHMARK(AutoSaveBigDayInTheFrame)->ArgName("calendar")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The calendar turning to another month of the ten-year diary, which reads that month's days.
void CalendarMarksAMonth(benchmark::State& state)
{
    DiaryFrame diary;
    diary.frame.ExecuteCommand(ID_WINDOW_CALENDAR);
    CDiaryCalendar* pCalendar = diary.frame.GetCalendar();
    diary.PaintNow();
    int nTurn = 0;
    for (auto _ : state)
    {
        if (nTurn++ % 2 == 0)
            pCalendar->showPreviousMonth();
        else
            pCalendar->showNextMonth();
        pCalendar->repaint();
    }
}
BENCHMARK(CalendarMarksAMonth)->Unit(benchmark::kMillisecond);

// "Last 30 days" of the ten-year diary up to the painted summary window.
void LastThirtyDaysSummaryWindow(benchmark::State& state)
{
    DiaryFrame diary;
    for (auto _ : state)
    {
        QMdiSubWindow* pWindow =
            OpenDiarySummary(diary.frame.GetMdiArea(), diary.frame.GetDocuments(), diary.diary,
                             GetLastDays(diary.diary.GetToday(), 30), &diary.frame);
        diary.PaintNow();
        state.PauseTiming();
        delete pWindow;
        QCoreApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(LastThirtyDaysSummaryWindow)->Unit(benchmark::kMillisecond);
} // namespace
