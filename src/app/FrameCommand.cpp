/*
 * Searches the top-level widgets and hands the command to the first one that is a CMainFrame.
 */
#include "app/FrameCommand.h"

#include "app/CMainFrame.h"

#include <QApplication>

void SendCommandToMainFrame(int nCommand)
{
    for (QWidget* pWidget : QApplication::topLevelWidgets())
    {
        if (auto* pFrame = qobject_cast<CMainFrame*>(pWidget))
        {
            pFrame->ExecuteCommand(nCommand);
            return;
        }
    }
}
