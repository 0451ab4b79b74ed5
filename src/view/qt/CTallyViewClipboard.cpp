#include "strings/StringIds.h"
#include "view/qt/CTallyView.h"

#include "document/CTallyDoc.h"
#include "gui/qt/AppText.h"
#include "gui/qt/MessageBox.h"
#include "strings/StringTable.h"
#include "view/MealClipboard.h"
#include "view/qt/CFoodListBox.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPushButton>

namespace
{
// A meal counts its entries in a signed 16-bit number, as its day file does.
constexpr int MAX_MEAL_ENTRIES = 32767;
} // namespace

void CTallyView::CopyMeal()
{
    CopyCurrentMeal();
}

void CTallyView::CutMeal()
{
    if (CopyCurrentMeal())
        RemoveCurrentMeal(IDS_STEP_CUT_MEAL);
}

bool CTallyView::CopyCurrentMeal()
{
    const CMeal& meal = m_pDay->GetMeal(m_editor.GetCurrentMeal());
    if (meal.Count() == 0)
    {
        MessageBox::ShowMessage(this, LoadQString(IDS_MEAL_EMPTY));
        return false;
    }
    CopyMealToClipboard(meal);
    // Other programs get the meal as text; pasting into a day takes the meal clipboard's entries.
    QGuiApplication::clipboard()->setText(QString::fromStdString(FormatMealAsText(meal)));
    return true;
}

void CTallyView::PasteMeal()
{
    const int nMeal = m_editor.GetCurrentMeal();
    const int nCount = m_pDay->GetMeal(nMeal).Count();
    if (g_mealClipboard.Count() == 0)
        MessageBox::ShowMessage(this, LoadQString(IDS_CLIPBOARD_EMPTY));
    else if (g_mealClipboard.Count() > MAX_MEAL_ENTRIES - nCount)
        MessageBox::ShowMessage(this, QString::fromStdString(FormatString(
                                          IDS_MEAL_FULL, {std::to_string(MAX_MEAL_ENTRIES),
                                                          std::to_string(g_mealClipboard.Count())})));
    else
    {
        // One block just after the selected line, or at the top when none is selected.
        const int nPosition = m_pMealEntryList->GetSelectedIndex() + 1;
        std::vector<CFood> entries = CopyMealEntries(g_mealClipboard);
        m_editor.InsertEntries(nMeal, nPosition, entries);
        InsertEntryLines(nPosition, entries);
        m_pMealEntryList->SelectIndex(-1);
        ClearEntryDisplay();
        DrawChangedTotals();
        m_history.RecordMealEdit(IDS_STEP_PASTE_MEAL, nMeal, nPosition, {}, std::move(entries));
    }
    m_pEatButton->setFocus();
}

void CTallyView::ClearMeal()
{
    if (m_pMealEntryList->count() == 0)
        MessageBox::ShowMessage(this, LoadQString(IDS_MEAL_EMPTY));
    else
        ClearCurrentMeal();
}

void CTallyView::ClearCurrentMeal()
{
    RemoveCurrentMeal(IDS_STEP_CLEAR_MEAL);
}

void CTallyView::RemoveCurrentMeal(int nStepName)
{
    // Each entry's nutrients come out of the day's total, which so stays exact even where the
    // meal's own total has passed the 32-bit range.
    const int nMeal = m_editor.GetCurrentMeal();
    std::vector<CFood> removed = m_editor.RemoveEntries(nMeal, 0, m_pDay->GetMeal(nMeal).Count());
    m_pMealEntryList->SetLines({});
    ClearEntryDisplay();
    DrawChangedTotals();
    m_history.RecordMealEdit(nStepName, nMeal, 0, std::move(removed), {});
}
