/*
 * Copies, cuts and pastes whole meals and empties a meal or the day. A copy goes to the meal
 * clipboard, from which pasting reads, and leaves the day as it is. Cutting, pasting and clearing
 * run as named steps of m_history, whose functions change the day through the CDayEditor they are
 * given. Those edits end by clearing the entry display, so the fields don't go on showing an entry
 * that may be gone.
 */
#include "view/qt/CMealPanel.h"

#include "document/CDayEditor.h"
#include "gui/qt/AppText.h"
#include "gui/qt/MessageBox.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"
#include "view/MealClipboard.h"
#include "view/qt/CFoodListBox.h"
#include "view/qt/undo/CDayEditHistory.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QWidget>

void CMealPanel::CopyMeal()
{
    CopyCurrentMeal();
}

void CMealPanel::CutMeal()
{
    // The meal is removed only once it has been copied. An empty meal gets its message and adds no
    // step to the history.
    if (CopyCurrentMeal())
        RemoveCurrentMeal(IDS_STEP_CUT_MEAL);
}

bool CMealPanel::CopyCurrentMeal()
{
    const CMeal& meal = m_editor.GetDay().GetMeal(m_editor.GetCurrentMeal());
    if (meal.Count() == 0)
    {
        MessageBox::ShowMessage(&m_window, LoadQString(IDS_MEAL_EMPTY));
        return false;
    }
    CopyMealToClipboard(meal);
    // Other programs get the meal as text; pasting into a day takes the meal clipboard's entries.
    QGuiApplication::clipboard()->setText(QString::fromStdString(FormatMealAsText(meal)));
    return true;
}

void CMealPanel::PasteMeal()
{
    const int nMeal = m_editor.GetCurrentMeal();
    const int nCount = m_editor.GetDay().GetMeal(nMeal).Count();
    // Pasting is all or nothing: with n entries in the meal, the block must fit into the
    // MAX_MEAL_ENTRIES - n places left, and one entry too many refuses the whole of it.
    if (g_mealClipboard.Count() == 0)
        MessageBox::ShowMessage(&m_window, LoadQString(IDS_CLIPBOARD_EMPTY));
    else if (g_mealClipboard.Count() > MAX_MEAL_ENTRIES - nCount)
        MessageBox::ShowMessage(&m_window, QString::fromStdString(FormatString(
                                               IDS_MEAL_FULL, {std::to_string(MAX_MEAL_ENTRIES),
                                                               std::to_string(g_mealClipboard.Count())})));
    else
    {
        // One block just after the selected line, or at the top when none is selected.
        const int nPosition = m_controls.pMealEntryList->GetSelectedIndex() + 1;
        m_history.EditMeal(
            IDS_STEP_PASTE_MEAL, [nMeal, nPosition](CDayEditor& editor)
            { return editor.InsertEntries(nMeal, nPosition, CopyMealEntries(g_mealClipboard)); });
        m_controls.pMealEntryList->SelectIndex(-1);
        ClearEntryDisplay();
    }
    // Back to "I Eat", which holds the window's focus.
    m_window.setFocus();
}

void CMealPanel::ClearMeal()
{
    // The empty meal is reported here and not in ClearCurrentMeal, which removes without any
    // message.
    if (m_controls.pMealEntryList->count() == 0)
        MessageBox::ShowMessage(&m_window, LoadQString(IDS_MEAL_EMPTY));
    else
        ClearCurrentMeal();
}

void CMealPanel::ClearCurrentMeal()
{
    RemoveCurrentMeal(IDS_STEP_CLEAR_MEAL);
}

void CMealPanel::RemoveCurrentMeal(int nStepName)
{
    const int nMeal = m_editor.GetCurrentMeal();
    m_history.EditMeal(nStepName, [nMeal](CDayEditor& editor) { return editor.ClearMeal(nMeal); });
    ClearEntryDisplay();
}

void CMealPanel::ClearDay()
{
    m_history.EditDay(
        IDS_STEP_CLEAR_DAY, [](CDayEditor& editor) { return editor.ClearDay(); }, m_editor.GetCurrentMeal());
    ClearEntryDisplay();
}
