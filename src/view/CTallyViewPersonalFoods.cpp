/*
 * Runs the dialogs that add a personal food and afterwards shows the personal foods with the new
 * one selected. The dialogs differ in how they are built, and RunPersonalFoodDialog does the rest
 * for each.
 */
#include "view/CTallyView.h"

#include "document/CTallyDoc.h"
#include "gui/AppText.h"
#include "gui/MessageBox.h"
#include "strings/StringTable.h"
#include "view/CFoodListBox.h"
#include "view/CNewPersonalFoodDlg.h"
#include "view/CRecipeFoodDlg.h"
#include "view/CUsdaFoodDlg.h"

#include <QComboBox>
#include <QPushButton>

#include <algorithm>

namespace
{
constexpr int IDS_MEAL_EMPTY = 20058;
} // namespace

void CTallyView::ShowNewPersonalFoodDialog()
{
    CNewPersonalFoodDlg dialog(this);
    RunPersonalFoodDialog(dialog);
}

void CTallyView::ShowUsdaFoodDialog()
{
    CUsdaFoodDlg dialog(this);
    RunPersonalFoodDialog(dialog);
}

void CTallyView::SaveMealAsPersonalFood()
{
    const CMeal& meal = m_pDay->GetMeal(m_editor.GetCurrentMeal());
    // A recipe needs at least one entry, so the dialog is not opened for an empty meal.
    if (meal.Count() == 0)
    {
        MessageBox::ShowMessage(this, LoadQString(IDS_MEAL_EMPTY));
        return;
    }
    CRecipeFoodDlg dialog(this, meal, m_pMealList->currentText());
    RunPersonalFoodDialog(dialog);
}

void CTallyView::RunPersonalFoodDialog(CPersonalFoodDlg& dialog)
{
    // Acceptance alone is not enough, since the added food is dereferenced below.
    if (dialog.exec() != QDialog::Accepted || !dialog.GetAddedFood())
        return;
    // The personal food list, with the new food selected for "I Eat".
    ShowPersonalFoods();
    const std::vector<FoodListLine>& lines = m_pFoodList->GetLines();
    // Searched only after ShowPersonalFoods, as the new food's index is its place in the refilled
    // list.
    const auto added = std::ranges::find(lines, *dialog.GetAddedFood(), &FoodListLine::id);
    if (added != lines.end())
        m_pFoodList->SelectIndex(static_cast<int>(added - lines.begin()));
    m_pEatButton->setFocus();
}
