#include "app/CDayWindow.h"

#include "app/CDayDocuments.h"
#include "app/DayViewFactory.h"
#include "document/CTallyDoc.h"
#include "gui/AppImages.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScrollArea>

namespace
{
// The view fills the window; in a window smaller than the view's minimum size it scrolls, and a
// control that takes the focus is scrolled into sight.
void ScrollView(QScrollArea* pScroller, QWidget* pView)
{
    pScroller->setObjectName("dayScrollArea");
    pScroller->setFrameShape(QFrame::NoFrame);
    pScroller->setWidgetResizable(true);
    pScroller->setWidget(pView);
    pScroller->setFocusProxy(pView);
    QObject::connect(qApp, &QApplication::focusChanged, pScroller,
                     [pScroller, pView](QWidget*, QWidget* pFocus)
                     {
                         if (pFocus != nullptr && pView->isAncestorOf(pFocus))
                             pScroller->ensureWidgetVisible(pFocus, 0, 0);
                     });
}
} // namespace

CDayWindow::CDayWindow(CDayDocuments* pDocuments, CTallyDoc* pDay, QWidget* pParent)
    : QMdiSubWindow(pParent), m_pDocuments(pDocuments), m_pDay(pDay)
{
    setObjectName("dayWindow");
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(LoadAppImage(PROGRAM_ICON_PATH)));
    auto* pScroller = new QScrollArea(this);
    m_pView = CreateDayView(pDay, pScroller);
    ScrollView(pScroller, m_pView);
    setWidget(pScroller);
}

CDayWindow::~CDayWindow()
{
    // The view may still use its day while it is destroyed.
    delete widget();
}

void CDayWindow::CloseApproved()
{
    m_bCloseApproved = true;
    close();
}

void CDayWindow::ShowMaximized()
{
    // A hidden child window is first shown at its normal size and maximised after: a view in sight
    // then would lay out its controls, measure its lists and draw its pane for a size it never shows.
    m_pView->hide();
    showMaximized();
    m_pView->show();
}

void CDayWindow::closeEvent(QCloseEvent* pEvent)
{
    if (!m_bCloseApproved && !m_pDocuments->ApproveWindowClose(this))
    {
        pEvent->ignore();
        return;
    }
    QMdiSubWindow::closeEvent(pEvent);
    if (pEvent->isAccepted())
        m_pDocuments->DetachWindow(this);
}
