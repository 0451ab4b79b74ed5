#pragma once

#include "app/CRecentFileList.h"
#include "app/CStartupBanner.h"

#include <QPointer>
#include <QStringList>

#include <memory>

class CMainFrame;

// The application object: starts the program up to the first day on screen and shuts it down.
class CTallyApp
{
public:
    CTallyApp();
    ~CTallyApp();

    // The arguments are those after the program name.
    void InitInstance(const QStringList& arguments);
    // After the main frame has closed: stores the recent-file list, closes the personal foods.
    void ExitInstance();

    CMainFrame* GetMainFrame() const { return m_pFrame.get(); }
    // The start-up banner while it is shown, else null.
    CStartupBanner* GetBanner() const { return m_pBanner; }

private:
    CRecentFileList m_recentFiles;
    std::unique_ptr<CMainFrame> m_pFrame;
    QPointer<CStartupBanner> m_pBanner;
};
