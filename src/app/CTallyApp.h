#pragma once

#include "app/CRecentFileList.h"
#include "app/CStartupBanner.h"

#include <QPointer>
#include <QStringList>
#include <QTimer>

#include <memory>

class CMainFrame;
class COpenRequestServer;

// The application object: starts the program up to the first day on screen and shuts it down.
class CTallyApp
{
public:
    CTallyApp();
    ~CTallyApp();

    // With a day file on the command line (the arguments after the program name), hands it to the
    // program already running for this user; true when that one took it and this start should end.
    static bool HandToRunningInstance(const QStringList& arguments);

    // The arguments are those after the program name.
    void InitInstance(const QStringList& arguments);
    // After the main frame has closed: stores the recent-file list, closes the personal foods.
    void ExitInstance();

    CMainFrame* GetMainFrame() const { return m_pFrame.get(); }
    // The start-up banner while it is shown, else null.
    CStartupBanner* GetBanner() const { return m_pBanner; }

private:
    void OpenRequestedDay(const QString& path);
    void OpenPendingDays();

    CRecentFileList m_recentFiles;
    std::unique_ptr<CMainFrame> m_pFrame;
    QPointer<CStartupBanner> m_pBanner;
    std::unique_ptr<COpenRequestServer> m_pOpenRequests;
    // Requested days wait here while a modal dialog runs.
    QStringList m_pendingDays;
    QTimer m_pendingDayTimer;
};
