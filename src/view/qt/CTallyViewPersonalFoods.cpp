/*
 * Runs the dialogs that add a personal food and leaves the new food selected in the food list,
 * ready to be eaten. The ways in differ in their dialog and share RunPersonalFoodDialog, which
 * remembers the added food. CheckAddedFoodInPlace uses that record when AddSelectedFoodToMeal is
 * about to add a food.
 */
#include "strings/StringIds.h"
#include "view/qt/CTallyView.h"

#include "document/CTallyDoc.h"
#include "gui/qt/AppText.h"
#include "gui/qt/MessageBox.h"
#include "strings/StringTable.h"
#include "view/qt/CFoodListBox.h"
#include "view/qt/CNewPersonalFoodDlg.h"
#include "view/qt/CRecipeFoodDlg.h"
#include "view/qt/CUsdaFoodDlg.h"

#include <QComboBox>
#include <QPushButton>

#include <algorithm>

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
    if (dialog.exec() != QDialog::Accepted || !dialog.GetAddedFood())
        return;
    // Replaces the food remembered before, so only the latest addition is checked.
    m_addedPersonalFood = dialog.GetAddedFood();
    // The personal food list, with the new food selected for "I Eat".
    ShowPersonalFoods();
    const std::vector<FoodListLine>& lines = m_pFoodList->GetLines();
    const auto added = std::ranges::find(lines, m_addedPersonalFood->id, &FoodListLine::id);
    // If the list does not hold the food, the selection is left alone and the button still gets
    // the focus.
    if (added != lines.end())
        m_pFoodList->SelectIndex(static_cast<int>(added - lines.begin()));
    m_pEatButton->setFocus();
}

bool CTallyView::CheckAddedFoodInPlace(FoodId id)
{
    // Only the remembered food can be refused; any other id passes without a check.
    if (!m_addedPersonalFood || m_addedPersonalFood->id != id || IsStillInPlace(*m_addedPersonalFood))
        return true;
    // Copied because the reset below destroys the record that holds the name.
    const std::string name = m_addedPersonalFood->food.name;
    // Told once: the list shows what the line holds now, and the user may choose it knowingly.
    m_addedPersonalFood.reset();
    MessageBox::ShowMessage(this, QString::fromStdString(FormatString(IDS_ADDED_FOOD_REPLACED, {name})));
    return false;
}
