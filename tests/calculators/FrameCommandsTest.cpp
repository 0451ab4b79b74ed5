/*
 * Triggers three menu commands on a real main frame without an open day and checks that each opens
 * its own dialog.
 */
#include "DialogScript.h"
#include "DialogTestSupport.h"
#include "app/CRecentFileList.h"
#include "app/qt/CMainFrame.h"
#include "gui/CommandIds.h"

#include <QAction>

namespace
{
class FrameCommands : public CalculatorDialogTest
{
};
} // namespace

TEST_F(FrameCommands, OpenTheirDialogsWithNoDayOpen)
{
    // Declared before the frame that is given it, so it is destroyed after the frame.
    CRecentFileList recentFiles;
    CMainFrame frame(recentFiles);
    frame.show();
    const std::pair<int, const char*> commands[] = {
        {ID_DESIRABLE_WEIGHT, "CNormalWeightDlg"},
        {ID_CALORIC_NEED, "CCaloricNeedDlg"},
        {ID_MOUSE_OPTION, "CMouseOptionDlg"},
    };
    for (const auto& [nCommand, szDialog] : commands)
    {
        // A new script for each command, so that Shown holds that command's dialog alone.
        CDialogScript script({[](QDialog& dialog) { PressEscape(dialog); }});
        frame.GetAction(nCommand)->trigger();
        EXPECT_EQ(script.Shown(), std::vector<std::string>{szDialog}) << nCommand;
    }
    EXPECT_EQ(SettingsText(), "");
}
