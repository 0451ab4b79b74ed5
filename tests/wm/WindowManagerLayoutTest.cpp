#include "analysis/PaneDrawing.h"
#include "app/CDayWindow.h"
#include "app/CMainFrame.h"
#include "app/CTallyApp.h"
#include "gui/CommandIds.h"
#include "gui/MessageBox.h"
#include "support/TemporaryFolder.h"
#include "view/CTallyView.h"
#include "view/ViewTestSupport.h"

#include <QMdiArea>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

// The program as a user starts it, on a screen whose windows a window manager decorates and
// places (run-under-openbox.sh): the frame maximised, then days maximised, tiled and cascaded.

namespace
{
constexpr int WINDOW_MANAGER_WAIT_MS = 10000;

QString SizeText(const QSize& size)
{
    return QString("%1x%2").arg(size.width()).arg(size.height());
}

QScrollArea* ScrollerOf(const CDayWindow* pWindow)
{
    return qobject_cast<QScrollArea*>(pWindow->widget());
}

CTallyView* ViewOf(const CDayWindow* pWindow)
{
    return qobject_cast<CTallyView*>(pWindow->GetView());
}

// The view fills its window, or keeps its minimum size where the window is smaller.
bool HasSettled(const CDayWindow* pWindow)
{
    const CTallyView* pView = ViewOf(pWindow);
    return pView->size() == ScrollerOf(pWindow)->viewport()->size().expandedTo(pView->minimumSize());
}

class WindowManagerLayout : public testing::Test
{
protected:
    void SetUp() override
    {
        MessageBox::SetAutoAnswer(true, QMessageBox::No);
        m_app.InitInstance({LIPOTRAK_TEST_DATA "/three-entries.dmy"});
        m_pFrame = m_app.GetMainFrame();
        // The window manager has maximised the frame when the frame with its decoration fills the
        // work area.
        const QRect workArea = m_pFrame->screen()->availableGeometry();
        const auto maximised = [&] {
            return m_pFrame->frameGeometry() == workArea && m_pFrame->frameGeometry() != m_pFrame->geometry();
        };
        ASSERT_TRUE(QTest::qWaitFor(maximised, WINDOW_MANAGER_WAIT_MS))
            << "frame " << SizeText(m_pFrame->frameGeometry().size()).toStdString() << ", without decoration "
            << SizeText(m_pFrame->size()).toStdString() << ", in a work area of "
            << SizeText(workArea.size()).toStdString();
    }

    void TearDown() override { m_app.GetMainFrame()->close(); }

    std::vector<CDayWindow*> Windows() const
    {
        std::vector<CDayWindow*> windows;
        for (QMdiSubWindow* pWindow : m_pFrame->GetMdiArea()->subWindowList())
            windows.push_back(qobject_cast<CDayWindow*>(pWindow));
        return windows;
    }

    void OpenDays(int nCount)
    {
        while (m_pFrame->GetDocuments().CountDays() < nCount)
            m_pFrame->ExecuteCommand(ID_FILE_NEW);
    }

    void ExpectEveryDayFits(const char* pszArrangement)
    {
        const auto windows = Windows();
        ASSERT_TRUE(QTest::qWaitFor(
            [&] { return std::ranges::all_of(windows, [](auto* pWindow) { return HasSettled(pWindow); }); },
            WINDOW_MANAGER_WAIT_MS))
            << pszArrangement;
        for (const CDayWindow* pWindow : windows)
            ExpectDayFits(pWindow, pszArrangement);
    }

    // Every control and the pane's last row lie inside the view, none covers another, and what the
    // window does not show of the view can be scrolled to.
    void ExpectDayFits(const CDayWindow* pWindow, const char* pszArrangement) const
    {
        const QScrollArea* pScroller = ScrollerOf(pWindow);
        const CTallyView* pView = ViewOf(pWindow);
        const QSize viewport = pScroller->viewport()->size();
        const std::string where = std::string(pszArrangement) + ", window " +
                                  SizeText(pWindow->size()).toStdString() + ", view " +
                                  SizeText(pView->size()).toStdString();
        const QRect inside = pView->rect();

        std::vector<const QWidget*> shown;
        for (const QWidget* pControl : pView->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        {
            if (!pControl->isVisible())
                continue;
            EXPECT_TRUE(inside.contains(pControl->geometry()))
                << where << ": " << pControl->objectName().toStdString() << " at "
                << SizeText(pControl->size()).toStdString() << "+" << pControl->x() << "+" << pControl->y();
            shown.push_back(pControl);
        }
        EXPECT_EQ(shown.size(), 12U) << where;
        const AnalysisLayout& pane = pView->GetAnalysisLayout();
        const QRect lastRow =
            ToQRect(UnionOf(pane.nameCells[NUTRIENT_SODIUM], pane.unitCells[NUTRIENT_SODIUM]));
        EXPECT_TRUE(inside.contains(lastRow)) << where << ": Sodium row ends at " << lastRow.bottom();
        // Laid out for the view's own size: the pane takes its whole width down to its bottom, and
        // "I Eat" ends half a line from its right edge (of its even part: each half is as wide).
        EXPECT_EQ(ToQRect(pane.paneFrame),
                  QRect(0, pane.paneFrame.top, inside.width(), inside.height() - pane.paneFrame.top))
            << where;
        EXPECT_EQ(pView->findChild<QWidget*>("eatButton")->geometry().right() + 1,
                  inside.width() / 2 * 2 - pane.nHalfLine)
            << where;
        for (std::size_t i = 0; i < shown.size(); ++i)
        {
            EXPECT_FALSE(shown[i]->geometry().intersects(ToQRect(pane.paneFrame)))
                << where << ": " << shown[i]->objectName().toStdString() << " reaches into the pane";
            for (std::size_t j = i + 1; j < shown.size(); ++j)
                EXPECT_FALSE(shown[i]->geometry().intersects(shown[j]->geometry()))
                    << where << ": " << shown[i]->objectName().toStdString() << " covers "
                    << shown[j]->objectName().toStdString();
        }

        EXPECT_EQ(pScroller->horizontalScrollBar()->maximum(), pView->width() - viewport.width()) << where;
        EXPECT_EQ(pScroller->verticalScrollBar()->maximum(), pView->height() - viewport.height()) << where;
        // The part of the view in the window is on the screen.
        const QRect visible(pScroller->viewport()->mapToGlobal(QPoint(0, 0)), viewport);
        EXPECT_TRUE(m_pFrame->screen()->geometry().contains(visible)) << where;
    }

    ScopedSettingsFile m_settings{kConfirmedUserSettings};
    CTallyApp m_app;
    CMainFrame* m_pFrame = nullptr;
};
} // namespace

TEST_F(WindowManagerLayout, MaximisedDayFitsTheDecoratedFrame)
{
    ASSERT_EQ(Windows().size(), 1U);
    EXPECT_TRUE(Windows().front()->isMaximized());
    ExpectEveryDayFits("maximised");
    // A day on a screen of 768 lines or more is shown whole, without scrolling.
    if (m_pFrame->screen()->geometry().height() >= 768)
    {
        EXPECT_EQ(ViewOf(Windows().front())->size(), ScrollerOf(Windows().front())->viewport()->size());
    }
}

TEST_F(WindowManagerLayout, TiledAndCascadedDays)
{
    OpenDays(2);
    m_pFrame->ExecuteCommand(ID_WINDOW_TILE);
    ExpectEveryDayFits("two tiled");
    OpenDays(4);
    m_pFrame->ExecuteCommand(ID_WINDOW_TILE);
    ExpectEveryDayFits("four tiled");
    m_pFrame->ExecuteCommand(ID_WINDOW_CASCADE);
    ExpectEveryDayFits("four cascaded");
}
