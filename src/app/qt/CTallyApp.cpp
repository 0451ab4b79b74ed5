#include "app/qt/CTallyApp.h"

#include "app/DayPaths.h"
#include "app/StartupCommandLine.h"
#include "app/qt/CMainFrame.h"
#include "app/qt/CStartupBanner.h"
#include "app/qt/FirstPaint.h"
#include "app/qt/IOpenRequestModule.h"
#include "app/qt/OpenRequestChannel.h"
#include "app/qt/PersonalFoodChecks.h"
#include "app/qt/ProgramModules.h"
#include "app/qt/ShellRegistration.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "menugen/MenuRandom.h"

#include <QApplication>
#include <QScreen>

#include <chrono>
#include <vector>

namespace
{
// Set to 1, the program neither registers with the desktop nor exchanges open requests (tests).
constexpr char NO_SHELL_INTEGRATION_VARIABLE[] = "LIPOTRAK_NO_REGISTER";
// How often requested days look again whether the modal dialog that holds them back has closed.
constexpr int PENDING_DAY_RETRY_MS = 200;

bool IsShellIntegrationEnabled()
{
    return qEnvironmentVariable(NO_SHELL_INTEGRATION_VARIABLE) != "1";
}

void SeedMenuRandomAtStart()
{
    using namespace std::chrono;
    // Linux's steady clock counts from system start.
    const auto nTicks = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
    const auto nSeconds = duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
    SeedMenuRandom(ComputeStartSeed(static_cast<std::uint32_t>(nTicks), nSeconds));
}
} // namespace

CTallyApp::CTallyApp()
{
    m_pendingDayTimer.setSingleShot(true);
    m_pendingDayTimer.setInterval(PENDING_DAY_RETRY_MS);
    m_pendingDayTimer.callOnTimeout([this] { OpenPendingDays(); });
}

CTallyApp::~CTallyApp() = default;

bool CTallyApp::HandToRunningInstance(const Arguments& arguments)
{
    const StartupRequest request = ParseStartupCommandLine(arguments);
    if (!IsShellIntegrationEnabled() || request.action != StartupRequest::Action::OpenFile)
        return false;
    const IOpenRequestModule* pOpenRequests = GetOpenRequestModule();
    return pOpenRequests != nullptr &&
           pOpenRequests->SendOpenRequest(GetOpenRequestServerName(), MakeFullPath(request.path));
}

void CTallyApp::InitInstance(const Arguments& arguments)
{
    OpenPersonalFoodDatabase();
    CheckPersonalFoodsOncePerEventLoopTurn();
    SeedMenuRandomAtStart();
    m_recentFiles.Load();

    m_pFrame = std::make_unique<CMainFrame>(m_recentFiles);
    // Covering the screen first keeps the frame full-size where no window manager maximises it.
    m_pFrame->setGeometry(m_pFrame->screen()->availableGeometry());
    m_pFrame->showMaximized();
    m_pFrame->repaint();

    const StartupRequest request = ParseStartupCommandLine(arguments);
    // What the first paint of the day does not need waits until the day is on screen.
    const bool bShowBanner = !m_pFrame->isMinimized() && request.action == StartupRequest::Action::NewDay;
    const auto finishStartup = [this, bShowBanner] { FinishStartup(bShowBanner); };
    if (m_pFrame->isMinimized())
        finishStartup();
    else
        RunAfterFirstPaint(*m_pFrame, m_pFrame->objectName(), finishStartup);

    m_pFrame->setAcceptDrops(true);

    switch (request.action)
    {
    case StartupRequest::Action::NewDay:
        m_pFrame->GetDocuments().NewDay();
        break;
    case StartupRequest::Action::OpenFile:
        m_pFrame->GetDocuments().OpenDay(request.path);
        break;
    case StartupRequest::Action::Nothing:
        break;
    }
}

void CTallyApp::FinishStartup(bool bShowBanner)
{
    if (bShowBanner)
    {
        m_pBanner = new CStartupBanner(m_pFrame.get());
        m_pBanner->ShowBanner();
    }
    if (IsShellIntegrationEnabled())
    {
        ListenForOpenRequests();
        RegisterDayFileTypeForUser();
    }
    m_bStartupFinished = true;
}

void CTallyApp::ListenForOpenRequests()
{
    const IOpenRequestModule* pOpenRequests = GetOpenRequestModule();
    if (pOpenRequests == nullptr)
        return;
    m_pOpenRequests = pOpenRequests->CreateServer(GetOpenRequestServerName(), [this](const std::string& path)
                                                  { OpenRequestedDay(path); });
    m_pOpenRequests->Listen();
}

void CTallyApp::OpenRequestedDay(const std::string& path)
{
    m_pendingDays.push_back(path);
    OpenPendingDays();
}

void CTallyApp::OpenPendingDays()
{
    // A day opened inside a modal dialog's loop would build its view, and perhaps its own dialogs,
    // in the middle of that dialog.
    if (QApplication::activeModalWidget() != nullptr)
    {
        m_pendingDayTimer.start();
        return;
    }
    while (!m_pendingDays.empty())
    {
        const std::string path = m_pendingDays.front();
        m_pendingDays.pop_front();
        m_pFrame->GetDocuments().OpenDay(path);
    }
    m_pFrame->setWindowState(m_pFrame->windowState() & ~Qt::WindowMinimized);
    // A Wayland compositor raises and activates a window only with a token of the desktop's, which
    // an open request does not carry; there the day opens in the frame where it is.
    m_pFrame->raise();
    m_pFrame->activateWindow();
}

void CTallyApp::ExitInstance()
{
    m_pOpenRequests.reset();
    m_pendingDayTimer.stop();
    m_recentFiles.Save();
    GetPersonalFoodDatabase().Close();
    m_pFrame.reset();
}
