#include "view/qt/CTallyView.h"

#include "document/CTallyDoc.h"
#include "gui/CommandIds.h"
#include "gui/qt/CWaitCursor.h"
#include "gui/qt/ICommandSink.h"
#include "menugen/CDayMealEditor.h"
#include "menugen/CMenuGenerator.h"
#include "strings/StringIds.h"
#include "view/ViewState.h"

#include <QComboBox>

#include <optional>

void CTallyView::ShowFoodPyramid()
{
    m_mealPanel.ClearEntryDisplay();
    m_pane.DrawFoodPyramid();
}

void CTallyView::PrepareMenu()
{
    // The generator composes the menu on a day of its own; the day takes it in one edit, which is
    // one step of the history, whose undo brings back the day it replaced.
    CTallyDoc menu;
    CDayMealEditor menuEditor(menu);
    std::optional<CWaitCursor> waitCursor;
    ::PrepareMenu(menuEditor, g_nMenuCalories,
                  [this, &waitCursor]
                  {
                      SendCommandToWindow(*this, ID_SHOW_MENU_GENERATION);
                      waitCursor.emplace();
                      m_mealPanel.GetControls().pMealList->setFocus();
                  });
    m_history.EditDay(
        IDS_STEP_PREPARE_MENU, [&menu](CDayEditor& editor) { return editor.ReplaceDay(menu); },
        menuEditor.GetCurrentMeal());
    // It ends in the meal the generator chose last, its entries listed and none selected.
    m_mealPanel.SelectMeal(menuEditor.GetCurrentMeal());
    waitCursor.reset();
    m_pane.DrawFoodPyramid();
    SendCommandToWindow(*this, ID_SHOW_MENU_READY);
}
