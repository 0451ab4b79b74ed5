#include "DayInFrameTestSupport.h"

#include "app/qt/CFrameStatusBar.h"
#include "calculators/CaloricEquivalence.h"
#include "document/DayFile.h"
#include "fooddb/NutrientMath.h"
#include "gui/CommandIds.h"
#include "gui/qt/FileDialog.h"
#include "settings/SettingsStore.h"
#include "view/MealClipboard.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusTipEvent>

namespace
{
// Calls back after each paint of the label, with the label as it was painted.
class CPaintRecorder : public QObject
{
public:
    CPaintRecorder(QLabel* pLabel, std::function<void(const QLabel&)> painted) : m_painted(std::move(painted))
    {
        pLabel->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            m_painted(*static_cast<QLabel*>(pWatched));
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    std::function<void(const QLabel&)> m_painted;
};

// The day in its frame, with the controls and keys the tests use.
class ViewInFrame : public DayInFrameTest
{
protected:
    template <class Widget> Widget* Find(const char* name) const
    {
        auto* pWidget = m_pView->findChild<Widget*>(name);
        EXPECT_NE(pWidget, nullptr) << name;
        return pWidget;
    }

    // Presses the keys where the focus is, as the user would.
    static void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    static QString OpenMenuTitle()
    {
        auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return pMenu ? pMenu->title() : QString();
    }
};
} // namespace

TEST_F(ViewInFrame, AcceleratorsOfTheFramesBeforeTheAmountField)
{
    Find<QAbstractButton>("eatButton")->click();
    QLineEdit* pAmount = Find<QLineEdit>("amountField");
    ASSERT_EQ(pAmount->text(), "244g");
    const CMeal& breakfast = m_pView->GetEditor().GetDay().GetMeal(0);

    // The meal clipboard's keys, Undo and Redo belong to the frames: with the field's text selected,
    // each works on the meal, and the field neither copies, cuts nor pastes its text.
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int nEntriesAfter;
        bool bCopiesMeal;
    } cases[] = {
        {Qt::Key_C, Qt::ControlModifier, 1, true},
        {Qt::Key_Insert, Qt::ControlModifier, 1, true},
        {Qt::Key_X, Qt::ControlModifier, 0, true},
        {Qt::Key_V, Qt::ControlModifier, 1, false},
        {Qt::Key_Insert, Qt::ShiftModifier, 2, false},
        {Qt::Key_Z, Qt::ControlModifier, 1, false},
        {Qt::Key_Backspace, Qt::AltModifier, 0, false},
        {Qt::Key_Y, Qt::ControlModifier, 1, false},
        {Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, 2, false},
        {Qt::Key_Delete, Qt::ShiftModifier, 0, true},
    };
    for (const auto& c : cases)
    {
        const std::string keys = QKeySequence(c.key | c.modifiers).toString().toStdString();
        pAmount->setFocus();
        pAmount->setText("244g");
        pAmount->selectAll();
        QApplication::clipboard()->setText("77");
        Press(c.key, c.modifiers);
        EXPECT_EQ(breakfast.Count(), c.nEntriesAfter) << keys;
        EXPECT_NE(pAmount->text(), "77") << keys;
        EXPECT_EQ(QApplication::clipboard()->text().startsWith("Food\tGrams\tkcal\nMilk [1 cup]\t244\t"),
                  c.bCopiesMeal)
            << keys;
        if (!c.bCopiesMeal)
        {
            EXPECT_EQ(QApplication::clipboard()->text(), "77") << keys;
        }
    }
    pAmount->setFocus();
    pAmount->setText("244g");
    // Other keys still edit the field.
    Press(Qt::Key_End);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(pAmount->text(), "244");

    // Ctrl+N and F4 are the frame's: a new day, then closing it.
    Press(Qt::Key_N, Qt::ControlModifier);
    EXPECT_EQ(m_pFrame->GetDocuments().CountDays(), 2);
    Press(Qt::Key_F4);
    EXPECT_EQ(m_pFrame->GetDocuments().CountDays(), 1);
}

TEST_F(ViewInFrame, CtrlFGoesToTheSearchFieldFromAnywhereInTheDay)
{
    auto* pSearch = Find<QLineEdit>("searchField");
    const char* const focused[] = {"mealList",  "groupList",   "mealEntryList", "foodList",
                                   "eatButton", "amountField", "okButton",      "sortAscendingButton"};
    bool bSearchMode = false;
    for (const char* name : focused)
    {
        Find<QWidget>(name)->setFocus();
        Press(Qt::Key_F, Qt::ControlModifier);
        EXPECT_TRUE(pSearch->isVisible()) << name;
        EXPECT_EQ(QApplication::focusWidget(), pSearch) << name;
        // The prompt the first time; later the text typed last, selected to be typed over.
        EXPECT_EQ(pSearch->text(), bSearchMode ? "cheese" : "Enter text to be searched") << name;
        EXPECT_EQ(pSearch->selectedText(), pSearch->text()) << name;
        QTest::keyClicks(pSearch, "cheese");
        bSearchMode = true;
    }
    EXPECT_FALSE(Find<QWidget>("groupList")->isVisible());
}

TEST_F(ViewInFrame, ClipboardKeysOnAnEmptyMealSayWhyAndChangeNothing)
{
    // The menu items are disabled, but the keys still reach the view, which says why it does nothing.
    for (const int nCommand : {ID_EDIT_COPY_MEAL, ID_EDIT_CUT_MEAL, ID_EDIT_PASTE_MEAL})
        EXPECT_FALSE(m_pFrame->IsCommandEnabled(nCommand)) << nCommand;
    const CTallyDoc& day = m_pView->GetEditor().GetDay();
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* pszMessage;
    } cases[] = {
        {Qt::Key_C, Qt::ControlModifier, "Meal is empty!"},
        {Qt::Key_Insert, Qt::ControlModifier, "Meal is empty!"},
        {Qt::Key_X, Qt::ControlModifier, "Meal is empty!"},
        {Qt::Key_Delete, Qt::ShiftModifier, "Meal is empty!"},
        {Qt::Key_V, Qt::ControlModifier, "Clipboard is empty! Nothing to paste."},
        {Qt::Key_Insert, Qt::ShiftModifier, "Clipboard is empty! Nothing to paste."},
    };
    QApplication::clipboard()->setText("kept");
    for (const auto& c : cases)
    {
        const std::string keys = QKeySequence(c.key | c.modifiers).toString().toStdString();
        Find<QWidget>("mealList")->setFocus();
        const int nShownBefore = MessageBox::ShownCount();
        Press(c.key, c.modifiers);
        EXPECT_EQ(MessageBox::ShownCount(), nShownBefore + 1) << keys;
        EXPECT_EQ(MessageBox::LastText(), c.pszMessage) << keys;
        EXPECT_FALSE(day.IsModified()) << keys;
        EXPECT_FALSE(m_pView->IsCommandEnabled(ID_EDIT_UNDO)) << keys;
    }
    EXPECT_EQ(g_mealClipboard.Count(), 0);
    EXPECT_EQ(QApplication::clipboard()->text(), "kept");
}

TEST_F(ViewInFrame, ClosingOneOfTwoWindowsOnADayLeavesTheDayToTheOther)
{
    CTallyDoc* pDay = m_pFrame->GetDocuments().GetActiveDay();
    Find<QAbstractButton>("eatButton")->click();
    Find<QAbstractButton>("eatButton")->click();
    const std::string eaten = StoreDay(*pDay);

    CDayWindow* pSecond = m_pFrame->GetDocuments().OpenWindow(pDay);
    ASSERT_NE(pSecond, nullptr);
    pSecond->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(m_pFrame->GetDocuments().GetWindows(pDay).size(), 1u);

    // The day keeps its meals, and the view left on it still lists them.
    EXPECT_EQ(StoreDay(*pDay), eaten);
    EXPECT_EQ(Find<CFoodListBox>("mealEntryList")->count(), 2);
}

TEST_F(ViewInFrame, AltLettersPressTheViewsButtonsAndOpenTheOtherMenus)
{
    ASSERT_EQ(QApplication::focusWidget(), Find<QWidget>("eatButton"));
    const CMeal& breakfast = m_pView->GetEditor().GetDay().GetMeal(0);
    // "I &Eat" claims Alt+E, "Amt. O&K" Alt+K, "&Delete" Alt+D, also from the amount field.
    Press(Qt::Key_E, Qt::AltModifier);
    ASSERT_EQ(breakfast.Count(), 1);
    EXPECT_TRUE(OpenMenuTitle().isEmpty());
    QLineEdit* pAmount = Find<QLineEdit>("amountField");
    pAmount->setFocus();
    pAmount->setText("50");
    Press(Qt::Key_K, Qt::AltModifier);
    EXPECT_EQ(breakfast.At(0).GetAmount(), 50);
    Press(Qt::Key_D, Qt::AltModifier);
    EXPECT_EQ(breakfast.Count(), 0);
    Press(Qt::Key_R, Qt::AltModifier);
    EXPECT_FALSE(g_bNormalGroupOrder);
    Press(Qt::Key_N, Qt::AltModifier);
    EXPECT_TRUE(g_bNormalGroupOrder);

    // The letters no control of the view carries open the frame's menus.
    for (const auto& [title, key] :
         std::initializer_list<std::pair<const char*, Qt::Key>>{{"&File", Qt::Key_F},
                                                                {"&Tools", Qt::Key_T},
                                                                {"&Options", Qt::Key_O},
                                                                {"&Window", Qt::Key_W},
                                                                {"&Help", Qt::Key_H}})
    {
        Press(key, Qt::AltModifier);
        EXPECT_EQ(OpenMenuTitle(), title);
        if (QWidget* pPopup = QApplication::activePopupWidget())
            pPopup->close();
    }
    // "&Global" and "&Local" are hidden in browse mode, so their letters are not claimed.
    Press(Qt::Key_G, Qt::AltModifier);
    EXPECT_TRUE(OpenMenuTitle().isEmpty());
    EXPECT_EQ(breakfast.Count(), 0);
}

TEST_F(ViewInFrame, ArrowsMoveBetweenTheButtonsAndEnterPressesThem)
{
    const auto focusName = [] { return QApplication::focusWidget()->objectName().toStdString(); };
    // From a button the arrows go to the previous or the next tab stop, as Tab does.
    const struct
    {
        const char* from;
        Qt::Key key;
        const char* to;
    } moves[] = {
        {"eatButton", Qt::Key_Up, "deleteButton"},
        {"eatButton", Qt::Key_Left, "deleteButton"},
        {"eatButton", Qt::Key_Down, "amountField"},
        {"eatButton", Qt::Key_Right, "amountField"},
        {"deleteButton", Qt::Key_Up, "foodList"},
        {"deleteButton", Qt::Key_Down, "eatButton"},
        {"okButton", Qt::Key_Down, "mealList"},
        {"okButton", Qt::Key_Left, "amountField"},
        {"reverseOrderButton", Qt::Key_Right, "mealList"},
        {"reverseOrderButton", Qt::Key_Left, "okButton"},
    };
    for (const auto& move : moves)
    {
        Find<QWidget>(move.from)->setFocus();
        Press(move.key);
        EXPECT_EQ(focusName(), move.to)
            << move.from << " " << QKeySequence(move.key).toString().toStdString();
    }
    // A list keeps its arrows.
    CFoodListBox* pFoods = Find<CFoodListBox>("foodList");
    pFoods->setFocus();
    Press(Qt::Key_Down);
    EXPECT_EQ(focusName(), "foodList");
    EXPECT_EQ(pFoods->GetSelectedIndex(), 1);

    // Enter presses the button with the focus: "I Eat" adds the selected food, "Delete" removes it.
    const CMeal& breakfast = m_pView->GetEditor().GetDay().GetMeal(0);
    Find<QWidget>("eatButton")->setFocus();
    Press(Qt::Key_Return);
    ASSERT_EQ(breakfast.Count(), 1);
    EXPECT_EQ(breakfast.At(0).GetId(), 1);
    Find<QWidget>("deleteButton")->setFocus();
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(breakfast.Count(), 0);
    // Elsewhere Enter does nothing.
    Find<QWidget>("mealEntryList")->setFocus();
    Press(Qt::Key_Return);
    EXPECT_EQ(breakfast.Count(), 0);
}

TEST_F(ViewInFrame, F6AndShiftF6MoveBetweenTheAreasAndWrapRound)
{
    const auto focusName = [] { return QApplication::focusWidget()->objectName().toStdString(); };
    const auto pressAll = [&](Qt::KeyboardModifiers modifiers, const std::vector<std::string>& expected)
    {
        for (const std::string& name : expected)
        {
            Press(Qt::Key_F6, modifiers);
            EXPECT_EQ(focusName(), name) << (modifiers ? "Shift+F6" : "F6");
        }
    };
    // "I Eat", where the focus starts, is in the area of the foods.
    ASSERT_EQ(focusName(), "eatButton");
    pressAll(Qt::NoModifier,
             {"amountField", "mealList", "mealEntryList", "groupList", "foodList", "amountField"});
    pressAll(Qt::ShiftModifier,
             {"foodList", "groupList", "mealEntryList", "mealList", "amountField", "foodList", "groupList"});

    // A button counts as in the area around it.
    Find<QWidget>("okButton")->setFocus();
    pressAll(Qt::NoModifier, {"mealList"});
    Find<QWidget>("reverseOrderButton")->setFocus();
    pressAll(Qt::ShiftModifier, {"mealEntryList"});

    // In search mode the search field takes the place of the group list.
    m_pView->HandleCommand(ID_SEARCH_FOOD);
    ASSERT_EQ(focusName(), "searchField");
    pressAll(Qt::NoModifier, {"foodList", "amountField", "mealList", "mealEntryList", "searchField"});
    pressAll(Qt::ShiftModifier, {"mealEntryList"});
}

TEST_F(ViewInFrame, EnterEatsAndApplies_DeleteDeletes_EscapeRestores)
{
    const CMeal& breakfast = m_pView->GetEditor().GetDay().GetMeal(0);
    CFoodListBox* pFoods = Find<CFoodListBox>("foodList");
    CFoodListBox* pEntries = Find<CFoodListBox>("mealEntryList");
    QLineEdit* pAmount = Find<QLineEdit>("amountField");

    // Enter on a food of the list eats it, as "I Eat".
    pFoods->setFocus();
    pFoods->SelectIndex(2);
    Press(Qt::Key_Return);
    Press(Qt::Key_Enter, Qt::KeypadModifier);
    ASSERT_EQ(breakfast.Count(), 2);
    EXPECT_EQ(breakfast.At(1).GetId(), 2);
    EXPECT_EQ(QApplication::focusWidget(), pFoods);

    // Enter in the amount field applies it to the selected entry, as "Amt. OK"; Escape shows the
    // stored amount again without changing it.
    pAmount->setFocus();
    pAmount->setText("150");
    Press(Qt::Key_Return);
    EXPECT_EQ(breakfast.At(1).GetAmount(), 150);
    EXPECT_EQ(pAmount->text(), "150g");
    pAmount->setText("99");
    Press(Qt::Key_Escape);
    EXPECT_EQ(pAmount->text(), "150g");
    EXPECT_EQ(breakfast.At(1).GetAmount(), 150);
    EXPECT_TRUE(m_pView->GetEditor().GetDay().IsModified());

    // Delete on a selected entry deletes it, as "Delete", and the list keeps the focus.
    pEntries->setFocus();
    Press(Qt::Key_Home);
    ASSERT_EQ(pEntries->GetSelectedIndex(), 0);
    Press(Qt::Key_Delete);
    ASSERT_EQ(breakfast.Count(), 1);
    EXPECT_EQ(breakfast.At(0).GetAmount(), 150);
    EXPECT_EQ(pEntries->GetSelectedIndex(), -1);
    EXPECT_EQ(QApplication::focusWidget(), pEntries);
    // With no entry selected, Delete removes nothing and Escape leaves the field empty.
    Press(Qt::Key_Delete);
    EXPECT_EQ(breakfast.Count(), 1);
    pAmount->setFocus();
    pAmount->setText("7");
    Press(Qt::Key_Escape);
    EXPECT_TRUE(pAmount->text().isEmpty());
    // Delete in the amount field still edits it.
    pAmount->setText("75");
    Press(Qt::Key_Home);
    Press(Qt::Key_Delete);
    EXPECT_EQ(pAmount->text(), "5");
}

TEST_F(ViewInFrame, CtrlTabAndCtrlF6MoveBetweenOpenDays)
{
    m_pFrame->GetDocuments().NewDay();
    m_pFrame->GetDocuments().NewDay();
    const auto activeTitle = [this] { return m_pFrame->GetMdiArea()->activeSubWindow()->windowTitle(); };
    ASSERT_EQ(activeTitle(), "DW3");
    const struct
    {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char* title;
    } presses[] = {
        {Qt::Key_Tab, Qt::ControlModifier, "DW1"},
        {Qt::Key_Tab, Qt::ControlModifier, "DW2"},
        {Qt::Key_F6, Qt::ControlModifier, "DW3"},
        {Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier, "DW2"},
        {Qt::Key_Tab, Qt::ControlModifier | Qt::ShiftModifier, "DW1"},
        {Qt::Key_F6, Qt::ControlModifier | Qt::ShiftModifier, "DW3"},
    };
    for (const auto& press : presses)
    {
        // From wherever the focus is in the active day, even its amount field.
        Press(press.key, press.modifiers);
        EXPECT_EQ(activeTitle(), press.title)
            << QKeySequence(press.key | press.modifiers).toString().toStdString();
        auto* pView = qobject_cast<CTallyView*>(m_pFrame->GetDocuments().GetActiveWindow()->GetView());
        pView->findChild<QLineEdit*>("amountField")->setFocus();
    }
}

TEST_F(ViewInFrame, AWindowSmallerThanTheViewScrollsToTheFocusedControl)
{
    CDayWindow* pWindow = m_pFrame->GetDocuments().GetActiveWindow();
    pWindow->showNormal();
    pWindow->resize(m_pView->minimumSize() / 2);
    // The scroll bars come with the next turn of the event loop.
    QCoreApplication::processEvents();
    auto* pScroller = qobject_cast<QScrollArea*>(pWindow->widget());
    ASSERT_NE(pScroller, nullptr);
    EXPECT_EQ(m_pView->size(), m_pView->minimumSize());
    const auto shows = [&](const char* name)
    {
        const QWidget* pControl = Find<QWidget>(name);
        const QRect visible(-m_pView->pos(), pScroller->viewport()->size());
        return visible.contains(pControl->geometry());
    };
    Find<QWidget>("mealList")->setFocus();
    EXPECT_TRUE(shows("mealList"));
    EXPECT_FALSE(shows("okButton"));
    Find<QWidget>("okButton")->setFocus();
    EXPECT_TRUE(shows("okButton"));
    EXPECT_GT(pScroller->verticalScrollBar()->value(), 0);
    EXPECT_GT(pScroller->horizontalScrollBar()->value(), 0);
}

TEST_F(ViewInFrame, PreparingAMenuTellsItsLevelAndThenOnceThatUndoBringsTheDayBack)
{
    CFrameStatusBar* pStatus = m_pFrame->GetStatusBar();
    // Every text the message pane paints, also while the menu is being made.
    QStringList shown;
    CPaintRecorder recorder(pStatus->findChild<QLabel*>("messagePane"),
                            [&](const QLabel& pane)
                            {
                                if (shown.isEmpty() || shown.back() != pane.text())
                                    shown.append(pane.text());
                            });
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_pFrame.get()));
    Find<QAbstractButton>("eatButton")->click();
    const struct
    {
        std::int16_t nLevel;
        const char* pszGenerating;
        const char* pszAfter;
    } cases[] = {
        {0, "Generating a random well-balanced menu...",
         "The menu is ready. Ctrl+Z brings the previous day back."},
        {2200, "Generating a 2200-calorie menu...", "For Help, press F1"},
    };
    for (const auto& c : cases)
    {
        WriteSettingInt("Options", "Culino calories", c.nLevel);
        g_nMenuCalories = c.nLevel;
        shown.clear();
        m_pFrame->GetAction(32950)->trigger();
        EXPECT_TRUE(shown.contains(c.pszGenerating)) << shown.join("|").toStdString();
        EXPECT_EQ(pStatus->GetMessageText().toStdString(), c.pszAfter);
        const std::int32_t nEnergy = m_pView->GetDayEnergy();
        const std::int32_t nLow = c.nLevel == 0 ? 1400 : c.nLevel;
        const std::int32_t nHigh = c.nLevel == 0 ? 1599 : c.nLevel;
        EXPECT_TRUE(nEnergy >= nLow - 10 && nEnergy <= nHigh + 20) << nEnergy;

        // The note stays when the pointer leaves a button, until another prompt takes its place.
        QStatusTipEvent leave{QString()};
        QApplication::sendEvent(m_pFrame.get(), &leave);
        EXPECT_EQ(pStatus->GetMessageText().toStdString(), c.pszAfter);
    }
    QStatusTipEvent enter{"Open an existing document"};
    QApplication::sendEvent(m_pFrame.get(), &enter);
    QStatusTipEvent leave{QString()};
    QApplication::sendEvent(m_pFrame.get(), &leave);
    EXPECT_EQ(pStatus->GetMessageText(), "For Help, press F1");

    // As the note says: one undo per menu, back to the day of one milk.
    Press(Qt::Key_Z, Qt::ControlModifier);
    Press(Qt::Key_Z, Qt::ControlModifier);
    const CTallyDoc& day = m_pView->GetEditor().GetDay();
    EXPECT_EQ(day.GetMeal(0).Count(), 1);
    for (int nMeal = 1; nMeal < MEAL_COUNT; ++nMeal)
        EXPECT_EQ(day.GetMeal(nMeal).Count(), 0) << nMeal;
}

TEST_F(ViewInFrame, EditMenuNamesTheStepsToUndoAndRedo)
{
    QAction* pUndo = m_pFrame->GetAction(ID_EDIT_UNDO);
    QAction* pRedo = m_pFrame->GetAction(ID_EDIT_REDO);
    EXPECT_EQ(pUndo->statusTip(), "Undo the last change to the meals");
    EXPECT_EQ(pRedo->statusTip(), "Redo the change to the meals undone last");
    QMenu* pEditMenu = nullptr;
    for (QAction* pTitle : m_pFrame->menuBar()->actions())
        if (pTitle->text() == "&Edit")
            pEditMenu = pTitle->menu();
    ASSERT_NE(pEditMenu, nullptr);
    ASSERT_EQ(pEditMenu->actions().mid(0, 2), (QList<QAction*>{pUndo, pRedo}));
    const auto trigger = [this](int nCommand)
    { return [this, nCommand] { m_pFrame->GetAction(nCommand)->trigger(); }; };

    const struct
    {
        std::function<void()> act;
        const char* pszUndo; // empty: nothing to undo
        const char* pszRedo;
    } steps[] = {
        {[] {}, "", ""},
        {[this] { Find<QAbstractButton>("eatButton")->click(); }, "&Undo Add Food\tCtrl+Z", ""},
        {[this]
         {
             Find<QLineEdit>("amountField")->setText("50");
             Find<QAbstractButton>("okButton")->click();
         },
         "&Undo New Amount\tCtrl+Z", ""},
        {[this] { Find<QAbstractButton>("deleteButton")->click(); }, "&Undo Delete Food\tCtrl+Z", ""},
        {trigger(ID_EDIT_UNDO), "&Undo New Amount\tCtrl+Z", "&Redo Delete Food\tCtrl+Y"},
        {trigger(ID_EDIT_COPY_MEAL), "&Undo New Amount\tCtrl+Z", "&Redo Delete Food\tCtrl+Y"},
        {trigger(ID_EDIT_CUT_MEAL), "&Undo Cut Meal\tCtrl+Z", ""},
        {trigger(ID_EDIT_PASTE_MEAL), "&Undo Paste Meal\tCtrl+Z", ""},
        {trigger(ID_EDIT_CLEAR_MEAL), "&Undo Clear Meal\tCtrl+Z", ""},
        {trigger(ID_PREPARE_MENU), "&Undo Prepare Menu\tCtrl+Z", ""},
        {[] { Press(Qt::Key_Z, Qt::ControlModifier); }, "&Undo Clear Meal\tCtrl+Z",
         "&Redo Prepare Menu\tCtrl+Y"},
        {[] { Press(Qt::Key_Y, Qt::ControlModifier); }, "&Undo Prepare Menu\tCtrl+Z", ""},
    };
    for (const auto& step : steps)
    {
        step.act();
        emit pEditMenu->aboutToShow();
        const std::string context = std::string(step.pszUndo) + " / " + step.pszRedo;
        EXPECT_EQ(pUndo->text(), *step.pszUndo ? step.pszUndo : "&Undo\tCtrl+Z") << context;
        EXPECT_EQ(pUndo->isEnabled(), *step.pszUndo != '\0') << context;
        EXPECT_EQ(pRedo->text(), *step.pszRedo ? step.pszRedo : "&Redo\tCtrl+Y") << context;
        EXPECT_EQ(pRedo->isEnabled(), *step.pszRedo != '\0') << context;
    }

    // Each day has its own history.
    m_pFrame->GetDocuments().NewDay();
    emit pEditMenu->aboutToShow();
    EXPECT_EQ(pUndo->text(), "&Undo\tCtrl+Z");
    EXPECT_FALSE(pUndo->isEnabled());
    m_pFrame->GetMdiArea()->activatePreviousSubWindow();
    emit pEditMenu->aboutToShow();
    EXPECT_EQ(pUndo->text(), "&Undo Prepare Menu\tCtrl+Z");
}

TEST_F(ViewInFrame, UndoingBackToTheSavedDayLeavesItUnmodified)
{
    TemporaryFolder folder;
    const QString path = QString::fromStdString(folder.PathOf("monday.dmy"));
    CDayDocuments& days = m_pFrame->GetDocuments();
    CTallyDoc* pDay = days.GetActiveDay();
    QAbstractButton* pEat = Find<QAbstractButton>("eatButton");
    // The menu items follow the day once the events of the last input have been handled.
    const auto trigger = [this](int nCommand)
    {
        QCoreApplication::processEvents();
        m_pFrame->GetAction(nCommand)->trigger();
    };

    // A new day eaten in and undone is as it was made.
    pEat->click();
    trigger(ID_EDIT_UNDO);
    EXPECT_FALSE(pDay->IsModified());

    pEat->click();
    FileDialog::SetNextFileName(path);
    trigger(ID_FILE_SAVE);
    ASSERT_FALSE(pDay->IsModified());
    pEat->click();
    EXPECT_TRUE(pDay->IsModified());

    const struct
    {
        int nCommand;
        bool bModifiedAfter;
    } steps[] = {{ID_EDIT_UNDO, false},
                 {ID_EDIT_UNDO, true},
                 {ID_EDIT_REDO, false},
                 {ID_EDIT_REDO, true},
                 {ID_EDIT_UNDO, false}};
    for (const auto& step : steps)
    {
        trigger(step.nCommand);
        EXPECT_EQ(pDay->IsModified(), step.bModifiedAfter) << step.nCommand;
    }
    // Saved again one step back: that step is the one without changes now.
    trigger(ID_EDIT_UNDO);
    trigger(ID_FILE_SAVE);
    trigger(ID_EDIT_REDO);
    EXPECT_TRUE(pDay->IsModified());
    trigger(ID_EDIT_UNDO);
    EXPECT_FALSE(pDay->IsModified());

    // Closing asks nothing; the history goes with the day.
    const int nShown = MessageBox::ShownCount();
    trigger(ID_FILE_CLOSE);
    EXPECT_EQ(days.CountDays(), 0);
    EXPECT_EQ(MessageBox::ShownCount(), nShown);
    ASSERT_NE(days.OpenDay(path), nullptr);
    EXPECT_FALSE(m_pFrame->IsCommandEnabled(ID_EDIT_UNDO));
    EXPECT_FALSE(m_pFrame->IsCommandEnabled(ID_EDIT_REDO));
}

TEST_F(ViewInFrame, TheFindByEnergyAndTheFramesStatusTextKeepTheirOwnCommands)
{
    // 32939 is both the find popup's Energy item and the frame's caloric-equivalence text.
    WriteSettingInt("CalExp", "Favorite Activity", 0);
    WriteSettingInt("CalExp", "Current Weight", 150);
    auto* pFoods = Find<CFoodListBox>("foodList");
    auto* pEntries = Find<CFoodListBox>("mealEntryList");
    auto* pMeals = Find<QComboBox>("mealList");
    const auto equivalence = [](FoodId id, std::uint16_t nGrams)
    { return QString::fromStdString(FormatCaloricEquivalence(ComputeEntryEnergy(id, nGrams), 0, 150)); };
    const auto statusText = [this] { return m_pFrame->GetStatusBar()->GetMessageText(); };

    // BREAKFAST: a cup of milk, then a cup of eggnog, the day's most energy.
    for (const int nLine : {0, 18})
    {
        pFoods->SelectIndex(nLine);
        Find<QAbstractButton>("eatButton")->click();
    }
    QTest::mouseClick(pEntries->viewport(), Qt::LeftButton, {},
                      pEntries->visualRect(pEntries->model()->index(0, 0)).center());
    ASSERT_EQ(statusText(), equivalence(0, 244));

    // The find selects the eggnog, and the status text is that of the entry selected.
    ChooseInPopup([&] { m_pFrame->ExecuteCommand(ID_FIND_HIGHEST); }, "Energy");
    EXPECT_EQ(pEntries->GetSelectedIndex(), 1);
    EXPECT_EQ(statusText(), equivalence(18, 254));

    // The frame's own command shows the text and finds nothing.
    pMeals->setCurrentIndex(2);
    m_pFrame->ExecuteCommand(ID_SHOW_CALORIC_EQUIVALENCE);
    EXPECT_EQ(pMeals->currentIndex(), 2);
    EXPECT_EQ(pEntries->count(), 0);
    EXPECT_EQ(statusText(), equivalence(18, 254));
}
