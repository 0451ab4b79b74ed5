/*
 * Sets up a main window with an MDI area as its central widget and a title from the string table.
 */
#include "app/CMainFrame.h"

#include "strings/StringTable.h"

#include <QMdiArea>

namespace
{
constexpr int IDS_FRAME_TITLE = 2;
}

CMainFrame::CMainFrame(QWidget* pParent) : QMainWindow(pParent), m_pMdiArea(new QMdiArea(this))
{
    setObjectName("mainFrame");
    setCentralWidget(m_pMdiArea);
    setWindowTitle(QString::fromStdString(LoadString(IDS_FRAME_TITLE)));
}
