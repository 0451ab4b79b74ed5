/*
 * Drives a real main frame through the diary's commands and checks the result where a user would
 * meet it: the active day's path, the caption, the status bar, the calendar's cells, the dialogs
 * shown and the bytes on disk. The fixture writes the settings and stops the clock before each
 * frame test; the test then puts day files in place, runs a command and compares. Answers to
 * message and file dialogs are queued in shared static state, so they are set before the command
 * that will ask. Tests of automatic saving process events before they look at the file. The last
 * test needs no frame and checks the date ranges of the summary dialog.
 */
#include "TodayCases.h"

#include "analysis/CRecordingPaintDevice.h"
#include "analysis/qt/DayReportPainter.h"
#include "app/FrameTestSupport.h"
#include "app/qt/CDaySummaryDlg.h"
#include "app/qt/CDayWindow.h"
#include "app/qt/CDiaryDays.h"
#include "app/qt/CFrameStatusBar.h"
#include "app/qt/CViewWindow.h"
#include "calculators/DialogScript.h"
#include "diary/DateRange.h"
#include "diary/DiarySettings.h"
#include "diary/qt/CDiaryCalendar.h"
#include "diary/qt/CDiaryFolderDlg.h"
#include "diary/qt/DiaryQtDate.h"
#include "document/DayFile.h"
#include "gui/CommandIds.h"
#include "settings/SettingsStore.h"
#include "summary/DayFigures.h"
#include "summary/qt/CSummaryView.h"
#include "view/qt/CTallyView.h"

#include <QAbstractItemModel>
#include <QDateEdit>
#include <QDialogButtonBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QLocale>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusTipEvent>
#include <QTableView>
#include <QTest>
#include <QToolBar>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>

using namespace std::chrono;

namespace
{
// Ends with a line break, so that the [Diary] section SetUp appends starts on a line of its own.
constexpr char kConfirmedSettings[] =
    "[Caloric Need]\nAge=40\nWeight=180\nIdeal Weight=180\nActivity=5\nSex=0\n"
    "[NIP]\nF1=1800\nT1=2400\nF2=40\nT2=80\nF3=200\nT3=400\nF4=40\nT4=70\n"
    "F5=10\nT5=25\nF6=100\nT6=300\nF7=1000\nT7=2400\n";

// The parsed result is dereferenced unchecked, so pszIso must be a valid date in the form
// 2027-03-14.
DiaryDate Date(const char* pszIso)
{
    return *ParseDiaryDate(pszIso);
}

// A day that eats nFoods foods, one serving each.
CTallyDoc MakeDay(int nFoods)
{
    CTallyDoc day;
    // Food i goes to meal i % MEAL_COUNT under the id 10 + i, so MakeDay(3) puts foods 10, 11 and
    // 12 in meals 0, 1 and 2. Equal nFoods give equal days, which lets tests work out expected
    // figures from a fresh MakeDay instead of reading the file back.
    for (int i = 0; i < nFoods; ++i)
        day.GetMeal(i % MEAL_COUNT).Append(static_cast<FoodId>(10 + i), 0);
    return day;
}

// Uses the default locale, so the expected text follows the machine's language instead of being
// fixed English.
QString LongDate(DiaryDate date)
{
    return QLocale().toString(ToQDate(date), QLocale::LongFormat);
}
} // namespace

// A real frame whose diary is a folder of its own, with a clock at noon (UTC) of 14 March 2027
// unless a test sets another, and whose settings hold confirmed personal facts and preferences.
class DiaryFrameTest : public FrameTest
{
protected:
    void SetUp() override
    {
        // Comes first because SetToday below reaches the clock through m_pFrame.
        FrameTest::SetUp();
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a command can read the settings.
        std::ofstream(m_settings.Path()) << kConfirmedSettings << "[Diary]\nFolder=" << m_diaryFolder << "\n";
        SetToday(sys_days(Date("2027-03-14")) + 12h);
    }

    // The clock returns the same instant until the next call. The instant is absolute, so the date
    // it falls on depends on the time zone in force.
    void SetToday(system_clock::time_point moment)
    {
        Diary().SetClock([moment] { return moment; });
    }
    CDiaryDays& Diary() { return m_pFrame->GetDiaryDays(); }
    std::string DayPath(const char* pszDate) const { return m_diaryFolder + "/" + pszDate + ".dmy"; }

    // Makes the folder first, since m_diaryFolder is only a path until something creates it. A
    // failed ASSERT leaves this helper alone: the test records the failure and runs on.
    void WriteDiaryDay(const char* pszDate, int nFoods) const
    {
        CTallyDoc day = MakeDay(nFoods);
        std::filesystem::create_directories(m_diaryFolder);
        ASSERT_EQ(WriteDayFile(day, DayPath(pszDate)), "");
    }

    // Tests that expect marked dates write their day files before calling this.
    CDiaryCalendar* ShowCalendar()
    {
        m_pFrame->ExecuteCommand(ID_WINDOW_CALENDAR);
        return m_pFrame->GetCalendar();
    }

    const std::string m_diaryFolder = m_folder.PathOf("Lipotrak Diary");
};

TEST_F(DiaryFrameTest, TodayOpensTheClocksDateAndSaveWritesItIntoTheDiaryUnasked)
{
    for (const TodayCase& c : GetTodayCases())
    {
        // Set before the command runs, because the same moment can be two different dates in two
        // zones. The zone lasts for one pass of the loop.
        const ScopedTimeZone zone(c.pszZone);
        SetToday(c.moment);
        // Makes the count of file dialogs checked below belong to this case alone.
        FileDialog::ResetRecord();
        m_pFrame->GetAction(ID_FILE_TODAY)->trigger();

        CTallyDoc* pDay = Days().GetActiveDay();
        ASSERT_NE(pDay, nullptr) << c.pszToday;
        const std::string path = DayPath(c.pszToday);
        EXPECT_EQ(pDay->GetPath(), path);
        EXPECT_EQ(Caption(), QString("Lipotrak Counter - %1.dmy").arg(c.pszToday));
        EXPECT_EQ(m_pFrame->GetStatusBar()->GetDayDateText(), LongDate(Date(c.pszToday)));
        EXPECT_FALSE(std::filesystem::exists(path)) << "an untouched day leaves no file";

        // The document is edited directly and not through a view, so the test sets the modified
        // flag itself.
        pDay->GetMeal(2).Append(173, 184);
        pDay->SetModified();
        m_pFrame->ExecuteCommand(ID_FILE_SAVE);
        EXPECT_EQ(FileDialog::ShownCount(), 0) << c.pszToday;
        EXPECT_FALSE(pDay->IsModified());
        // Compares byte for byte with the day as StoreDay serialises it, after the save has
        // cleared the modified flag.
        EXPECT_EQ(ReadFileBytes(path), StoreDay(*pDay)) << c.pszToday;
        // Closing and removing both matter for the next case with the same date: an open day would
        // come to the front with its entry, and a file left behind would fail the check that an
        // untouched day leaves none.
        EXPECT_TRUE(Days().CloseDay(pDay));
        std::filesystem::remove(path); // some cases share a date
    }
    // The message count is not reset inside the loop, so this covers all the cases at once.
    EXPECT_EQ(MessageBox::ShownCount(), 0) << MessageBox::LastText().toStdString();
}

TEST_F(DiaryFrameTest, TodayBringsItsOpenDayToTheFrontAndOpensItsFile)
{
    // Written before Ctrl+T, so the command has a file to load; the 4 entries below can only come
    // from it.
    WriteDiaryDay("2027-03-14", 4);
    QTest::keyClick(m_pFrame.get(), Qt::Key_T, Qt::ControlModifier);
    CTallyDoc* pToday = Days().GetActiveDay();
    ASSERT_NE(pToday, nullptr);
    EXPECT_EQ(pToday->CountEntries(), 4);
    EXPECT_FALSE(pToday->IsModified());

    // Puts another day in front, so that Today has to switch back. A count of 2 instead of 3 then
    // shows that the open day was reused and not loaded a second time.
    Days().NewDay();
    EXPECT_EQ(m_pFrame->GetStatusBar()->GetDayDateText(), "") << "DW1 is no day of the diary";
    m_pFrame->ExecuteCommand(ID_FILE_TODAY);
    EXPECT_EQ(Days().CountDays(), 2);
    EXPECT_EQ(Days().GetActiveDay(), pToday);
    EXPECT_EQ(m_pFrame->GetStatusBar()->GetDayDateText(), LongDate(Date("2027-03-14")));
    // Qt numbers the weekdays from 1 for Monday to 7 for Sunday. The check ties LongDate to the
    // real weekday, which comparing two texts made by the same helper would not do.
    EXPECT_TRUE(LongDate(Date("2027-03-14")).contains(QLocale().dayName(7))) << "14 March 2027 is a Sunday";

    // The printed analysis names the day's file.
    CRecordingPaintDevice page(QPageSize(QPageSize::A4));
    QPainter painter(&page);
    PrintDayReport(painter, page, MakeDayReportInput(*pToday, 30));
    // Looks through the whole recorded page, so the test does not depend on where the line is
    // printed.
    EXPECT_TRUE(std::ranges::any_of(page.GetRecord().texts, [](const RecordedText& text)
                                    { return text.text == "File name: 2027-03-14.dmy"; }));
}

TEST_F(DiaryFrameTest, TodaysButtonTipsAndPromptsItsCommand)
{
    QAction* pToday = m_pFrame->GetAction(ID_FILE_TODAY);
    QWidget* pButton = m_pFrame->GetToolBar()->widgetForAction(pToday);
    ASSERT_NE(pButton, nullptr);
    EXPECT_EQ(pButton->toolTip(), "Today (Ctrl+T)");
    // Sends the event that hovering would cause, without moving a pointer. Qt passes a status tip
    // event up from child to parent, which is how a tip sent to the button can reach the frame's
    // status bar.
    QStatusTipEvent enter(pButton->statusTip());
    QCoreApplication::sendEvent(pButton, &enter);
    EXPECT_EQ(m_pFrame->GetStatusBar()->GetMessageText(), "Open today's day of the diary");
    EXPECT_TRUE(pToday->isEnabled()) << "with no day open too";
}

TEST_F(DiaryFrameTest, AFolderThatCannotTakeTheDayIsNamedAndNoFileChanges)
{
    // The folder must exist before its mode becomes 0555: it can then be entered and listed but
    // takes no new file, which is the read-only case and not the one of a folder that cannot be
    // created. The mode does not bind root, so the test needs an ordinary user. Opening the day
    // still works because it writes nothing.
    std::filesystem::create_directories(m_diaryFolder);
    ::chmod(m_diaryFolder.c_str(), 0555);
    m_pFrame->ExecuteCommand(ID_FILE_TODAY);
    CTallyDoc* pDay = Days().GetActiveDay();
    pDay->GetMeal(0).Append(0, 100);
    pDay->SetModified();

    MessageBox::SetAutoAnswer(true);
    FileDialog::SetNextFileName({}); // the save dialog that follows is cancelled
    m_pFrame->ExecuteCommand(ID_FILE_SAVE);
    EXPECT_EQ(MessageBox::LastText().toStdString(),
              "Unable to write to the diary folder " + m_diaryFolder + ", it is read-only.");
    // After the message, Save falls back to asking for another place, once.
    EXPECT_EQ(FileDialog::ShownCount(), 1);
    // The flag has to survive a failed save, or the entry could be lost on closing without a
    // question.
    EXPECT_TRUE(pDay->IsModified());
    // An empty folder also rules out a partly written or temporary file.
    EXPECT_TRUE(std::filesystem::is_empty(m_diaryFolder));
    ::chmod(m_diaryFolder.c_str(), 0755);
}

TEST_F(DiaryFrameTest, DiaryFolderDialogKeepsAFolderThatTakesDaysAndNamesOneThatCannot)
{
    const std::string locked = m_folder.PathOf("locked");
    // The parent is the locked one here, so making the child folder "diary" inside it fails. That
    // gives a different message from an existing folder that is read-only.
    std::filesystem::create_directory(locked);
    ::chmod(locked.c_str(), 0555);
    const std::string settingsBefore = m_settings.Text();
    MessageBox::SetAutoAnswer(true);
    {
        // The dialog is never run with exec(); calling accept() directly is enough to test its
        // check of the folder.
        CDiaryFolderDlg dialog(Date("2027-03-14"));
        auto* pField = dialog.findChild<QLineEdit*>("diaryFolderField");
        EXPECT_EQ(pField->text().toStdString(), m_diaryFolder);
        pField->setText(QString::fromStdString(locked + "/diary"));
        dialog.accept();
        EXPECT_EQ(MessageBox::LastText().toStdString(),
                  "Unable to create the diary folder " + locked + "/diary.");
        // A dialog that has not been closed does not report Accepted, so this shows that accept()
        // stopped at the failed folder.
        EXPECT_NE(dialog.result(), QDialog::Accepted);
        // The whole settings text is compared, so a change to another section would be noticed
        // too.
        EXPECT_EQ(m_settings.Text(), settingsBefore);
        EXPECT_TRUE(std::filesystem::is_empty(locked));
    }
    ::chmod(locked.c_str(), 0755);

    // Through the Options menu: the new folder is made, kept, and Today's day goes there.
    const std::string chosen = m_folder.PathOf("papers/diary");
    // The script has to be in place before the command, which runs the dialog and returns only
    // once it is closed. It holds one step for the one dialog expected, and chosen is captured by
    // reference, so it must outlive the script.
    const CDialogScript script(
        {[&](QDialog& dialog)
         {
             dialog.findChild<QLineEdit*>("diaryFolderField")->setText(QString::fromStdString(chosen));
             dialog.accept();
         }});
    m_pFrame->ExecuteCommand(ID_DIARY_FOLDER);
    EXPECT_EQ(script.Shown(), std::vector<std::string>{"CDiaryFolderDlg"});
    EXPECT_TRUE(std::filesystem::is_directory(chosen));
    EXPECT_EQ(ReadDiaryFolder(), chosen);
    // Today's command takes up the new folder at once, in the same frame.
    m_pFrame->ExecuteCommand(ID_FILE_TODAY);
    EXPECT_EQ(Days().GetActiveDay()->GetPath(), chosen + "/2027-03-14.dmy");

    // The default folder is kept as no folder at all, so that it follows the documents folder.
    CDiaryFolderDlg dialog(Date("2027-03-14"));
    // The folder is writable again by now and serves only as the answer to Browse. Default then
    // replaces it before accept(), so the browsed path must not end up in the settings.
    FileDialog::SetNextFileName(QString::fromStdString(locked));
    dialog.findChild<QPushButton*>("browseButton")->click();
    EXPECT_EQ(FileDialog::LastTitle(), "Choose the Diary Folder");
    EXPECT_EQ(FileDialog::LastProposedName().toStdString(), chosen);
    EXPECT_EQ(dialog.findChild<QLineEdit*>("diaryFolderField")->text().toStdString(), locked);
    dialog.findChild<QPushButton*>("defaultButton")->click();
    dialog.accept();
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
    EXPECT_EQ(GetSettingString(DIARY_SECTION, DIARY_FOLDER_KEY), "");
}

TEST_F(DiaryFrameTest, CalendarMarksExactlyTheShownMonthsDayFiles)
{
    // Seven days in March and one in April. 1 April 2027 falls in the same week as 31 March, so
    // March's grid has a cell for it that must stay unmarked.
    for (const char* pszDate : {"2027-03-08", "2027-03-09", "2027-03-10", "2027-03-11", "2027-03-12",
                                "2027-03-13", "2027-03-14", "2027-04-01"})
        WriteDiaryDay(pszDate, 3);
    const std::string damaged = DayPath("2027-03-20");
    // Eleven bytes are one fewer than the 12 that a day without entries takes in the automatic
    // saving test.
    std::ofstream(damaged, std::ios::binary) << std::string(11, '\0');
    // Names that nearly fit: a month 13 with a day 40, no date at all, a day of one digit and an
    // extra suffix. Were the last two accepted, days 2 and 21 would turn bold and fail the loop
    // below.
    for (const char* pszName : {"2027-13-40.dmy", "notes.txt", "2027-03-2.dmy", "2027-03-21.dmy.bak"})
        std::ofstream(m_diaryFolder + "/" + pszName) << "";

    CDiaryCalendar* pCalendar = ShowCalendar();
    ASSERT_NE(pCalendar, nullptr);
    EXPECT_TRUE(m_pFrame->findChild<QDockWidget*>("calendarDock")->isVisible());
    EXPECT_EQ(pCalendar->monthShown(), 3) << "it opens on today";
    const std::set<int> marked = {8, 9, 10, 11, 12, 13, 14, 20};
    // Checks both directions: each date in the set is bold and each other date of the month is
    // not. The damaged 20th is bold as well as struck out.
    for (int nDay = 1; nDay <= 31; ++nDay)
    {
        const QTextCharFormat format = pCalendar->dateTextFormat(QDate(2027, 3, nDay));
        EXPECT_EQ(format.fontWeight() == QFont::Bold, marked.contains(nDay)) << nDay;
        EXPECT_EQ(format.fontStrikeOut(), nDay == 20) << nDay;
    }
    // The file of the 14th was written from MakeDay(3), so the same call yields the figures its
    // tooltip should show.
    const DayFigures figures = ComputeDayFigures(MakeDay(3), ReadStoredSummaryIntake().recommended);
    EXPECT_EQ(pCalendar->dateTextFormat(QDate(2027, 3, 14)).toolTip(),
              QString("%1 Cal, %2% of the recommended intake")
                  .arg(figures.nutrients[NUTRIENT_ENERGY])
                  .arg(figures.rdaPercent[NUTRIENT_ENERGY]));
    EXPECT_EQ(pCalendar->dateTextFormat(QDate(2027, 3, 20)).toolTip(), "Unexpected file format.");
    // The grid shows the tooltip of the cell's date.
    const QAbstractItemModel* pGrid = pCalendar->findChild<QTableView*>("qt_calendar_calendarview")->model();
    QString twentiethTip;
    // The grid also has cells for the neighbouring months, but its six weeks around March 2027
    // reach neither 20 February nor 20 April, so the text "20" marks one cell.
    for (int row = 0; row < pGrid->rowCount(); ++row)
        for (int column = 0; column < pGrid->columnCount(); ++column)
            if (pGrid->index(row, column).data().toString() == "20")
                twentiethTip = pGrid->index(row, column).data(Qt::ToolTipRole).toString();
    EXPECT_EQ(twentiethTip, "Unexpected file format.");
    EXPECT_EQ(MessageBox::ShownCount(), 0) << "a damaged day is marked, not reported";
    EXPECT_EQ(pCalendar->dateTextFormat(QDate(2027, 4, 1)).fontWeight(), QFont::Normal)
        << "only the month shown is read";

    // Turning the page replaces the marks: April's file becomes bold while the 14th of March,
    // still on disk, loses its weight.
    pCalendar->showNextMonth();
    EXPECT_EQ(pCalendar->dateTextFormat(QDate(2027, 4, 1)).fontWeight(), QFont::Bold);
    EXPECT_EQ(pCalendar->dateTextFormat(QDate(2027, 3, 14)).fontWeight(), QFont::Normal);
}

TEST_F(DiaryFrameTest, CalendarOpensTheDateClickedOrEnteredAndFollowsTheActiveDay)
{
    WriteDiaryDay("2027-03-15", 2);
    CDiaryCalendar* pCalendar = ShowCalendar();
    auto* pGrid = pCalendar->findChild<QTableView*>("qt_calendar_calendarview");
    ASSERT_NE(pGrid, nullptr);
    // The click below needs real cell positions, so the calendar has to be shown.
    pCalendar->show();

    // The one cell that shows the 15th.
    QModelIndex fifteenth;
    for (int row = 0; row < pGrid->model()->rowCount(); ++row)
        for (int column = 0; column < pGrid->model()->columnCount(); ++column)
            if (pGrid->model()->index(row, column).data().toString() == "15")
                fifteenth = pGrid->model()->index(row, column);
    ASSERT_TRUE(fifteenth.isValid());
    // Goes to the viewport because visualRect gives viewport coordinates and item views take their
    // mouse events there.
    QTest::mouseClick(pGrid->viewport(), Qt::LeftButton, {}, pGrid->visualRect(fifteenth).center());
    ASSERT_NE(Days().GetActiveDay(), nullptr);
    EXPECT_EQ(Days().GetActiveDay()->GetPath(), DayPath("2027-03-15"));
    EXPECT_EQ(Days().GetActiveDay()->CountEntries(), 2);

    // Enter on a date without a day opens it empty, ready to be saved there.
    pCalendar->setSelectedDate(QDate(2027, 2, 28));
    QTest::keyClick(pGrid, Qt::Key_Return);
    EXPECT_EQ(Days().CountDays(), 2);
    EXPECT_EQ(Days().GetActiveDay()->GetPath(), DayPath("2027-02-28"));
    EXPECT_EQ(pCalendar->dateTextFormat(QDate(2027, 2, 28)).fontWeight(), QFont::Normal);
    // The mark appears without turning the page, so saving must refresh the month on display.
    m_pFrame->ExecuteCommand(ID_FILE_SAVE);
    EXPECT_EQ(pCalendar->dateTextFormat(QDate(2027, 2, 28)).fontWeight(), QFont::Bold)
        << "a day saved is marked";

    // Two windows are open, so the previous one is the day of 15 March. The calendar has to follow
    // it back from February.
    m_pFrame->GetMdiArea()->activatePreviousSubWindow();
    EXPECT_EQ(pCalendar->selectedDate(), QDate(2027, 3, 15));
    EXPECT_EQ(pCalendar->monthShown(), 3);
}

TEST_F(DiaryFrameTest, CalendarDocksBesideTheDaysItLeavesTheAreaToTile)
{
    Days().NewDay();
    Days().NewDay();
    ShowCalendar();
    // Lets the layout settle, since the positions of the dock and the area are read next.
    ProcessEvents();
    const QRect dock = m_pFrame->findChild<QDockWidget*>("calendarDock")->geometry();
    const QRect area = m_pFrame->GetMdiArea()->geometry();
    EXPECT_FALSE(dock.intersects(area));
    // QRect::right() is the last column inside the rectangle: an area 600 wide from 0 has right()
    // 599 and a dock next to it starts at 600 or later.
    EXPECT_GE(dock.left(), area.right());
    // Tiling is checked with the dock open, so the windows must fit the narrower area that is
    // left.
    m_pFrame->ExecuteCommand(ID_WINDOW_TILE);
    for (const QMdiSubWindow* pWindow : m_pFrame->GetMdiArea()->subWindowList())
        EXPECT_TRUE(m_pFrame->GetMdiArea()->viewport()->rect().contains(pWindow->geometry()));
}

TEST_F(DiaryFrameTest, PreviousAndNextDateWalkAcrossMonthYearAndLeapDaysInTheSameWindow)
{
    // Only the leap day gets a file, so stepping onto it must load 3 entries while the dates
    // around it open empty.
    WriteDiaryDay("2028-02-29", 3);
    SetToday(sys_days(Date("2028-02-28")) + 12h);
    m_pFrame->ExecuteCommand(ID_FILE_TODAY);
    CDayWindow* pWindow = Days().GetActiveWindow();
    // Captures pWindow by reference, so assigning it anew further down redirects the check to the
    // second window. The number of days is taken before the key is pressed, which shows that a
    // step swaps the day in its window and opens no other.
    const auto stepAndExpect = [&](Qt::Key key, const char* pszDate)
    {
        const int nDays = Days().CountDays();
        QTest::keyClick(m_pFrame.get(), key, Qt::AltModifier);
        EXPECT_EQ(Days().GetActiveWindow(), pWindow) << pszDate;
        EXPECT_EQ(Days().CountDays(), nDays) << pszDate;
        EXPECT_EQ(Days().GetActiveDay()->GetPath(), DayPath(pszDate));
        EXPECT_EQ(Caption(), QString("Lipotrak Counter - %1.dmy").arg(pszDate));
        EXPECT_EQ(m_pFrame->GetStatusBar()->GetDayDateText(), LongDate(Date(pszDate)));
    };
    // 2028 is a leap year, so the walk goes from 28 February over the 29th to 1 March and back.
    stepAndExpect(Qt::Key_Right, "2028-02-29");
    EXPECT_EQ(Days().GetActiveDay()->CountEntries(), 3) << "a date with a file shows its day";
    stepAndExpect(Qt::Key_Right, "2028-03-01");
    EXPECT_EQ(Days().GetActiveDay()->CountEntries(), 0);
    stepAndExpect(Qt::Key_Left, "2028-02-29");
    stepAndExpect(Qt::Key_Left, "2028-02-28");

    // The first window is back on 2028-02-28, so Today opens a second one for the last day of
    // 2027. This accounts for the count of 2 below.
    SetToday(sys_days(Date("2027-12-31")) + 12h);
    m_pFrame->ExecuteCommand(ID_FILE_TODAY);
    pWindow = Days().GetActiveWindow();
    stepAndExpect(Qt::Key_Right, "2028-01-01");
    stepAndExpect(Qt::Key_Left, "2027-12-31");
    EXPECT_EQ(Days().CountDays(), 2);
    EXPECT_EQ(MessageBox::ShownCount(), 0);
    EXPECT_TRUE(std::filesystem::exists(DayPath("2028-02-29")));
    EXPECT_FALSE(std::filesystem::exists(DayPath("2028-03-01"))) << "a day only looked at leaves no file";

    // A day open in another window is brought to the front rather than opened twice.
    m_pFrame->ExecuteCommand(ID_FILE_PREVIOUS_DATE);
    m_pFrame->ExecuteCommand(ID_FILE_PREVIOUS_DATE);
    m_pFrame->ExecuteCommand(ID_FILE_PREVIOUS_DATE);
    EXPECT_EQ(Days().GetActiveDay()->GetPath(), DayPath("2027-12-28"));
    SetToday(sys_days(Date("2028-02-29")) + 12h);
    m_pFrame->ExecuteCommand(ID_FILE_TODAY);
    CDayWindow* pLeapDay = Days().GetActiveWindow();
    m_pFrame->ExecuteCommand(ID_FILE_PREVIOUS_DATE);
    EXPECT_NE(Days().GetActiveWindow(), pLeapDay);
    EXPECT_EQ(Days().GetActiveDay()->GetPath(), DayPath("2028-02-28"));
    EXPECT_EQ(Days().GetWindows(Days().GetActiveDay()).size(), 1u);
    EXPECT_EQ(Days().CountDays(), 3);
}

TEST_F(DiaryFrameTest, PreviousAndNextDateTakeOnlyDaysOfTheDiary)
{
    Days().NewDay();
    EXPECT_FALSE(m_pFrame->IsCommandEnabled(ID_FILE_PREVIOUS_DATE));
    EXPECT_FALSE(m_pFrame->IsCommandEnabled(ID_FILE_NEXT_DATE));
    // The shortcut is tried as well as the enabled state: a disabled command must not move away
    // from DW1.
    QTest::keyClick(m_pFrame.get(), Qt::Key_Left, Qt::AltModifier);
    EXPECT_EQ(Days().GetActiveDay()->GetTitle(), "DW1");
    m_pFrame->ExecuteCommand(ID_FILE_TODAY);
    EXPECT_TRUE(m_pFrame->IsCommandEnabled(ID_FILE_PREVIOUS_DATE));
    EXPECT_TRUE(m_pFrame->IsCommandEnabled(ID_FILE_NEXT_DATE));

    // Each item of the File menu has a letter of its own.
    std::set<QChar> letters;
    // Takes the character after the '&' in lower case, as menu letters ignore case. insert()
    // reports false in its second member when the letter is already in the set, which fails the
    // test and names the item.
    for (const QString& item : MenuItems("&File"))
        if (item != "-")
        {
            EXPECT_TRUE(letters.insert(item.at(item.indexOf('&') + 1).toLower()).second)
                << item.toStdString();
        }
}

TEST_F(DiaryFrameTest, SteppingFromAChangedDayAsksFirstUnlessDaysAreSavedAutomatically)
{
    // Automatic saving is on by default and would write the day without asking, so it is turned
    // off to get the question.
    WriteDiarySavesAutomatically(false);
    m_pFrame->ExecuteCommand(ID_FILE_TODAY);
    CTallyDoc* pDay = Days().GetActiveDay();
    pDay->GetMeal(0).Append(0, 100);
    pDay->SetModified();

    // Queued for the next box only, so each step that asks is given its own answer.
    MessageBox::SetNextAnswer(QMessageBox::Cancel);
    m_pFrame->ExecuteCommand(ID_FILE_PREVIOUS_DATE);
    EXPECT_EQ(MessageBox::LastText(), "Save Changes to 2027-03-14.dmy?");
    EXPECT_EQ(Days().GetActiveDay(), pDay) << "Cancel stays on the day";
    EXPECT_TRUE(pDay->IsModified());

    MessageBox::SetNextAnswer(QMessageBox::Yes);
    m_pFrame->ExecuteCommand(ID_FILE_PREVIOUS_DATE);
    EXPECT_EQ(Days().GetActiveDay()->GetPath(), DayPath("2027-03-13"));
    // Reads the file back instead of trusting the day in memory, which shows that Yes wrote the
    // entry before the step.
    CTallyDoc saved;
    ASSERT_EQ(ReadDayFile(saved, DayPath("2027-03-14")), "");
    EXPECT_EQ(saved.CountEntries(), 1);

    // Saved automatically, a changed day is written before the step, unasked.
    WriteDiarySavesAutomatically(true);
    // The test processes no events between this edit and the step, so the step itself has to write
    // the day.
    Days().GetActiveDay()->GetMeal(5).Append(1, 50);
    Days().GetActiveDay()->SetModified();
    // Boxes were shown earlier in this test, so the count is compared with its value before the
    // step and not with 0.
    const int nShown = MessageBox::ShownCount();
    m_pFrame->ExecuteCommand(ID_FILE_PREVIOUS_DATE);
    EXPECT_EQ(MessageBox::ShownCount(), nShown);
    EXPECT_EQ(Days().GetActiveDay()->GetPath(), DayPath("2027-03-12"));
    ASSERT_EQ(ReadDayFile(saved, DayPath("2027-03-13")), "");
    // The entry of the 14th went into meal 0, so an entry in meal 5 can only come from the file of
    // the 13th.
    EXPECT_EQ(saved.GetMeal(5).Count(), 1);
}

TEST_F(DiaryFrameTest, AutoSaveWritesWhatSaveWouldAfterEachEditUndoAndRedoIncluded)
{
    // Comes before the day is opened, because the test needs a real CTallyView in its window; the
    // cast below checks that it got one.
    SetDayViewFactory({});
    m_pFrame->ExecuteCommand(ID_FILE_TODAY);
    auto* pView = qobject_cast<CTallyView*>(Days().GetActiveWindow()->GetView());
    ASSERT_NE(pView, nullptr);
    CTallyDoc* pDay = Days().GetActiveDay();
    const std::string path = DayPath("2027-03-14");
    // Runs pending events first, to give the automatic save its turn. The file must then equal
    // what StoreDay makes of the day now, so a save that lags one edit behind would fail.
    const auto expectSaved = [&](const char* pszAfter)
    {
        ProcessEvents();
        EXPECT_FALSE(pDay->IsModified()) << pszAfter;
        EXPECT_EQ(ReadFileBytes(path), StoreDay(*pDay)) << pszAfter;
    };

    pView->EatFood(173);
    expectSaved("I Eat");
    EXPECT_EQ(pDay->CountEntries(), 1);
    pView->EatFood(42);
    expectSaved("another");
    m_pFrame->ExecuteCommand(ID_EDIT_UNDO);
    expectSaved("undo");
    EXPECT_EQ(pDay->CountEntries(), 1);
    m_pFrame->ExecuteCommand(ID_EDIT_UNDO);
    expectSaved("undo to the day as it was opened");
    // Undoing the last entry leaves a file of an empty day, 12 zero bytes, and does not remove the
    // file.
    EXPECT_EQ(ReadFileBytes(path), std::string(12, '\0'));
    m_pFrame->ExecuteCommand(ID_EDIT_REDO);
    expectSaved("redo");
    EXPECT_EQ(pDay->CountEntries(), 1);
    EXPECT_EQ(FileDialog::ShownCount(), 0);
    EXPECT_EQ(MessageBox::ShownCount(), 0);

    // A day outside the diary keeps its explicit Save.
    Days().NewDay();
    auto* pOther = qobject_cast<CTallyView*>(Days().GetActiveWindow()->GetView());
    pOther->EatFood(173);
    ProcessEvents();
    EXPECT_TRUE(Days().GetActiveDay()->IsModified());
    EXPECT_EQ(FileDialog::ShownCount(), 0);

    // Turned off in the Options menu, the diary's days wait for Save as well.
    emit Menu("&Options")->aboutToShow();
    EXPECT_TRUE(m_pFrame->GetAction(ID_DIARY_SAVES_AUTOMATICALLY)->isChecked()) << "on unless turned off";
    m_pFrame->ExecuteCommand(ID_DIARY_SAVES_AUTOMATICALLY);
    EXPECT_FALSE(m_pFrame->GetAction(ID_DIARY_SAVES_AUTOMATICALLY)->isChecked());
    // The fallback passed is 1, so reading 0 proves that the choice was written.
    EXPECT_EQ(GetSettingInt(DIARY_SECTION, DIARY_SAVES_AUTOMATICALLY_KEY, 1), 0);
    // DW1 is still in front, and the Save below acts on the active day, so the diary's day has to
    // be made active first.
    m_pFrame->GetMdiArea()->setActiveSubWindow(Days().GetWindows(pDay).front());
    const std::string before = ReadFileBytes(path);
    pView->EatFood(42);
    // Gives an automatic save the chance to happen, so that the unchanged file shows it is really
    // off.
    ProcessEvents();
    EXPECT_TRUE(pDay->IsModified());
    EXPECT_EQ(ReadFileBytes(path), before);
    m_pFrame->ExecuteCommand(ID_FILE_SAVE);
    EXPECT_EQ(ReadFileBytes(path), StoreDay(*pDay));
}

TEST_F(DiaryFrameTest, ADayThatCannotBeSavedAutomaticallySaysSoOnceAndStaysChanged)
{
    SetDayViewFactory({});
    std::filesystem::create_directories(m_diaryFolder);
    ::chmod(m_diaryFolder.c_str(), 0555);
    MessageBox::SetAutoAnswer(true);
    m_pFrame->ExecuteCommand(ID_FILE_TODAY);
    auto* pView = qobject_cast<CTallyView*>(Days().GetActiveWindow()->GetView());
    pView->EatFood(173);
    ProcessEvents();
    // A second edit means a second failed attempt. The count of 1 below shows that the message is
    // not repeated after each edit.
    pView->EatFood(42);
    ProcessEvents();
    EXPECT_EQ(MessageBox::ShownCount(), 1);
    EXPECT_EQ(MessageBox::LastText().toStdString(),
              "Unable to write to the diary folder " + m_diaryFolder + ", it is read-only.");
    // The edits are still pending, so they can be saved once the folder takes files again.
    EXPECT_TRUE(Days().GetActiveDay()->IsModified());
    EXPECT_TRUE(std::filesystem::is_empty(m_diaryFolder));
    ::chmod(m_diaryFolder.c_str(), 0755);
}

TEST_F(DiaryFrameTest, LastSevenDaysSummaryAveragesTheFiveLoggedAndListsTheTwoMissing)
{
    // With today on the 14th, the last seven days run from the 8th to the 14th. The 10th and 12th
    // have no file, and the 7th lies one day outside: its 9 foods would upset the mean if it were
    // counted.
    for (const auto& [pszDate, nFoods] : {std::pair{"2027-03-08", 1},
                                          {"2027-03-09", 2},
                                          {"2027-03-11", 3},
                                          {"2027-03-13", 4},
                                          {"2027-03-14", 5},
                                          {"2027-03-07", 9}})
        WriteDiaryDay(pszDate, nFoods);
    const CDialogScript script({[](QDialog& dialog)
                                {
                                    // The test makes no choice of its own, so seven days must be
                                    // the one preselected.
                                    EXPECT_TRUE(
                                        dialog.findChild<QRadioButton*>("last7DaysChoice")->isChecked());
                                    dialog.accept();
                                }});
    m_pFrame->ExecuteCommand(ID_DAY_SUMMARY);
    EXPECT_EQ(script.Shown(), std::vector<std::string>{"CDaySummaryDlg"});
    auto* pWindow = qobject_cast<CViewWindow*>(m_pFrame->GetMdiArea()->currentSubWindow());
    ASSERT_NE(pWindow, nullptr);
    const auto* pView = qobject_cast<CSummaryView*>(pWindow->GetView());
    ASSERT_NE(pView, nullptr);
    const DaySummary& summary = pView->GetSummary();
    ASSERT_EQ(summary.days.size(), 5u);
    EXPECT_EQ(summary.notLogged, (std::vector<std::string>{"2027-03-10", "2027-03-12"}));
    const double fMeanEnergy = summary.statistics[NutrientFigure(NUTRIENT_ENERGY)].mean;
    double fEnergySum = 0;
    // Adds up the energy of days with 1 to 5 foods and divides by 5, not 7: a date not logged is
    // left out and does not count as a day of zero.
    for (int nFoods = 1; nFoods <= 5; ++nFoods)
        fEnergySum += ComputeDayNutrients(MakeDay(nFoods))[NUTRIENT_ENERGY];
    EXPECT_DOUBLE_EQ(fMeanEnergy, fEnergySum / 5);

    // The table says so: after the five days, the two dates not logged, then the statistics.
    const QAbstractItemModel* pTable = pView->findChild<QTableView*>("summaryTable")->model();
    // Rows 0 to 4 are the logged days, 5 and 6 the missing dates, and 7 to 9 the statistics, which
    // start with the average.
    ASSERT_EQ(pTable->rowCount(), 5 + 2 + 3);
    EXPECT_EQ(pTable->index(5, 0).data().toString(), "2027-03-10");
    EXPECT_EQ(pTable->index(5, 1).data().toString(), "Not logged");
    EXPECT_EQ(pTable->index(6, 0).data(Qt::ToolTipRole).toString(),
              "Not logged, left out of the averages: 2027-03-12");
    EXPECT_EQ(pTable->index(7, 0).data().toString(), "Average");
}

TEST(DaySummaryDialog, RangesEndWithToday)
{
    // The first of March in a leap year tests both ends: seven days back are 24 to 29 February and
    // 1 March, thirty are the 29 days of February and 1 March, and this month is a single day. The
    // from and to fields start out with the same range as the last seven days.
    const DiaryDate today = Date("2028-03-01");
    CDaySummaryDlg dialog(today);
    const struct
    {
        const char* pszChoice;
        const char* pszFirst;
        const char* pszLast;
    } cases[] = {
        {"last7DaysChoice", "2028-02-24", "2028-03-01"}, {"last30DaysChoice", "2028-02-01", "2028-03-01"},
        {"thisMonthChoice", "2028-03-01", "2028-03-01"}, {"lastMonthChoice", "2028-02-01", "2028-02-29"},
        {"fromToChoice", "2028-02-24", "2028-03-01"},
    };
    for (const auto& c : cases)
    {
        dialog.findChild<QRadioButton*>(c.pszChoice)->setChecked(true);
        EXPECT_EQ(FormatDiaryDate(dialog.GetRange().first), c.pszFirst) << c.pszChoice;
        EXPECT_EQ(FormatDiaryDate(dialog.GetRange().last), c.pszLast) << c.pszChoice;
    }

    // A date typed chooses the range of the two fields; OK waits for a last date not before the first.
    dialog.findChild<QRadioButton*>("last7DaysChoice")->setChecked(true);
    dialog.findChild<QDateEdit*>("fromField")->setDate(QDate(2028, 3, 5));
    EXPECT_TRUE(dialog.findChild<QRadioButton*>("fromToChoice")->isChecked());
    QPushButton* pOk = dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
    // The first date is now 5 March while the last is still 1 March.
    EXPECT_FALSE(pOk->isEnabled());
    dialog.findChild<QDateEdit*>("toField")->setDate(QDate(2028, 3, 5));
    // Equal dates are a valid range of one day.
    EXPECT_TRUE(pOk->isEnabled());
    EXPECT_EQ(FormatDiaryDate(dialog.GetRange().first), "2028-03-05");
}
