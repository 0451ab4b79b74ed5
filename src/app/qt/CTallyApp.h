#pragma once

#include "app/CRecentFileList.h"
#include "app/qt/CStartupBanner.h"

#include <QPointer>
#include <QTimer>

#include <deque>
#include <memory>
#include <string>
#include <vector>

class CMainFrame;
class IOpenRequestServer;

// The application object: starts the program up to the first day on screen and shuts it down.
class CTallyApp
{
public:
    CTallyApp();
    ~CTallyApp();

    // The arguments after the program name, as the bytes the system gave them, so that a file
    // name in another encoding than the locale's still names its file.
    using Arguments = std::vector<std::string>;

    // With a day file on the command line, hands it to the program already running for this user;
    // true when that one took it and this start should end.
    static bool HandToRunningInstance(const Arguments& arguments);

    void InitInstance(const Arguments& arguments);
    // After the main frame has closed: stores the recent-file list, closes the personal foods.
    void ExitInstance();

    CMainFrame* GetMainFrame() const { return m_pFrame.get(); }
    // Whether the steps that wait for the first paint of the frame (the banner, answering open
    // requests, the desktop registration) have run.
    bool IsStartupFinished() const { return m_bStartupFinished; }
    // The start-up banner while it is shown, else null.
    CStartupBanner* GetBanner() const { return m_pBanner; }

private:
    void FinishStartup(bool bShowBanner);
    void ListenForOpenRequests();
    void OpenRequestedDay(const std::string& path);
    void OpenPendingDays();

    CRecentFileList m_recentFiles;
    std::unique_ptr<CMainFrame> m_pFrame;
    QPointer<CStartupBanner> m_pBanner;
    bool m_bStartupFinished = false;
    std::unique_ptr<IOpenRequestServer> m_pOpenRequests;
    // Requested days wait here while a modal dialog runs.
    std::deque<std::string> m_pendingDays;
    QTimer m_pendingDayTimer;
};
