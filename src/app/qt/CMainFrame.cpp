/*
 * Joins the program's commands to the windows they act on. Menu items and toolbar buttons share
 * one QAction per command number, and an application-wide event filter turns keys into the same
 * numbers, so that clicks and keys meet in ExecuteCommand(). After a command, a key or a change of
 * focus, a single deferred OnIdle() sets what is enabled, the item texts and the lock keys.
 * Signals of the MDI area and the day documents drive the caption, the menu set, the calendar and
 * the nutrient dock. The handler maps decide both what runs and what is enabled.
 */
#include "app/qt/CMainFrame.h"

#include "app/CRecentFileList.h"
#include "app/CommandPrompt.h"
#include "app/HelpFile.h"
#include "app/qt/CAboutDlg.h"
#include "app/qt/CDayWindow.h"
#include "app/qt/CFrameStatusBar.h"
#include "app/qt/CHelpWindow.h"
#include "app/qt/CViewWindow.h"
#include "app/qt/FrameToolbar.h"
#include "app/qt/IPrintModule.h"
#include "app/qt/ProgramModules.h"
#include "app/qt/SummaryCommand.h"
#include "calculators/CaloricEquivalence.h"
#include "calculators/qt/CalculatorCommands.h"
#include "diary/qt/CDiaryCalendar.h"
#include "diary/qt/DiaryQtDate.h"
#include "gui/CommandIds.h"
#include "gui/ICommandTarget.h"
#include "gui/qt/AppImages.h"
#include "gui/qt/AppText.h"
#include "gui/qt/CWaitCursor.h"
#include "gui/qt/MessageBox.h"
#include "menugen/MenuGenerationText.h"
#include "nutrients/qt/CNutrientDetailsDock.h"
#include "nutrients/qt/CRichestFoodsDlg.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QDockWidget>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLocale>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusTipEvent>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>
#include <filesystem>

namespace
{
struct AcceleratorKey
{
    QKeySequence keys;
    int nCommand;
};

// The accelerators' keys, read once: every key press in the program is compared with them.
const std::vector<AcceleratorKey>& GetAcceleratorKeys()
{
    static const std::vector<AcceleratorKey> keys = []
    {
        // PortableText reads names such as "Ctrl+N" the same way under every language and
        // platform. The tips show the NativeText form instead.
        std::vector<AcceleratorKey> read;
        for (const AcceleratorSpec& accelerator : GetAccelerators())
            read.push_back(
                {QKeySequence::fromString(QString::fromUtf8(accelerator.pszKeys), QKeySequence::PortableText),
                 accelerator.nCommand});
        return read;
    }();
    return keys;
}

// "Ctrl+N": the first key that sends the command, if any does.
QString GetAcceleratorText(int nCommand)
{
    // Where several keys send one command, the order of GetAccelerators() decides which of them is
    // shown.
    for (const AcceleratorKey& accelerator : GetAcceleratorKeys())
        if (accelerator.nCommand == nCommand)
            return accelerator.keys.toString(QKeySequence::NativeText);
    return {};
}

// " (Ctrl+N)" after a tip.
QString GetAcceleratorHint(int nCommand)
{
    const QString keys = GetAcceleratorText(nCommand);
    return keys.isEmpty() ? QString() : QString(" (%1)").arg(keys);
}

// Print or Print Preview of the day, by the printing module.
void PrintActiveDay(QWidget* pParent, void (IPrintModule::*print)(QWidget*, const CTallyDoc&) const,
                    const CTallyDoc& day)
{
    // Without a printing module the command ends here and the day is left alone.
    if (const IPrintModule* pPrinting = GetPrintModule(pParent))
        (pPrinting->*print)(pParent, day);
}

// The active child window's widget, a day's view or a summary, when it takes commands.
ICommandTarget* GetCommandTarget(const QMdiSubWindow* pWindow)
{
    if (pWindow == nullptr)
        return nullptr;
    // A CViewWindow is asked for its view, since the view is what takes commands there. Other
    // child windows are asked for their plain widget. The cast gives null for a widget that is no
    // ICommandTarget, so callers must test the result.
    const auto* pViewWindow = qobject_cast<const CViewWindow*>(pWindow);
    return dynamic_cast<ICommandTarget*>(pViewWindow != nullptr ? pViewWindow->GetView() : pWindow->widget());
}
} // namespace

// The order of the steps matters. The recent file actions must exist before BuildMenus() puts them
// into menus, the menus before the toolbar so that its buttons reuse their actions, and all of
// them before OnDaysChanged() first fills the menu bar and sets what is enabled.
CMainFrame::CMainFrame(CRecentFileList& recentFiles, QWidget* pParent)
    : QMainWindow(pParent), m_recentFiles(recentFiles), m_pMdiArea(new QMdiArea(this)),
      m_pStatusBar(new CFrameStatusBar(this)), m_pToolBar(new QToolBar(this)),
      m_documents(m_pMdiArea, recentFiles, this), m_diary(m_documents, this),
      m_pRecentFileSeparator(new QAction(this))
{
    setObjectName("mainFrame");
    setWindowIcon(QIcon(LoadAppImage(PROGRAM_ICON_PATH)));
    m_pMdiArea->setObjectName("mdiArea");
    setCentralWidget(m_pMdiArea);

    RegisterHandlers();
    m_pRecentFileSeparator->setSeparator(true);
    for (int nIndex = 0; nIndex < CRecentFileList::CAPACITY; ++nIndex)
        m_recentFileActions.push_back(MakeAction(ID_FILE_MRU_FIRST + nIndex, {}));
    // Both sets are built now and kept for the frame's life. ShowMenusFor() only swaps which one
    // the menu bar holds.
    m_noDayMenus = BuildMenus(GetNoDayMenus());
    m_dayMenus = BuildMenus(GetDayMenus());
    // Checked while the dock is shown.
    GetAction(ID_NUTRIENT_DETAILS)->setCheckable(true);

    m_pToolBar->setObjectName("toolBar");
    m_pToolBar->setMovable(false);
    addToolBar(Qt::TopToolBarArea, m_pToolBar);
    // A button whose command is also in a menu gets the menu's action, so that both are enabled
    // and checked together. A command found only on the toolbar gets an action without text.
    FillToolbar(m_pToolBar, screen()->geometry().height(),
                [this](int nCommand)
                { return m_actions.contains(nCommand) ? m_actions.at(nCommand) : MakeAction(nCommand, {}); });
    setStatusBar(m_pStatusBar);

    // Qt also sends this signal with a null window when no child is active any more. The handler
    // therefore ignores the argument and asks for the present state.
    connect(m_pMdiArea, &QMdiArea::subWindowActivated, this,
            [this]
            {
                UpdateCaption();
                if (m_pNutrientDetails != nullptr)
                    m_pNutrientDetails->Follow(GetActiveNutrientDay());
                OnIdle();
            });
    connect(&m_documents, &CDayDocuments::DaysChanged, this, &CMainFrame::OnDaysChanged);
    connect(&m_documents, &CDayDocuments::DayShown, this,
            [this](CDayWindow* pWindow) { m_diary.SaveAfterEachChange(pWindow); });
    connect(&m_documents, &CDayDocuments::DaySaved, this, &CMainFrame::ShowSavedDayInCalendar);
    // Looks its action up with at(), which throws if no menu or toolbar has made it, so this must
    // stay after the menus.
    FollowAutoSaveSetting();
    // A filter on the application sees keys before the widget with the focus does, so accelerators
    // work even while an edit field is active.
    qApp->installEventFilter(this);
    OnDaysChanged();
}

CMainFrame::~CMainFrame()
{
    // Events can still arrive while members are being destroyed. Without this, eventFilter() would
    // run on action maps that are already gone.
    qApp->removeEventFilter(this);
    // The day windows go with the documents, before the frame's own members.
    m_pMdiArea->disconnect(this);
    // The documents are declared before the action maps and so outlive them. A signal sent while
    // they close their days must no longer reach OnDaysChanged().
    m_documents.disconnect(this);
}

// Fills the three maps that ExecuteCommand() and IsCommandEnabled() search. The map a command is
// put in also sets when it is enabled, so moving an entry changes both.
void CMainFrame::RegisterHandlers()
{
    m_frameHandlers = {
        {ID_FILE_NEW, [this] { m_documents.NewDay(); }},
        {ID_FILE_OPEN, [this] { m_documents.OpenDayWithDialog(); }},
        {ID_FILE_TODAY, [this] { m_diary.OpenToday(); }},
        {ID_DAY_SUMMARY, [this] { ShowDaySummary(m_pMdiArea, m_documents, m_diary.GetDiary(), this); }},
        {ID_FILE_PRINT_SETUP, [this] { ShowPrintSetup(); }},
        {ID_APP_EXIT, [this] { close(); }},
        {ID_APP_ABOUT, [this] { ShowAbout(); }},
        {ID_DESIRABLE_WEIGHT, [this] { ShowDesirableWeightDialog(this); }},
        {ID_CALORIC_NEED, [this] { ShowCaloricNeedDialog(this); }},
        {ID_MOUSE_OPTION, [this] { ShowMouseOptionDialog(this); }},
        // Also while a summary is active, which the dock tells it does not follow.
        {ID_NUTRIENT_DETAILS, [this] { ToggleNutrientDetails(); }},
        {ID_DIARY_FOLDER, [this] { ChooseDiaryFolder(); }},
        {ID_DIARY_SAVES_AUTOMATICALLY, [this] { ToggleAutoSave(); }},
        {ID_WINDOW_CALENDAR, [this] { ShowCalendar(); }},
        {ID_HELP_INDEX, [this] { LaunchHelp({}); }},
        {ID_HELP_USING, [this] { LaunchHelp(HELP_USING_SECTION); }},
        {ID_CONTEXT_HELP, [this] { LaunchHelp({}); }},
        {ID_HELP, [this] { LaunchHelp({}); }},
        {ID_SHOW_CALORIC_EQUIVALENCE,
         [this] { m_pStatusBar->SetMessageText(QString::fromStdString(BuildCaloricEquivalenceText())); }},
        {ID_SHOW_MENU_GENERATION,
         [this] { m_pStatusBar->SetMessageText(QString::fromStdString(BuildMenuGenerationText())); }},
        {ID_SHOW_MENU_READY, [this] { ShowMenuReady(); }},
        // The Window menu's commands and the keys between windows take a summary of days as a day.
        {ID_WINDOW_CASCADE, [this] { CascadeWindows(); }},
        {ID_WINDOW_TILE, [this] { m_pMdiArea->tileSubWindows(); }},
        {ID_WINDOW_ARRANGE, [this] { ArrangeMinimizedWindows(); }},
        {ID_WINDOW_NEXT_DAY, [this] { m_pMdiArea->activateNextSubWindow(); }},
        {ID_WINDOW_PREVIOUS_DAY, [this] { m_pMdiArea->activatePreviousSubWindow(); }},
    };
    // The index is captured by value, so that each handler keeps its own place in the list. The
    // place is looked up in the paths only when the command runs.
    for (int nIndex = 0; nIndex < CRecentFileList::CAPACITY; ++nIndex)
        m_frameHandlers[ID_FILE_MRU_FIRST + nIndex] = [this, nIndex] { OpenRecentFile(nIndex); };

    // These handlers use the active day without a test, because ExecuteCommand() calls them only
    // while there is one.
    m_dayHandlers = {
        {ID_FILE_CLOSE, [this] { m_documents.CloseDay(m_documents.GetActiveDay()); }},
        {ID_FILE_SAVE, [this] { m_documents.SaveDay(m_documents.GetActiveDay()); }},
        {ID_FILE_SAVE_AS, [this] { m_documents.SaveDayAs(m_documents.GetActiveDay()); }},
        {ID_FILE_PRINT,
         [this] { PrintActiveDay(this, &IPrintModule::PrintDay, *m_documents.GetActiveDay()); }},
        {ID_FILE_PRINT_PREVIEW,
         [this] { PrintActiveDay(this, &IPrintModule::PreviewDay, *m_documents.GetActiveDay()); }},
        {ID_PRINTER_FONT,
         [this]
         {
             if (const IPrintModule* pPrinting = GetPrintModule(this))
                 pPrinting->ChoosePrinterFont(this);
         }},
        {ID_RICHEST_FOODS, [this] { ShowRichestFoods(); }},
    };

    // The second argument is the step in days, -1 back and 1 forward.
    m_diaryDayHandlers = {
        {ID_FILE_PREVIOUS_DATE, [this] { m_diary.StepDate(m_documents.GetActiveWindow(), -1); }},
        {ID_FILE_NEXT_DATE, [this] { m_diary.StepDate(m_documents.GetActiveWindow(), 1); }},
    };
}

// Makes the command's action and enters it in m_actions. A second call for the same number would
// replace the entry and leave the first action without updates, so callers look in the map first.
QAction* CMainFrame::MakeAction(int nCommand, const QString& text)
{
    auto* pAction = new QAction(text, this);
    pAction->setData(nCommand);
    // The command number is also the number of its string, which holds the status bar prompt and
    // the tip together.
    const CommandPrompt prompt = SplitCommandPrompt(LoadString(nCommand));
    pAction->setStatusTip(QString::fromStdString(prompt.statusText));
    pAction->setToolTip(QString::fromStdString(prompt.tipText) + GetAcceleratorHint(nCommand));
    connect(pAction, &QAction::triggered, this, [this, nCommand] { ExecuteCommand(nCommand); });
    m_actions[nCommand] = pAction;
    return pAction;
}

QAction* CMainFrame::GetAction(int nCommand) const
{
    const auto found = m_actions.find(nCommand);
    return found == m_actions.end() ? nullptr : found->second;
}

// Turns menu tables into QMenus owned by the frame. The constructor calls it once for each menu
// set, and commands found in both sets share one action.
QList<QMenu*> CMainFrame::BuildMenus(std::span<const MenuSpec> menus)
{
    QList<QMenu*> built;
    for (const MenuSpec& menuSpec : menus)
    {
        auto* pMenu = new QMenu(QString::fromUtf8(menuSpec.pszTitle), this);
        for (const MenuItemSpec& item : menuSpec.items)
        {
            switch (item.nCommand)
            {
            case MENU_SEPARATOR:
                pMenu->addSeparator();
                break;
            case MENU_RECENT_FILES:
                for (QAction* pAction : m_recentFileActions)
                    pMenu->addAction(pAction);
                pMenu->addAction(m_pRecentFileSeparator);
                break;
            case MENU_WINDOW_LIST:
                // The marker adds nothing itself. It only notes which menu UpdateWindowList()
                // extends when that menu opens.
                m_pWindowMenu = pMenu;
                break;
            default:
            {
                QAction* pAction = GetAction(item.nCommand);
                const QString text = QString::fromStdString(GetMenuItemText(item));
                // The second menu set finds the actions that the first one made, and just adds
                // them again.
                pMenu->addAction(pAction != nullptr ? pAction : MakeAction(item.nCommand, text));
                // emplace() keeps the first text if the command turns up again, which is also the
                // text its action was made with.
                m_menuTexts.emplace(item.nCommand, text);
            }
            }
        }
        // An opening menu is brought up to date at once, without waiting for a scheduled update.
        connect(pMenu, &QMenu::aboutToShow, this, &CMainFrame::OnIdle);
        built.append(pMenu);
    }
    // BuildMenus() runs twice and may meet the same window menu both times. The unique connection
    // keeps the list from being rebuilt twice at each opening.
    if (m_pWindowMenu != nullptr)
        connect(m_pWindowMenu, &QMenu::aboutToShow, this, &CMainFrame::UpdateWindowList,
                Qt::UniqueConnection);
    return built;
}

// Offers the command to the active view, then to the day handlers, the diary day handlers and the
// frame handlers, and stops at the first that takes it. A number that none of them knows does
// nothing.
void CMainFrame::ExecuteCommand(int nCommand)
{
    // currentSubWindow() still names the child window while another top-level window, such as a
    // dialog, is active. activeSubWindow() would be null then.
    ICommandTarget* pTarget = GetCommandTarget(m_pMdiArea->currentSubWindow());
    if (pTarget != nullptr && pTarget->HandleCommand(nCommand))
    {
        ScheduleIdleUpdate();
        return;
    }
    if (m_documents.GetActiveDay() != nullptr && m_dayHandlers.contains(nCommand))
        m_dayHandlers.at(nCommand)();
    else if (m_diaryDayHandlers.contains(nCommand))
        m_diaryDayHandlers.at(nCommand)();
    else if (m_frameHandlers.contains(nCommand))
        m_frameHandlers.at(nCommand)();
    // Deferred, because the command may have changed the selection, the undo state or the set of
    // open days.
    ScheduleIdleUpdate();
}

// Asks in the same order as ExecuteCommand() looks for a taker. A view can enable a command but
// cannot veto it: if it says no, the handler maps still decide. Keep both methods in step when
// adding a map.
bool CMainFrame::IsCommandEnabled(int nCommand) const
{
    const ICommandTarget* pTarget = GetCommandTarget(m_pMdiArea->currentSubWindow());
    if (pTarget != nullptr && pTarget->IsCommandEnabled(nCommand))
        return true;
    if (m_dayHandlers.contains(nCommand))
        return m_documents.GetActiveDay() != nullptr;
    if (m_diaryDayHandlers.contains(nCommand))
        return m_diary.GetDateOf(m_documents.GetActiveDay()).has_value();
    return m_frameHandlers.contains(nCommand);
}

// Runs the command of a pressed key and tells whether there was one. Modifiers must match exactly,
// so Ctrl+Shift+N is not taken for Ctrl+N.
bool CMainFrame::TranslateAccelerator(QObject* pReceiver, const QKeyEvent* pKey)
{
    // Keys typed in dialogs and other top-level windows stay theirs, though the filter sees them
    // too.
    if (!pReceiver->isWidgetType() || static_cast<QWidget*>(pReceiver)->window() != this)
        return false;
    // Keys of the numeric keypad carry an extra modifier, with which they would never equal the
    // sequences read from the table.
    const Qt::KeyboardModifiers modifiers = pKey->modifiers() & ~Qt::KeypadModifier;
    // Shift+Tab arrives as Backtab from the keyboard, and as Tab with Shift from some senders.
    const auto key = pKey->key() == Qt::Key_Tab && (modifiers & Qt::ShiftModifier) ? Qt::Key_Backtab
                                                                                   : Qt::Key(pKey->key());
    const QKeySequence pressed(QKeyCombination(modifiers, key));
    const auto found = std::ranges::find(GetAcceleratorKeys(), pressed, &AcceleratorKey::keys);
    if (found == GetAcceleratorKeys().end())
        return false;
    // The key counts as used even if no handler takes the command, so the focused widget does not
    // get it.
    ExecuteCommand(found->nCommand);
    return true;
}

bool CMainFrame::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    switch (pEvent->type())
    {
    case QEvent::KeyPress:
    {
        const auto* pKey = static_cast<QKeyEvent*>(pEvent);
        // Qt hands a key to the native window object before the widget. Only the delivery to a
        // widget is noted for the lock keys.
        if (pWatched->isWidgetType())
        {
            m_lockKeys.NoteKeyPress(pKey->key());
            ScheduleIdleUpdate();
        }
        // Returning true ends the event here, before the focused widget can type the character or
        // act on the key.
        if (TranslateAccelerator(pWatched, pKey))
            return true;
        break;
    }
    case QEvent::KeyRelease:
    case QEvent::MouseButtonRelease:
    case QEvent::FocusIn:
        // Releases and focus changes can alter what the active view allows, such as copying after
        // a selection by mouse.
        if (pWatched->isWidgetType())
            ScheduleIdleUpdate();
        break;
    default:
        break;
    }
    return QMainWindow::eventFilter(pWatched, pEvent);
}

bool CMainFrame::event(QEvent* pEvent)
{
    switch (pEvent->type())
    {
    // Actions send their status tip here when pointed at, and an empty one when the pointer
    // leaves. Returning true keeps QMainWindow from also writing it into the status bar as a
    // temporary message.
    case QEvent::StatusTip:
        m_pStatusBar->ShowPrompt(static_cast<QStatusTipEvent*>(pEvent)->tip());
        return true;
    case QEvent::WindowActivate:
        ScheduleIdleUpdate();
        break;
    default:
        break;
    }
    return QMainWindow::event(pEvent);
}

// Setting the title sends another WindowTitleChange from inside this one. By then the title equals
// m_caption, so the nesting ends after one step.
void CMainFrame::changeEvent(QEvent* pEvent)
{
    // A maximised child window writes its own title into the frame's caption: put ours back.
    if (pEvent->type() == QEvent::WindowTitleChange && windowTitle() != m_caption)
        setWindowTitle(m_caption);
    QMainWindow::changeEvent(pEvent);
}

void CMainFrame::closeEvent(QCloseEvent* pEvent)
{
    // If a day does not close, the frame ignores the event and stays open.
    if (m_documents.CloseAllDays())
        pEvent->accept();
    else
        pEvent->ignore();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* pEvent)
{
    // Any URLs are welcome at this point, web addresses included. dropEvent() then opens only
    // those that are local files.
    if (pEvent->mimeData()->hasUrls())
        pEvent->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* pEvent)
{
    activateWindow();
    for (const QUrl& url : pEvent->mimeData()->urls())
        if (url.isLocalFile())
            m_documents.OpenDay(url.toLocalFile());
    pEvent->acceptProposedAction();
}

// However many events ask for an update, one OnIdle() runs when control returns to the event loop.
// Typing a word thus costs few updates, though every key press asks for one.
void CMainFrame::ScheduleIdleUpdate()
{
    if (m_bIdleUpdatePending)
        return;
    m_bIdleUpdatePending = true;
    QTimer::singleShot(0, this, &CMainFrame::OnIdle);
}

void CMainFrame::ShowMenuReady()
{
    // The first time in a run the status bar tells that the day the menu replaced is one undo away.
    if (m_bMenuUndoTold)
    {
        // An empty prompt, as when the pointer leaves a menu item.
        m_pStatusBar->ShowPrompt({});
        return;
    }
    // Kept in the frame only and not in the settings, so the note returns at the next start.
    m_bMenuUndoTold = true;
    m_pStatusBar->ShowNote(QString::fromStdString(
        FormatString(IDS_MENU_UNDO_NOTE, {GetAcceleratorText(ID_EDIT_UNDO).toStdString()})));
}

void CMainFrame::OnIdle()
{
    // Cleared before the work, so that a request made during the update schedules a new one and is
    // not lost.
    m_bIdleUpdatePending = false;
    for (const auto& [nCommand, pAction] : m_actions)
        pAction->setEnabled(IsCommandEnabled(nCommand));
    UpdateCommandTexts();
    m_pStatusBar->ShowLockKeys(m_lockKeys.GetState());
}

// Lets the active view rename menu items. An empty text from the view, or no view at all, brings
// the item's own text back.
void CMainFrame::UpdateCommandTexts()
{
    const ICommandTarget* pTarget = GetCommandTarget(m_pMdiArea->currentSubWindow());
    for (const auto& [nCommand, ownText] : m_menuTexts)
    {
        const std::string text = pTarget != nullptr ? pTarget->GetCommandText(nCommand) : std::string();
        // The key shown after the tab stays the item's own.
        const qsizetype nTab = ownText.indexOf('\t');
        // With the own text "&Undo\tCtrl+Z" and "&Undo Delete" from the view, nTab is 5 and the
        // result is "&Undo Delete\tCtrl+Z". An own text without a tab adds nothing. Each entry of
        // m_menuTexts has an action, since BuildMenus() makes both together.
        m_actions.at(nCommand)->setText(text.empty() ? ownText
                                                     : QString::fromStdString(text) +
                                                           (nTab < 0 ? QString() : ownText.mid(nTab)));
    }
}

// Runs once from the constructor and then whenever the set of open days changes. OnIdle() comes
// directly here, so the new menus never appear with old enabled states.
void CMainFrame::OnDaysChanged()
{
    ShowMenusFor(m_documents.CountDays() > 0);
    UpdateRecentFileActions();
    UpdateCaption();
    OnIdle();
}

void CMainFrame::ShowMenusFor(bool bDayOpen)
{
    // m_bDayMenusShown starts false, which is also the state without days. The test for an empty
    // menu bar lets the first call through all the same.
    if (bDayOpen == m_bDayMenusShown && !menuBar()->actions().isEmpty())
        return;
    m_bDayMenusShown = bDayOpen;
    // This only takes the menus off the bar. They belong to the frame and can be added again
    // later.
    menuBar()->clear();
    for (QMenu* pMenu : bDayOpen ? m_dayMenus : m_noDayMenus)
        menuBar()->addMenu(pMenu);
}

void CMainFrame::UpdateCaption()
{
    const CDayWindow* pWindow = m_documents.GetActiveWindow();
    // Looked for only when no day window is active, so a day takes precedence.
    const QMdiSubWindow* pOtherWindow = pWindow == nullptr ? m_pMdiArea->currentSubWindow() : nullptr;
    QString windowTitle;
    if (pOtherWindow != nullptr)
        windowTitle = pOtherWindow->windowTitle(); // a summary of days
    else if (pWindow != nullptr && m_documents.GetActiveDay() != nullptr)
        windowTitle = m_documents.GetWindowTitle(pWindow);
    // m_caption is set before the window title, because changeEvent() compares the two and would
    // otherwise put the old caption back.
    m_caption =
        QString::fromStdString(FormatFrameCaption(LoadString(IDS_PROGRAM_TITLE), windowTitle.toStdString()));
    setWindowTitle(m_caption);
    ShowActiveDayDate();
}

// A day outside the diary, or no day, empties the date in the status bar. The calendar then keeps
// the date it last showed.
void CMainFrame::ShowActiveDayDate()
{
    const std::optional<DiaryDate> date = m_diary.GetDateOf(m_documents.GetActiveDay());
    m_pStatusBar->ShowDayDate(date ? QLocale().toString(ToQDate(*date), QLocale::LongFormat) : QString());
    if (date && m_pCalendar != nullptr)
        m_pCalendar->ShowDate(*date);
}

// The number of actions is fixed and the spare ones are hidden. With two paths the first two
// actions read "&1 ..." and "&2 ...", the digit being the key to press in the menu, and the
// separator shows too.
void CMainFrame::UpdateRecentFileActions()
{
    const std::vector<std::string>& paths = m_recentFiles.GetPaths();
    for (std::size_t nIndex = 0; nIndex < m_recentFileActions.size(); ++nIndex)
    {
        QAction* pAction = m_recentFileActions[nIndex];
        const bool bUsed = nIndex < paths.size();
        pAction->setVisible(bUsed);
        if (bUsed)
            pAction->setText(QString("&%1 %2")
                                 .arg(nIndex + 1)
                                 .arg(QDir::toNativeSeparators(QString::fromStdString(paths[nIndex]))));
    }
    m_pRecentFileSeparator->setVisible(!paths.empty());
}

// Runs each time the Window menu opens, so that titles, order and the check mark are those of the
// moment.
void CMainFrame::UpdateWindowList()
{
    // Deleting an action also takes it out of its menu. The separator is in the list as well and
    // goes with the others.
    for (QAction* pAction : m_windowListActions)
        delete pAction;
    m_windowListActions.clear();

    const QList<QMdiSubWindow*> windows = m_pMdiArea->subWindowList();
    if (windows.isEmpty())
        return;
    m_windowListActions.push_back(m_pWindowMenu->addSeparator());
    for (int nIndex = 0; nIndex < windows.size(); ++nIndex)
    {
        QMdiSubWindow* pWindow = windows[nIndex];
        QAction* pAction =
            m_pWindowMenu->addAction(QString("&%1 %2").arg(nIndex + 1).arg(pWindow->windowTitle()));
        pAction->setCheckable(true);
        pAction->setChecked(pWindow == m_pMdiArea->currentSubWindow());
        connect(pAction, &QAction::triggered, this,
                [this, pWindow] { m_pMdiArea->setActiveSubWindow(pWindow); });
        m_windowListActions.push_back(pAction);
    }
}

void CMainFrame::OpenRecentFile(int nIndex)
{
    const std::vector<std::string>& paths = m_recentFiles.GetPaths();
    // The handlers exist for every place up to the capacity, so a command can name a place that
    // holds no path.
    if (nIndex >= static_cast<int>(paths.size()))
        return;
    if (m_documents.OpenDay(paths[static_cast<std::size_t>(nIndex)]) == nullptr)
    {
        // A file that does not open leaves the list, and the menu is renewed here because no day
        // has changed to cause it.
        m_recentFiles.Remove(nIndex);
        UpdateRecentFileActions();
    }
}

void CMainFrame::CascadeWindows()
{
    // The MDI area sets the windows one title bar apart, but at their smallest sizes, which show
    // hardly any of a day. Each is made as large as the room right of and below the last one, so
    // that the frontmost ends in the area's corner and every title stays in sight.
    m_pMdiArea->cascadeSubWindows();
    std::vector<QMdiSubWindow*> cascaded;
    QPoint last;
    for (QMdiSubWindow* pWindow : m_pMdiArea->subWindowList())
    {
        // Minimised and hidden windows are not part of the cascade and keep their sizes.
        if (pWindow->isMinimized() || pWindow->isHidden())
            continue;
        cascaded.push_back(pWindow);
        last = QPoint(std::max(last.x(), pWindow->x()), std::max(last.y(), pWindow->y()));
    }
    // In an area of 800 x 600 with the last window at (60, 90), every window becomes 740 x 510.
    // The last one then ends at (800, 600), the area's corner.
    const QSize room = m_pMdiArea->viewport()->size() - QSize(last.x(), last.y());
    for (QMdiSubWindow* pWindow : cascaded)
        pWindow->resize(room);
}

// Lines the minimised windows up from the left along the bottom edge. In an area 600 high, two of
// 160 x 30 go to (0, 570) and (160, 570).
void CMainFrame::ArrangeMinimizedWindows()
{
    int nLeft = 0;
    const int nBottom = m_pMdiArea->viewport()->height();
    for (QMdiSubWindow* pWindow : m_pMdiArea->subWindowList())
    {
        if (!pWindow->isMinimized())
            continue;
        pWindow->move(nLeft, nBottom - pWindow->height());
        nLeft += pWindow->width();
    }
}

void CMainFrame::LaunchHelp(const QString& section)
{
    const std::vector<std::filesystem::path> candidates =
        GetHelpFileCandidates(QCoreApplication::applicationFilePath().toStdString());
    // The first readable file wins, so the order of the candidates is their order of preference.
    const auto found = std::ranges::find_if(candidates,
                                            [](const std::filesystem::path& path)
                                            {
                                                const QFileInfo file(QString::fromStdString(path.string()));
                                                return file.isFile() && file.isReadable();
                                            });
    if (found == candidates.end())
    {
        MessageBox::ShowMessage(this, LoadQString(IDS_HELP_FAILED));
        return;
    }
    QUrl page = QUrl::fromLocalFile(QString::fromStdString(found->string()));
    // The section becomes the part of the URL after the "#". Without one the page is opened from
    // its top.
    if (!section.isEmpty())
        page.setFragment(section);
    if (m_pHelpWindow == nullptr)
        m_pHelpWindow = new CHelpWindow(this);
    m_pHelpWindow->ShowPage(page);
}

void CMainFrame::ShowPrintSetup()
{
    if (const IPrintModule* pPrinting = GetPrintModule(this))
        pPrinting->ShowPrintSetup(this);
}

void CMainFrame::ShowAbout()
{
    CAboutDlg dialog(this);
    dialog.exec();
}

// Null without an active day window, and also when its view does not implement INutrientDayWindow.
INutrientDayWindow* CMainFrame::GetActiveNutrientDay() const
{
    const CDayWindow* pWindow = m_documents.GetActiveWindow();
    return pWindow != nullptr ? dynamic_cast<INutrientDayWindow*>(pWindow->GetView()) : nullptr;
}

void CMainFrame::ShowRichestFoods()
{
    if (m_pRichestFoods == nullptr)
    {
        const CWaitCursor wait; // the first list reads the USDA tables
        // The dialog gets a function and not the view itself, because it stays open beside the
        // frame while the active day changes.
        m_pRichestFoods = new CRichestFoodsDlg([this] { return GetActiveNutrientDay(); }, this);
    }
    // Done at every call, not just the first, so that the list starts from the present day's
    // intake.
    m_pRichestFoods->StartWithLeastReachedNutrient();
    m_pRichestFoods->show();
    m_pRichestFoods->raise();
    m_pRichestFoods->activateWindow();
}

void CMainFrame::ShowSavedDayInCalendar(const CTallyDoc* pDay)
{
    // A day saved outside the diary has no date and leaves the calendar as it is.
    if (const std::optional<DiaryDate> date = m_diary.GetDateOf(pDay); date && m_pCalendar != nullptr)
        m_pCalendar->RefreshDate(*date);
}

void CMainFrame::ChooseDiaryFolder()
{
    // False means the folder stays as it was, and so nothing needs to be shown anew.
    if (!m_diary.ChooseFolder())
        return;
    // The open days stay open; those of the old folder are no diary days from now on.
    ShowActiveDayDate();
    if (m_pCalendar != nullptr)
        m_pCalendar->Refresh();
}

void CMainFrame::FollowAutoSaveSetting()
{
    QAction* pAutoSave = m_actions.at(ID_DIARY_SAVES_AUTOMATICALLY);
    pAutoSave->setCheckable(true);
    // The action sits in the menus of both sets and perhaps on the toolbar. Only menus announce
    // their opening, so the cast picks them out.
    for (QObject* pHolder : pAutoSave->associatedObjects())
        if (auto* pMenu = qobject_cast<QMenu*>(pHolder))
            connect(pMenu, &QMenu::aboutToShow, this,
                    [this, pAutoSave] { pAutoSave->setChecked(m_diary.SavesAutomatically()); });
}

void CMainFrame::ToggleAutoSave()
{
    const bool bAutomatically = !m_diary.SavesAutomatically();
    m_diary.SetSavesAutomatically(bAutomatically);
    // A click has already flipped the check mark of a checkable action, but a command sent by
    // other means has not. Setting it from the new value is right for both.
    m_actions.at(ID_DIARY_SAVES_AUTOMATICALLY)->setChecked(bAutomatically);
}

void CMainFrame::ShowCalendar()
{
    if (m_pCalendarDock == nullptr)
    {
        // Asks for the diary at each use, so the calendar does not hold on to one particular
        // object. The layout below gives it its parent.
        m_pCalendar = new CDiaryCalendar([this]() -> const CDiary& { return m_diary.GetDiary(); });
        connect(m_pCalendar, &CDiaryCalendar::DateChosen, this,
                [this](const QDate& date) { m_diary.OpenDate(ToDiaryDate(date)); });
        m_pCalendarDock = new QDockWidget(LoadQString(IDS_CALENDAR_TITLE), this);
        m_pCalendarDock->setObjectName("calendarDock");
        m_pCalendarDock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
        // The month keeps its own height at the top of a dock as tall as the frame.
        auto* pPanel = new QWidget;
        auto* pLayout = new QVBoxLayout(pPanel);
        pLayout->addWidget(m_pCalendar);
        pLayout->addStretch();
        m_pCalendarDock->setWidget(pPanel);
        // Beside the days, which the Window menu then tiles and cascades in the room left.
        addDockWidget(Qt::RightDockWidgetArea, m_pCalendarDock);
        // Earlier calls found no calendar and skipped it, so the active day's date is passed on
        // now.
        ShowActiveDayDate();
    }
    m_pCalendarDock->show();
    m_pCalendarDock->raise();
    m_pCalendar->setFocus();
}

void CMainFrame::ToggleNutrientDetails()
{
    if (m_pNutrientDetails == nullptr)
    {
        m_pNutrientDetails = new CNutrientDetailsDock(this);
        // Starts hidden, so that the toggle at the end finds it so and shows it on the first call.
        m_pNutrientDetails->hide();
        addDockWidget(Qt::RightDockWidgetArea, m_pNutrientDetails);
        // The check mark follows the dock itself, so it also goes when the user closes the dock by
        // its own button.
        connect(m_pNutrientDetails, &QDockWidget::visibilityChanged, GetAction(ID_NUTRIENT_DETAILS),
                &QAction::setChecked);
        // Activations before this point found no dock, so it is given the active day here.
        m_pNutrientDetails->Follow(GetActiveNutrientDay());
    }
    const CWaitCursor wait; // the first details read the nutrient table
    // isVisibleTo() tells whether the dock itself is hidden, whatever the state of the frame.
    // isVisible() would be false in a frame not yet shown.
    m_pNutrientDetails->setVisible(!m_pNutrientDetails->isVisibleTo(this));
}
