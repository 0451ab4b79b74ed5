/*
 * Brings the program up and takes it down again. InitInstance opens the personal foods and loads
 * the recent files before it builds the main frame, which is given the recent-file list, and only
 * then turns the command line into a new day, an opened file or nothing. ExitInstance saves that
 * list and closes the foods before it destroys the frame.
 */
#include "app/CTallyApp.h"

#include "app/CMainFrame.h"
#include "app/CStartupBanner.h"
#include "app/StartupCommandLine.h"
#include "fooddb/PersonalFoodDatabase.h"

#include <QScreen>

#include <vector>

CTallyApp::CTallyApp() = default;
CTallyApp::~CTallyApp() = default;

void CTallyApp::InitInstance(const QStringList& arguments)
{
    OpenPersonalFoodDatabase();
    m_recentFiles.Load();

    m_pFrame = std::make_unique<CMainFrame>(m_recentFiles);
    // Covering the screen first keeps the frame full-size where no window manager maximises it.
    m_pFrame->setGeometry(m_pFrame->screen()->availableGeometry());
    m_pFrame->showMaximized();
    // Paints at once, without waiting for the event loop that the rest of this method holds up.
    m_pFrame->repaint();

    std::vector<std::string> commandLine;
    for (const QString& argument : arguments)
        commandLine.push_back(argument.toStdString());
    const StartupRequest request = ParseStartupCommandLine(commandLine);

    if (!m_pFrame->isMinimized() && request.action == StartupRequest::Action::NewDay)
    {
        m_pBanner = new CStartupBanner(m_pFrame.get());
        m_pBanner->ShowBanner();
    }
    m_pFrame->setAcceptDrops(true);

    switch (request.action)
    {
    case StartupRequest::Action::NewDay:
        m_pFrame->GetDocuments().NewDay();
        break;
    case StartupRequest::Action::OpenFile:
        m_pFrame->GetDocuments().OpenDay(QString::fromStdString(request.path));
        break;
    case StartupRequest::Action::Nothing:
        break;
    }
}

void CTallyApp::ExitInstance()
{
    m_recentFiles.Save();
    GetPersonalFoodDatabase().Close();
    m_pFrame.reset();
}
