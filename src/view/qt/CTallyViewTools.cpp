#include "view/qt/CTallyView.h"

#include "calculators/IntakeState.h"
#include "document/CTallyDoc.h"
#include "gui/CommandIds.h"
#include "gui/qt/CWaitCursor.h"
#include "gui/qt/ICommandSink.h"
#include "menugen/CDayMealEditor.h"
#include "menugen/CMenuGenerator.h"
#include "planner/qt/CBalancedDayDlg.h"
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

void CTallyView::PlanBalancedDay()
{
    CBalancedDayDlg dialog(
        *m_pDay, g_recommendedIntake[NUTRIENT_ENERGY],
        [this](const CTallyDoc& planned)
        {
            const int nMeal = m_editor.GetCurrentMeal();
            m_history.EditDay(
                IDS_STEP_PLAN_BALANCED_DAY,
                [&planned](CDayEditor& editor) { return editor.ReplaceDay(planned); }, nMeal);
            m_mealPanel.SelectMeal(nMeal);
            m_pane.DrawFoodPyramid();
        },
        this);
    dialog.exec();
}
