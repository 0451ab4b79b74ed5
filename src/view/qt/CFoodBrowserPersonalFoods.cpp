/*
 * Runs the dialogs that make personal foods and remembers the food added last. The three entry
 * points differ only in the dialog they build; RunPersonalFoodDialog then lists and selects the
 * result. CheckAddedFoodInPlace later compares the remembered food with what its line holds,
 * before it is eaten.
 */
#include "view/qt/CFoodBrowser.h"

#include "document/CMeal.h"
#include "gui/qt/AppText.h"
#include "gui/qt/MessageBox.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"
#include "view/qt/CFoodListBox.h"
#include "view/qt/CNewPersonalFoodDlg.h"
#include "view/qt/CRecipeFoodDlg.h"
#include "view/qt/CUsdaFoodDlg.h"

#include <QPushButton>

#include <algorithm>

void CFoodBrowser::ShowNewPersonalFoodDialog()
{
    CNewPersonalFoodDlg dialog(&m_window);
    RunPersonalFoodDialog(dialog);
}

void CFoodBrowser::ShowUsdaFoodDialog(std::optional<int> nNdb)
{
    CUsdaFoodDlg dialog(&m_window);
    if (nNdb)
        dialog.SelectFood(*nNdb);
    RunPersonalFoodDialog(dialog);
}

void CFoodBrowser::SaveMealAsPersonalFood(const CMeal& meal, const QString& mealName)
{
    if (meal.Count() == 0)
    {
        MessageBox::ShowMessage(&m_window, LoadQString(IDS_MEAL_EMPTY));
        return;
    }
    CRecipeFoodDlg dialog(&m_window, meal, mealName);
    RunPersonalFoodDialog(dialog);
}

void CFoodBrowser::RunPersonalFoodDialog(CPersonalFoodDlg& dialog)
{
    // An accepted dialog may still report no added food; the list and the remembered food then
    // stay as they were.
    if (dialog.exec() != QDialog::Accepted || !dialog.GetAddedFood())
        return;
    m_addedPersonalFood = dialog.GetAddedFood();
    // The personal food list, with the new food selected for "I Eat".
    ShowPersonalFoods();
    const std::vector<FoodListLine>& lines = m_controls.pFoodList->GetLines();
    // The row is looked up by id instead of being computed. If the id is not listed, the selection
    // stays as it is.
    const auto added = std::ranges::find(lines, m_addedPersonalFood->id, &FoodListLine::id);
    if (added != lines.end())
        m_controls.pFoodList->SelectIndex(static_cast<int>(added - lines.begin()));
    m_controls.pEatButton->setFocus();
}

bool CFoodBrowser::CheckAddedFoodInPlace(FoodId id)
{
    // Foods other than the last one added pass unchecked, and so does that one while its line
    // still holds it.
    if (!m_addedPersonalFood || m_addedPersonalFood->id != id || IsStillInPlace(*m_addedPersonalFood))
        return true;
    // Copied first, since the reset destroys the food that holds the name. After the reset a
    // second attempt with the same id passes.
    const std::string name = m_addedPersonalFood->food.name;
    // Told once: the list shows what the line holds now, and the user may choose it knowingly.
    m_addedPersonalFood.reset();
    MessageBox::ShowMessage(&m_window, QString::fromStdString(FormatString(IDS_ADDED_FOOD_REPLACED, {name})));
    return false;
}
