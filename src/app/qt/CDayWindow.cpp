/*
 * Ties a child window to the day it shows: it builds the day's view, swaps it for another day's,
 * and lets the documents object approve a close before it happens and drop the window afterwards.
 */
#include "app/qt/CDayWindow.h"

#include "app/qt/CDayDocuments.h"
#include "app/qt/DayViewFactory.h"
#include "document/CTallyDoc.h"

#include <QCloseEvent>

CDayWindow::CDayWindow(CDayDocuments* pDocuments, CTallyDoc* pDay, QWidget* pParent)
    : CViewWindow(pParent), m_pDocuments(pDocuments), m_pDay(pDay)
{
    setObjectName("dayWindow");
    SetView(CreateDayView(pDay, GetViewParent()));
}

CDayWindow::~CDayWindow()
{
    // The view may still use its day while it is destroyed.
    delete widget();
}

void CDayWindow::ShowDay(CTallyDoc* pDay)
{
    m_pDay = pDay;
    SetView(CreateDayView(pDay, GetViewParent()));
    GetView()->show();
    GetView()->setFocus();
}

void CDayWindow::CloseApproved()
{
    // Set before close(), which runs closeEvent at once.
    m_bCloseApproved = true;
    close();
}

void CDayWindow::closeEvent(QCloseEvent* pEvent)
{
    if (!m_bCloseApproved && !m_pDocuments->ApproveWindowClose(this))
    {
        pEvent->ignore();
        return;
    }
    CViewWindow::closeEvent(pEvent);
    // The base class may still refuse the close, and the window must then stay registered.
    if (pEvent->isAccepted())
        m_pDocuments->DetachWindow(this);
}
