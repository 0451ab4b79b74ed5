#include "analysis/qt/PaneDrawing.h"
#include "app/qt/CDayWindow.h"
#include "app/qt/CMainFrame.h"
#include "app/qt/CTallyApp.h"
#include "calculators/DialogScript.h"
#include "gui/CommandIds.h"
#include "gui/qt/FileDialog.h"
#include "gui/qt/MessageBox.h"
#include "support/TemporaryFolder.h"
#include "view/ViewTestSupport.h"
#include "view/qt/CTallyView.h"

#include <QGuiApplication>
#include <QLayout>
#include <QMdiArea>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

// The program as a user starts it, on a screen whose windows a window manager decorates and
// places (run-under-openbox.sh), or as a native client of a Wayland compositor
// (run-under-weston.sh): the frame maximised, then days maximised, tiled and cascaded.

namespace
{
constexpr int WINDOW_MANAGER_WAIT_MS = 10000;

QString SizeText(const QSize& size)
{
    return QString("%1x%2").arg(size.width()).arg(size.height());
}

std::string RectText(const QRect& rect)
{
    return QString("%1+%2+%3").arg(SizeText(rect.size())).arg(rect.x()).arg(rect.y()).toStdString();
}

QScrollArea* ScrollerOf(const CDayWindow* pWindow)
{
    return qobject_cast<QScrollArea*>(pWindow->widget());
}

CTallyView* ViewOf(const CDayWindow* pWindow)
{
    return qobject_cast<CTallyView*>(pWindow->GetView());
}

// A Wayland compositor tells a window its size but not where it placed it.
bool IsWindowPositionKnown()
{
    return QGuiApplication::platformName() != "wayland";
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
        const auto maximised = [&]
        { return FrameFillsWorkArea() && m_pFrame->frameGeometry() != m_pFrame->geometry(); };
        ASSERT_TRUE(QTest::qWaitFor(maximised, WINDOW_MANAGER_WAIT_MS))
            << "frame " << SizeText(m_pFrame->frameGeometry().size()).toStdString() << ", without decoration "
            << SizeText(m_pFrame->size()).toStdString() << ", in a work area of "
            << SizeText(workArea.size()).toStdString();
    }

    void TearDown() override { m_app.GetMainFrame()->close(); }

    // Where the widget's corner is on the screen. Where the window system does not tell, the frame
    // is taken to have its corner at the work area's, where it lies when maximised.
    QPoint ScreenPosition(const QWidget* pWidget) const
    {
        if (IsWindowPositionKnown())
            return pWidget->mapToGlobal(QPoint(0, 0));
        const QPoint clientCorner = m_pFrame->screen()->availableGeometry().topLeft() +
                                    (m_pFrame->geometry().topLeft() - m_pFrame->frameGeometry().topLeft());
        return clientCorner + pWidget->mapTo(m_pFrame, QPoint(0, 0));
    }

    // The frame with its decoration covers the work area: where it is, when the window system says.
    bool FrameFillsWorkArea() const
    {
        const QRect frame = m_pFrame->frameGeometry();
        const QRect workArea = m_pFrame->screen()->availableGeometry();
        return IsWindowPositionKnown() ? frame == workArea : frame.size() == workArea.size();
    }

    std::vector<CDayWindow*> Windows() const
    {
        std::vector<CDayWindow*> windows;
        for (QMdiSubWindow* pWindow : m_pFrame->GetMdiArea()->subWindowList())
            if (auto* pDayWindow = qobject_cast<CDayWindow*>(pWindow))
                windows.push_back(pDayWindow);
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
        const QRect visible(ScreenPosition(pScroller->viewport()), viewport);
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

TEST_F(WindowManagerLayout, TiledSummaryAmongDaysKeepsTheFrameOnTheScreen)
{
    OpenDays(5);
    const CDialogScript chooseFiles(
        {[](QDialog& dialog) { dialog.findChild<QPushButton*>("chooseFilesButton")->click(); }});
    FileDialog::SetNextFileNames(
        {LIPOTRAK_TEST_DATA "/three-entries.dmy", LIPOTRAK_TEST_DATA "/ten-foods.dmy"});
    m_pFrame->ExecuteCommand(ID_DAY_SUMMARY);
    ASSERT_EQ(m_pFrame->GetMdiArea()->subWindowList().size(), 6) << MessageBox::LastText().toStdString();
    auto* pSummary = qobject_cast<CViewWindow*>(m_pFrame->GetMdiArea()->currentSubWindow());
    ASSERT_NE(pSummary, nullptr);
    const QWidget* pView = pSummary->GetView();
    const auto* pScroller = qobject_cast<QScrollArea*>(pSummary->widget());
    // Maximised, the summary fills its window without scrolling.
    EXPECT_TRUE(
        QTest::qWaitFor([&] { return pView->isVisible() && pView->size() == pScroller->viewport()->size(); },
                        WINDOW_MANAGER_WAIT_MS))
        << "view " << SizeText(pView->size()).toStdString() << " in "
        << SizeText(pScroller->viewport()->size()).toStdString() << " max " << pSummary->isMaximized() << " "
        << RectText(pSummary->geometry()) << " area " << RectText(m_pFrame->GetMdiArea()->viewport()->rect())
        << " frame " << RectText(m_pFrame->frameGeometry());

    m_pFrame->ExecuteCommand(ID_WINDOW_TILE);
    ExpectEveryDayFits("five days and a summary tiled");
    const QRect workArea = m_pFrame->screen()->availableGeometry();
    EXPECT_TRUE(FrameFillsWorkArea()) << RectText(m_pFrame->frameGeometry()) << " in " << RectText(workArea);
    EXPECT_TRUE(workArea.size().expandedTo(m_pFrame->minimumSizeHint()) == workArea.size())
        << "the frame needs " << SizeText(m_pFrame->minimumSizeHint()).toStdString();
    // A tile smaller than the summary's own minimum scrolls.
    EXPECT_TRUE(m_pFrame->GetMdiArea()->viewport()->rect().contains(pSummary->geometry()))
        << "summary at " << RectText(pSummary->geometry());
    const QSize viewport = pScroller->viewport()->size();
    EXPECT_EQ(pView->width(), std::max(viewport.width(), pView->minimumSizeHint().width()));
    // As high as the tile, or as its texts need at its width where the tile is shorter.
    EXPECT_EQ(pView->height(),
              std::max(viewport.height(), pView->layout()->totalMinimumHeightForWidth(pView->width())));
    EXPECT_EQ(pScroller->horizontalScrollBar()->maximum(), pView->width() - viewport.width());
    EXPECT_EQ(pScroller->verticalScrollBar()->maximum(), pView->height() - viewport.height());
}

TEST_F(WindowManagerLayout, RestoredDaysShowTheirWholeViewInsideTheArea)
{
    OpenDays(3);
    const QRect area = m_pFrame->GetMdiArea()->viewport()->rect();
    for (CDayWindow* pWindow : Windows())
    {
        m_pFrame->GetMdiArea()->setActiveSubWindow(pWindow);
        pWindow->showNormal();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !pWindow->isMaximized() && HasSettled(pWindow); },
                                    WINDOW_MANAGER_WAIT_MS));
        const std::string where = pWindow->windowTitle().toStdString() + " restored to " +
                                  RectText(pWindow->geometry()) + " in " + RectText(area);
        EXPECT_TRUE(area.contains(pWindow->geometry())) << where;
        // The whole view, without scrolling.
        EXPECT_EQ(ViewOf(pWindow)->size(), ScrollerOf(pWindow)->viewport()->size()) << where;
        ExpectDayFits(pWindow, where.c_str());
    }
}

TEST_F(WindowManagerLayout, CascadedDaysStayInsideAShrinkingFrame)
{
    OpenDays(3);
    m_pFrame->ExecuteCommand(ID_WINDOW_CASCADE);
    const QSize smaller = m_pFrame->size() * 4 / 5;
    m_pFrame->showNormal();
    m_pFrame->resize(smaller);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_pFrame->size() == smaller; }, WINDOW_MANAGER_WAIT_MS))
        << SizeText(m_pFrame->size()).toStdString();
    ExpectEveryDayFits("cascaded in a smaller frame");
    const QRect area = m_pFrame->GetMdiArea()->viewport()->rect();
    for (const CDayWindow* pWindow : Windows())
        EXPECT_TRUE(area.contains(pWindow->geometry()))
            << pWindow->windowTitle().toStdString() << " at " << RectText(pWindow->geometry()) << " in "
            << RectText(area);
}
