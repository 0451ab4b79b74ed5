#include "app/qt/CViewWindow.h"

#include "gui/qt/AppImages.h"

#include <QApplication>
#include <QEvent>
#include <QMdiArea>
#include <QResizeEvent>
#include <QScrollArea>

#include <algorithm>

namespace
{
// A window restored from its first maximised state takes this share of the area each way, or more
// where its view needs more.
constexpr int NORMAL_AREA_NUMERATOR = 2;
constexpr int NORMAL_AREA_DENOMINATOR = 3;

// One axis of FitIntoArea: the start and length of the window.
std::pair<int, int> FitSpan(int nStart, int nLength, int nMinimum, int nArea)
{
    const int nFitted = std::max(nMinimum, std::min(nLength, nArea - nStart));
    return {std::max(0, std::min(nStart, nArea - nFitted)), nFitted};
}
} // namespace

QRect FitIntoArea(const QRect& window, const QSize& minimum, const QSize& area)
{
    const auto [x, nWidth] = FitSpan(window.x(), window.width(), minimum.width(), area.width());
    const auto [y, nHeight] = FitSpan(window.y(), window.height(), minimum.height(), area.height());
    return {x, y, nWidth, nHeight};
}

CViewWindow::CViewWindow(QWidget* pParent) : QMdiSubWindow(pParent), m_pScroller(new QScrollArea(this))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowIcon(QIcon(LoadAppImage(PROGRAM_ICON_PATH)));
    m_pScroller->setObjectName("viewScrollArea");
    m_pScroller->setFrameShape(QFrame::NoFrame);
    m_pScroller->setWidgetResizable(true);
    setWidget(m_pScroller);
    // A control that takes the focus is scrolled into sight.
    connect(qApp, &QApplication::focusChanged, m_pScroller,
            [this](QWidget*, QWidget* pFocus)
            {
                if (pFocus != nullptr && m_pView != nullptr && m_pView->isAncestorOf(pFocus))
                    m_pScroller->ensureWidgetVisible(pFocus, 0, 0);
            });
}

QWidget* CViewWindow::GetViewParent() const
{
    return m_pScroller;
}

void CViewWindow::SetView(QWidget* pView)
{
    // The scroll area deletes the view it had.
    m_pView = nullptr;
    m_pScroller->setWidget(pView);
    m_pScroller->setFocusProxy(pView);
    m_pView = pView;
}

void CViewWindow::ShowMaximized()
{
    GiveNormalGeometry();
    // A hidden child window is first shown at its normal size and maximised after: a view in sight
    // then would lay out its controls, measure its lists and draw its pane for a size it never shows.
    m_pView->hide();
    showMaximized();
    m_pView->show();
}

QSize CViewWindow::GetAreaSize() const
{
    return parentWidget() != nullptr ? parentWidget()->size() : QSize();
}

void CViewWindow::GiveNormalGeometry()
{
    const QSize area = GetAreaSize();
    if (area.isEmpty())
        return;
    const QMargins decoration = contentsMargins();
    const QSize whole = m_pView->minimumSizeHint().expandedTo(m_pView->minimumSize()).grownBy(decoration);
    const QSize share = area * NORMAL_AREA_NUMERATOR / NORMAL_AREA_DENOMINATOR;
    const QSize size = whole.expandedTo(share).boundedTo(area);
    // Where the area placed it, moved in as far as its new size needs.
    const QPoint place(std::clamp(x(), 0, area.width() - size.width()),
                       std::clamp(y(), 0, area.height() - size.height()));
    setGeometry(QRect(place, size));
}

void CViewWindow::KeepInsideArea()
{
    const QSize area = GetAreaSize();
    if (!area.isEmpty())
        setGeometry(FitIntoArea(geometry(), minimumSizeHint(), area));
}

void CViewWindow::showEvent(QShowEvent* pEvent)
{
    QMdiSubWindow::showEvent(pEvent);
    // The area is the parent: its resizes are watched from the first show on.
    if (m_pWatchedArea == nullptr && parentWidget() != nullptr)
    {
        m_pWatchedArea = parentWidget();
        m_pWatchedArea->installEventFilter(this);
    }
}

void CViewWindow::changeEvent(QEvent* pEvent)
{
    QMdiSubWindow::changeEvent(pEvent);
    // The scroller takes the keyboard focus on the view's behalf; a screen reader names it by the window.
    if (pEvent->type() == QEvent::WindowTitleChange)
        m_pScroller->setAccessibleName(windowTitle());
    // Restored to a geometry of a larger area than there is now.
    if (pEvent->type() == QEvent::WindowStateChange && !isMaximized() && !isMinimized())
        KeepInsideArea();
}

bool CViewWindow::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pWatched == m_pWatchedArea && pEvent->type() == QEvent::Resize && !isMaximized() && !isMinimized())
    {
        // Only a window that was inside the area follows it; one moved partly out stays there.
        const QSize oldArea = static_cast<QResizeEvent*>(pEvent)->oldSize();
        if (QRect(QPoint(0, 0), oldArea).contains(geometry()))
            KeepInsideArea();
    }
    return QMdiSubWindow::eventFilter(pWatched, pEvent);
}
