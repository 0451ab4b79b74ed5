#pragma once

#include <QApplication>
#include <QWindow>

#include <algorithm>

// Shows the wait cursor while it exists, once a window of the program is on screen: before that
// (a view filled at start-up) the user is not waiting on anything, and the cursor is not worth
// loading.
class CWaitCursor
{
public:
    CWaitCursor() : m_bShown(IsAnyWindowOnScreen())
    {
        if (m_bShown)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~CWaitCursor()
    {
        if (m_bShown)
            QApplication::restoreOverrideCursor();
    }
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;

private:
    static bool IsAnyWindowOnScreen()
    {
        const QWindowList windows = QGuiApplication::topLevelWindows();
        return std::ranges::any_of(windows, [](const QWindow* pWindow) { return pWindow->isExposed(); });
    }

    bool m_bShown;
};
