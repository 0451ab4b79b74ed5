#pragma once

#include "app/FrameMenus.h"
#include "app/qt/CDayDocuments.h"
#include "app/qt/CDiaryDays.h"
#include "app/qt/LockKeyState.h"
#include "gui/qt/ICommandSink.h"

#include <QList>
#include <QMainWindow>

#include <functional>
#include <map>
#include <vector>

class CDiaryCalendar;
class CFrameStatusBar;
class CNutrientDetailsDock;
class CRichestFoodsDlg;
class INutrientDayWindow;
class CHelpWindow;
class CRecentFileList;
class QAction;
class QDockWidget;
class QMdiArea;
class QMenu;
class QToolBar;

// The main window: menus, accelerators, toolbar and status bar around an MDI area that holds one
// child window per open day. Every command goes to the active day's view first (when it is an
// ICommandTarget), then to the day, then to the frame's own handlers. The windows it holds send
// it commands as its ICommandSink.
class CMainFrame : public QMainWindow, public ICommandSink
{
    Q_OBJECT

public:
    explicit CMainFrame(CRecentFileList& recentFiles, QWidget* pParent = nullptr);
    ~CMainFrame() override;

    QMdiArea* GetMdiArea() const { return m_pMdiArea; }
    CFrameStatusBar* GetStatusBar() const { return m_pStatusBar; }
    // The help window once help has been asked for, else null.
    CHelpWindow* GetHelpWindow() const { return m_pHelpWindow; }
    QToolBar* GetToolBar() const { return m_pToolBar; }
    CDayDocuments& GetDocuments() { return m_documents; }
    CDiaryDays& GetDiaryDays() { return m_diary; }
    // The diary's calendar once Window > Calendar has shown it, else null.
    CDiaryCalendar* GetCalendar() const { return m_pCalendar; }
    // The action of a menu item or toolbar button, null for a command that has none.
    QAction* GetAction(int nCommand) const;

    void ExecuteCommand(int nCommand) override;
    bool IsCommandEnabled(int nCommand) const;

protected:
    bool event(QEvent* pEvent) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;
    void changeEvent(QEvent* pEvent) override;
    void closeEvent(QCloseEvent* pEvent) override;
    void dragEnterEvent(QDragEnterEvent* pEvent) override;
    void dropEvent(QDropEvent* pEvent) override;

private:
    using Handler = std::function<void()>;

    void RegisterHandlers();
    QAction* MakeAction(int nCommand, const QString& text);
    QList<QMenu*> BuildMenus(std::span<const MenuSpec> menus);
    bool TranslateAccelerator(QObject* pReceiver, const QKeyEvent* pKey);

    void ScheduleIdleUpdate();
    void OnIdle();
    // The status bar once a generated menu has replaced the day.
    void ShowMenuReady();
    // Menu items whose text names what they would do now take it from the active view.
    void UpdateCommandTexts();
    void OnDaysChanged();
    void ShowMenusFor(bool bDayOpen);
    void UpdateCaption();
    // The status bar's date, and the calendar's, follow the active diary day.
    void ShowActiveDayDate();
    // A day of the diary written, the calendar reads it again.
    void ShowSavedDayInCalendar(const CTallyDoc* pDay);
    void UpdateRecentFileActions();
    void UpdateWindowList();

    void OpenRecentFile(int nIndex);
    void CascadeWindows();
    void ArrangeMinimizedWindows();
    // Opens the help page in the help window, at the section with that id if one is given.
    void LaunchHelp(const QString& section);
    void ShowPrintSetup();
    void ShowAbout();
    // The active day's view as the nutrient windows follow it, or null.
    INutrientDayWindow* GetActiveNutrientDay() const;
    void ShowRichestFoods();
    void ChooseDiaryFolder();
    // "Save Diary Days Automatically" is checked as the settings say when its menu opens.
    void FollowAutoSaveSetting();
    void ToggleAutoSave();
    // Window > Calendar: the diary's calendar docked beside the days, made on first use.
    void ShowCalendar();
    // Shows the dock of the nutrient details when it is hidden, else hides it.
    void ToggleNutrientDetails();

    CRecentFileList& m_recentFiles;
    QMdiArea* m_pMdiArea;
    CFrameStatusBar* m_pStatusBar;
    QToolBar* m_pToolBar;
    CDayDocuments m_documents;
    CDiaryDays m_diary;
    CLockKeyState m_lockKeys;

    std::map<int, QAction*> m_actions;
    std::map<int, QString> m_menuTexts;        // each menu item's own text
    std::map<int, Handler> m_frameHandlers;    // enabled always
    std::map<int, Handler> m_dayHandlers;      // enabled while a day is active
    std::map<int, Handler> m_diaryDayHandlers; // enabled while a day of the diary is active
    std::vector<QAction*> m_recentFileActions;
    QAction* m_pRecentFileSeparator;
    QMenu* m_pWindowMenu = nullptr;
    std::vector<QAction*> m_windowListActions;
    QList<QMenu*> m_noDayMenus;
    QList<QMenu*> m_dayMenus;
    bool m_bDayMenusShown = false;
    bool m_bIdleUpdatePending = false;
    bool m_bMenuUndoTold = false;
    QString m_caption;
    CHelpWindow* m_pHelpWindow = nullptr;        // made on first use, a child of the frame
    CRichestFoodsDlg* m_pRichestFoods = nullptr; // made on first use, it reads the nutrient tables
    QDockWidget* m_pCalendarDock = nullptr;
    CDiaryCalendar* m_pCalendar = nullptr;
    CNutrientDetailsDock* m_pNutrientDetails = nullptr; // made on first use, as that
};
