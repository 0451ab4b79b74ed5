#pragma once

#include <QMdiSubWindow>

class QScrollArea;

// A child window of the main frame whose view fills it; it goes when it is closed. Where the window is
// smaller than the view's minimum size the view scrolls, so no window asks the frame for more room than the
// frame has. A window first shown maximised has a normal size to be restored to, and a window in its normal
// state stays inside the area when the area shrinks.
class CViewWindow : public QMdiSubWindow
{
    Q_OBJECT

public:
    explicit CViewWindow(QWidget* pParent = nullptr);

    // Where the view is to be made: its parent until SetView takes it in.
    QWidget* GetViewParent() const;
    // Puts the view into the window, in place of the one it had, which goes.
    void SetView(QWidget* pView);
    QWidget* GetView() const { return m_pView; }

    // Shows the window maximised, its view coming into sight only at the maximised size. Restored,
    // it shows the whole view where the area has room for it.
    void ShowMaximized();

protected:
    void showEvent(QShowEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    QSize GetAreaSize() const;
    void GiveNormalGeometry();
    void KeepInsideArea();

    QScrollArea* m_pScroller;
    QWidget* m_pView = nullptr;
    QWidget* m_pWatchedArea = nullptr;
};

// The window's rectangle moved and shrunk, no smaller than its minimum, to lie inside an area of
// that size: it keeps its place where it can, so that windows set apart keep their distance.
QRect FitIntoArea(const QRect& window, const QSize& minimum, const QSize& area);
