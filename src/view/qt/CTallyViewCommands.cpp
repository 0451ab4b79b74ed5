/*
 * Maps command numbers to the work of the meal panel, the food browser, the edit history and the
 * view itself. Commands of the menus are looked up in one table, which gives both the action for
 * HandleCommand() and the condition for IsCommandEnabled(), so a new command needs just a row
 * there. Quick amounts have no row and are recognised before the lookup. Commands of the view's
 * popups take a separate path through HandlePopupCommand(), which does not consult the table.
 */
#include "view/qt/CTallyView.h"

#include "calculators/qt/CalculatorCommands.h"
#include "document/CTallyDoc.h"
#include "gui/CommandIds.h"
#include "menugen/qt/CCalorieLevelDlg.h"
#include "view/MealClipboard.h"
#include "view/QuickAmounts.h"
#include "view/ViewState.h"

#include <algorithm>

// Returns a pointer into a table that lasts as long as the program, or null for a command the view
// does not carry out. The rows are shared by all views, so the actions and conditions capture
// nothing and get their view as an argument.
const CTallyView::ViewCommand* CTallyView::FindViewCommand(int nCommand)
{
    // The day is judged by its total weight but the meal below by its number of entries, so an
    // entry that adds no weight makes a meal count as filled but not the day.
    const auto hasDayFood = [](const CTallyView& view)
    { return view.m_editor.GetDayNutrients()[NUTRIENT_WEIGHT] != 0; };
    const auto hasMealFood = [](const CTallyView& view)
    { return view.m_pDay->GetMeal(view.m_editor.GetCurrentMeal()).Count() > 0; };

    // Built on the first call only. The two conditions above are stored as plain function
    // pointers, which stay valid after the local lambdas are gone.
    static const ViewCommand commands[] = {
        // The meal clipboard and the history of meal edits.
        {ID_EDIT_COPY_MEAL, [](CTallyView& view) { view.m_mealPanel.CopyMeal(); }, hasMealFood},
        {ID_EDIT_CUT_MEAL, [](CTallyView& view) { view.m_mealPanel.CutMeal(); }, hasMealFood},
        {ID_EDIT_CLEAR_MEAL, [](CTallyView& view) { view.m_mealPanel.ClearMeal(); }, hasMealFood},
        {ID_EDIT_PASTE_MEAL, [](CTallyView& view) { view.m_mealPanel.PasteMeal(); },
         [](const CTallyView&) { return g_mealClipboard.Count() > 0; }},
        {ID_EDIT_DUPLICATE_ENTRY, [](CTallyView& view) { view.m_mealPanel.DuplicateMealEntry(); },
         [](const CTallyView& view) { return view.m_mealPanel.CanDuplicateEntry(); }},
        {ID_EDIT_UNDO, [](CTallyView& view) { view.m_history.Undo(); },
         [](const CTallyView& view) { return view.m_history.CanUndo(); }},
        {ID_EDIT_REDO, [](CTallyView& view) { view.m_history.Redo(); },
         [](const CTallyView& view) { return view.m_history.CanRedo(); }},
        // Moving the focus between the areas of the view.
        {ID_NEXT_PANE, [](CTallyView& view) { view.FocusNextArea(true); }},
        {ID_PREV_PANE, [](CTallyView& view) { view.FocusNextArea(false); }},
        // Browsing, searching and ranking the foods.
        {ID_SEARCH_FOOD, [](CTallyView& view) { view.m_foodBrowser.ShowSearchMode(); }},
        {ID_GO_TO_SEARCH_FIELD, [](CTallyView& view) { view.m_foodBrowser.GoToSearchField(); }},
        {ID_SHOW_FOOD_GROUPS, [](CTallyView& view) { view.m_foodBrowser.ShowFoodGroups(); }},
        {ID_PERSONAL_FOODS, [](CTallyView& view) { view.m_foodBrowser.ShowPersonalFoods(); }},
        {ID_REVERSE_GROUPS,
         [](CTallyView& view) { view.m_foodBrowser.SetNormalGroupOrder(!g_bNormalGroupOrder); }},
        {ID_FIND_LOWEST, [](CTallyView& view) { view.m_mealPanel.ShowFindMenu(false); }, hasDayFood},
        {ID_FIND_HIGHEST, [](CTallyView& view) { view.m_mealPanel.ShowFindMenu(true); }, hasDayFood},
        // Making personal foods.
        {ID_NEW_PERSONAL_FOOD, [](CTallyView& view) { view.m_foodBrowser.ShowNewPersonalFoodDialog(); }},
        {ID_ADD_USDA_FOOD, [](CTallyView& view) { view.m_foodBrowser.ShowUsdaFoodDialog(); }},
        {ID_SAVE_MEAL_AS_FOOD, [](CTallyView& view) { view.SaveMealAsPersonalFood(); }},
        // Calculators and options, whose changes the % RDA column follows.
        {ID_SCREEN_COLOR, [](CTallyView& view) { view.ChooseScreenColor(); }},
        {ID_DESIRABLE_WEIGHT, [](CTallyView& view) { ShowDesirableWeightDialog(&view); }},
        {ID_CALORIC_NEED, [](CTallyView& view) { view.ShowCalculatorDialog(ShowCaloricNeedDialog); }},
        {ID_INTAKE_PREFERENCE,
         [](CTallyView& view) { view.ShowCalculatorDialog(ShowIntakePreferenceDialog); }},
        {ID_FAT_WARNING, [](CTallyView& view) { ShowFatWarningDialog(&view); }},
        // The pyramid, the menu generator and the planner.
        {ID_FOOD_PYRAMID, [](CTallyView& view) { view.ShowFoodPyramid(); }, hasDayFood},
        {ID_PREPARE_MENU, [](CTallyView& view) { view.PrepareMenu(); }},
        {ID_PLAN_BALANCED_DAY, [](CTallyView& view) { view.PlanBalancedDay(); }},
        {ID_MENU_OPTIONS, [](CTallyView& view) { EditCalorieLevel(&view); }},
    };
    // The search compares the command number of each row and stops at the first match, so a second
    // row with the same number would never be reached.
    const auto found = std::ranges::find(commands, nCommand, &ViewCommand::nCommand);
    return found == std::end(commands) ? nullptr : found;
}

bool CTallyView::HandleCommand(int nCommand)
{
    if (IsQuickAmountCommand(nCommand))
    {
        m_mealPanel.ApplyQuickAmount(nCommand);
        return true;
    }
    const ViewCommand* pCommand = FindViewCommand(nCommand);
    // False tells the caller that the command is not one of the view's.
    if (pCommand == nullptr)
        return false;
    // The row's condition is not asked here; a caller that wants it respected asks
    // IsCommandEnabled() first.
    pCommand->run(*this);
    return true;
}

bool CTallyView::IsCommandEnabled(int nCommand) const
{
    if (IsQuickAmountCommand(nCommand))
        return true;
    const ViewCommand* pCommand = FindViewCommand(nCommand);
    // The order of the tests matters: an unknown command is disabled before its row is read, and a
    // row without a condition, such as ID_NEXT_PANE, is enabled before the null pointer could be
    // called.
    return pCommand != nullptr && (pCommand->isEnabled == nullptr || pCommand->isEnabled(*this));
}

std::string CTallyView::GetCommandText(int nCommand) const
{
    // Only undo and redo have a text that changes with the history; an empty string means the view
    // has none for the command.
    switch (nCommand)
    {
    case ID_EDIT_UNDO:
        return m_history.GetUndoMenuText();
    case ID_EDIT_REDO:
        return m_history.GetRedoMenuText();
    default:
        return {};
    }
}

bool CTallyView::HandlePopupCommand(int nCommand)
{
    // Each test runs only if the ones before it failed. The sort and find tests ask whether a
    // nutrient was returned, not whether it is nonzero, so the nutrient with index 0 is handled
    // like the others.
    if (IsQuickAmountCommand(nCommand))
        m_mealPanel.ApplyQuickAmount(nCommand);
    else if (const std::optional<int> nSortNutrient = GetSortNutrient(nCommand))
        m_foodBrowser.SortFoodList(*nSortNutrient);
    else if (const std::optional<int> nFindNutrient = GetFindNutrient(nCommand))
        m_mealPanel.FindExtremeFood(*nFindNutrient);
    else
        return false;
    return true;
}
