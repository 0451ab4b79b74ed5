/*
 * This fixture opens a new day in a real main frame for each test and hands over its view as
 * m_pView. SetUp resets the global state first, and TearDown resets the clipboard and message
 * boxes again.
 */
#pragma once

#include "ViewTestSupport.h"

#include "app/CRecentFileList.h"
#include "app/qt/CDayWindow.h"
#include "app/qt/CMainFrame.h"
#include "app/qt/DayViewFactory.h"
#include "view/MealClipboard.h"

#include <QApplication>

#include <memory>

// A real main frame with a real day view in it, as the program shows a day, with its own settings.
class DayInFrameTest : public testing::Test
{
protected:
    void SetUp() override
    {
        g_bNormalGroupOrder = true;
        g_mealClipboard.Clear();
        MessageBox::ResetRecord();
        // Message boxes are answered with No, so none waits for a user.
        MessageBox::SetAutoAnswer(true, QMessageBox::No);
        SetDayViewFactory({});
        m_pFrame = std::make_unique<CMainFrame>(m_recentFiles);
        m_pFrame->show();
        m_pFrame->GetDocuments().NewDay();
        QApplication::setActiveWindow(m_pFrame.get());
        m_pView = qobject_cast<CTallyView*>(m_pFrame->GetDocuments().GetActiveWindow()->GetView());
        ASSERT_NE(m_pView, nullptr);
    }

    void TearDown() override
    {
        // The frame goes first, while questions asked on closing are still answered automatically.
        m_pFrame.reset();
        g_mealClipboard.Clear();
        MessageBox::ResetRecord();
        MessageBox::SetAutoAnswer(false);
    }

    ScopedSettingsFile m_settings{kConfirmedUserSettings};
    CRecentFileList m_recentFiles;
    std::unique_ptr<CMainFrame> m_pFrame;
    // Belongs to the frame's window, so it is invalid once m_pFrame is reset.
    CTallyView* m_pView = nullptr;
};
