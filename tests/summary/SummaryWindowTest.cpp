/*
 * Drives the summary of several days through a real main frame: a menu command asks for day files
 * and opens a window in the MDI area, beside any day windows. The fixture writes the settings and
 * two day files, and OpenSummary prepares the answers to both dialogs before it executes the
 * command. The tests then judge the outcome through the frame, the MDI area, the view's table and
 * the count of open days.
 */
#include "DaySummaryTestSupport.h"

#include "app/FrameTestSupport.h"
#include "app/qt/CViewWindow.h"
#include "calculators/DialogScript.h"
#include "gui/CommandIds.h"
#include "summary/qt/CSummaryView.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <fstream>

namespace
{
constexpr char kConfirmedSettings[] =
    "[Caloric Need]\nAge=40\nWeight=180\nIdeal Weight=180\nActivity=5\nSex=0\n"
    "[NIP]\nF1=1800\nT1=2400\nF2=40\nT2=80\nF3=200\nT3=400\nF4=40\nT4=70\n"
    "F5=10\nT5=25\nF6=100\nT6=300\nF7=1000\nT7=2400\n";

// The user's answer to the Summary of Days dialog: pick day files.
void ChooseFiles(QDialog& dialog)
{
    dialog.findChild<QPushButton*>("chooseFilesButton")->click();
}
} // namespace

// The summary window among the days of a real frame, whose settings hold confirmed personal facts
// and preferences.
class SummaryWindowTest : public FrameTest
{
protected:
    void SetUp() override
    {
        FrameTest::SetUp();
        // The temporary stream replaces the file's content and closes at the end of the statement,
        // so the settings are complete on disk before a test executes a command.
        std::ofstream(m_settings.Path()) << kConfirmedSettings;
        // Twelve zero bytes are enough for a file to count as a day: the first test expects both
        // in the summary.
        for (const char* name : {"mon.dmy", "tue.dmy"})
            m_days << QString::fromStdString(m_folder.Write(name, std::string(12, '\0')));
    }

    QMdiSubWindow* OpenSummary()
    {
        const CDialogScript script({ChooseFiles});
        // Both answers must be in place by now, because the dialogs open and close inside
        // ExecuteCommand.
        FileDialog::SetNextFileNames(m_days);
        m_pFrame->ExecuteCommand(ID_DAY_SUMMARY);
        return m_pFrame->GetMdiArea()->currentSubWindow();
    }

    CSummaryView* SummaryOf(QMdiSubWindow* pWindow)
    {
        return qobject_cast<CSummaryView*>(qobject_cast<CViewWindow*>(pWindow)->GetView());
    }

    QStringList m_days;
};

TEST_F(SummaryWindowTest, FileMenuItemAsksForDaysAndOpensTheirSummary)
{
    QAction* pAction = m_pFrame->GetAction(ID_DAY_SUMMARY);
    ASSERT_NE(pAction, nullptr);
    EXPECT_EQ(pAction->text(), "Summary of &Days...");
    EXPECT_EQ(pAction->statusTip(), "Show several days side by side, with averages, charts and a CSV file");
    EXPECT_TRUE(pAction->isEnabled());

    {
        // The block ends this script before OpenSummary makes its own.
        const CDialogScript cancelled({ChooseFiles});
        // An empty choice stands for a cancelled file dialog, after which no window may open.
        FileDialog::SetNextFileNames({});
        m_pFrame->ExecuteCommand(ID_DAY_SUMMARY);
        EXPECT_EQ(cancelled.Shown(), std::vector<std::string>{"CDaySummaryDlg"});
    }
    EXPECT_EQ(FileDialog::LastTitle(), "Summary of Days");
    EXPECT_EQ(FileDialog::LastFilters().front(), "Dietora (*.dmy)");
    EXPECT_TRUE(m_pFrame->GetMdiArea()->subWindowList().isEmpty());

    QMdiSubWindow* pWindow = OpenSummary();
    ASSERT_NE(SummaryOf(pWindow), nullptr);
    EXPECT_EQ(SummaryOf(pWindow)->GetSummary().days.size(), 2u);
    EXPECT_EQ(pWindow->windowTitle(), "Summary of 2 days");
    EXPECT_EQ(Caption(), "Lipotrak Counter - Summary of 2 days");
    EXPECT_EQ(MessageBox::ShownCount(), 0);
    // A summary is no day: the menus stay those of no day.
    EXPECT_EQ(MenuTitles(), (QStringList{"&File", "&Tools", "&Help"}));
}

TEST_F(SummaryWindowTest, TilesBesideADayAndClosesWithF4)
{
    Days().NewDay();
    QMdiSubWindow* pSummary = OpenSummary();
    ProcessEvents();
    EXPECT_TRUE(m_pFrame->IsCommandEnabled(ID_WINDOW_TILE));
    m_pFrame->ExecuteCommand(ID_WINDOW_TILE);
    const QList<QMdiSubWindow*> windows = m_pFrame->GetMdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 2);
    EXPECT_FALSE(windows[0]->geometry().intersects(windows[1]->geometry()));
    EXPECT_FALSE(windows[0]->isMaximized());

    // Activated explicitly, since the command states below depend on the active window: a summary
    // can be closed but not saved.
    m_pFrame->GetMdiArea()->setActiveSubWindow(pSummary);
    EXPECT_TRUE(m_pFrame->IsCommandEnabled(ID_FILE_CLOSE));
    EXPECT_FALSE(m_pFrame->IsCommandEnabled(ID_FILE_SAVE));
    QTest::keyClick(SummaryOf(pSummary)->findChild<QTableView*>("summaryTable"), Qt::Key_F4);
    ProcessEvents();
    EXPECT_EQ(m_pFrame->GetMdiArea()->subWindowList().size(), 1);
    // The day still being open shows that F4 closed the summary and not its neighbour.
    EXPECT_EQ(Days().CountDays(), 1);
}

TEST_F(SummaryWindowTest, TakesTheFocusFromTheDayBefore)
{
    Days().NewDay();
    ProcessEvents();
    QMdiSubWindow* pSummary = OpenSummary();
    ProcessEvents();
    // What the frame gives the focus to when it is activated again, as after the file dialog.
    EXPECT_EQ(m_pFrame->focusWidget(), SummaryOf(pSummary)->findChild<QTableView*>("summaryTable"));
}

TEST_F(SummaryWindowTest, DoubleClickedDayOpensAmongTheDays)
{
    QMdiSubWindow* pSummary = OpenSummary();
    ProcessEvents();
    auto* pTable = SummaryOf(pSummary)->findChild<QTableView*>("summaryTable");
    // Row 1 is the second file picked, hence m_days[1] below. visualRect gives viewport
    // coordinates, so the clicks go to the viewport.
    const QRect cell = pTable->visualRect(pTable->model()->index(1, 0));
    // A Qt item view accepts a double click only on the cell that was pressed before it, so a
    // single click comes first.
    QTest::mouseClick(pTable->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(pTable->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(Days().CountDays(), 1);
    EXPECT_EQ(Days().GetActiveDay()->GetPath(), m_days[1].toStdString());
}
