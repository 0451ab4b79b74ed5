/*
 * Changes the entries of the current meal and keeps the editor's totals, the entry list, the
 * amount field, the analysis pane and the undo history in step with them. An edit goes through
 * m_editor first; the list line, the display and the totals then follow from its new state, and
 * m_history gets the entry as it was and as it is. A line's index in m_pMealEntryList is also the
 * entry's index in the meal, so the two must change together.
 */
#include "strings/StringIds.h"
#include "view/qt/CTallyView.h"

#include "calculators/CaloricEquivalence.h"
#include "fooddb/FoodTable.h"
#include "fooddb/NutrientMath.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "gui/CommandIds.h"
#include "gui/qt/ICommandSink.h"
#include "gui/qt/MessageBox.h"
#include "strings/StringTable.h"
#include "view/AmountInput.h"
#include "view/QuickAmounts.h"
#include "view/qt/CFoodListBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

namespace
{
FoodListLine GetEntryLine(const CFood& entry)
{
    return {entry.GetId(), entry.GetAmount()};
}
} // namespace

void CTallyView::ShowMealEntries()
{
    const int nMeal = m_pMealList->currentIndex();
    // The index is -1 while the selector has no current item, and there is then no meal to show.
    if (nMeal < 0)
        return;
    m_editor.SetCurrentMeal(nMeal);
    // The food column and the amount field still describe an entry of the meal shown before.
    ClearEntryDisplay();
    const CMeal& meal = m_pDay->GetMeal(nMeal);
    std::vector<FoodListLine> lines;
    lines.reserve(static_cast<std::size_t>(meal.Count()));
    for (int i = 0; i < meal.Count(); ++i)
        lines.push_back(GetEntryLine(meal.At(i)));
    m_pMealEntryList->SetLines(std::move(lines));
    // The day's totals do not depend on which meal is shown, so only the meal column is redrawn.
    DrawAnalysisColumn(VALUE_MEAL, m_editor.GetCurrentMealNutrients());
}

void CTallyView::AddSelectedFoodToMeal()
{
    const int nSelected = m_pFoodList->GetSelectedIndex();
    if (nSelected < 0)
        return;
    const FoodId id = m_pFoodList->GetLine(nSelected).id;
    // On a refusal nothing is added. The user is told only once, so choosing the same line again
    // adds it.
    if (!CheckAddedFoodInPlace(id))
        return;
    // An amount of 0 stands for one serving; AddEntry takes its weight from the computed
    // nutrients.
    AddEntry(id, 0, true);
    // Ready for the next search.
    if (IsInSearchMode())
        FocusSearchField();
}

void CTallyView::AddFoodToMeal(FoodId id, std::uint16_t nGrams)
{
    // The entry takes the id its food text begins with, as a list line's would.
    AddEntry(GetFoodIdFromText(GetFoodText(id)), nGrams, false);
}

void CTallyView::AddEntry(FoodId id, std::uint16_t nAmount, bool bFromList)
{
    const int nMeal = m_editor.GetCurrentMeal();
    m_editor.AddFood(id, nAmount);
    const CMeal& meal = m_pDay->GetMeal(nMeal);
    // The editor puts a new entry last, so the third entry of a meal gets index 2.
    const int nAdded = meal.Count() - 1;
    const CFood added = meal.At(nAdded);
    // Updates are held back so that the new line and its selection appear in one repaint.
    m_pMealEntryList->setUpdatesEnabled(false);
    InsertEntryLines(nAdded, {&added, 1});
    m_pMealEntryList->SelectIndex(nAdded);
    m_pMealEntryList->setUpdatesEnabled(true);
    if (bFromList)
    {
        const NutrientVector& entry = m_editor.GetEntryNutrients();
        ShowEntryAmount(static_cast<std::uint16_t>(entry[NUTRIENT_WEIGHT]));
        DrawAnalysisColumn(VALUE_FOOD, entry);
        DrawServingsText(LoadString(IDS_ONE_UNIT));
    }
    DrawChangedTotals();
    m_history.RecordMealEdit(IDS_STEP_ADD_FOOD, nMeal, nAdded, {}, {added});
}

void CTallyView::SelectMealEntry()
{
    const int nEntry = m_pMealEntryList->GetSelectedIndex();
    if (nEntry < 0)
        return;
    // The editor must turn to this entry first, because GetEntryNutrients takes no index and
    // answers for the entry it last worked on.
    m_editor.SelectEntry(nEntry);
    ShowEntryAmount(m_pDay->GetMeal(m_editor.GetCurrentMeal()).At(nEntry).GetAmount());
    DrawAnalysisColumn(VALUE_FOOD, m_editor.GetEntryNutrients());
    DrawServingsText(GetSelectedServingsText());
    g_nSelectedEntryEnergy = m_editor.GetEntryNutrients()[NUTRIENT_ENERGY];
    SendCommandToWindow(*this, ID_SHOW_CALORIC_EQUIVALENCE);
}

void CTallyView::DeleteMealEntry()
{
    const int nEntry = m_pMealEntryList->GetSelectedIndex();
    if (nEntry < 0)
        return;
    const int nMeal = m_editor.GetCurrentMeal();
    // Copied before the delete: afterwards this index belongs to the next entry or to none, and
    // the history still needs the removed food.
    const CFood removed = m_pDay->GetMeal(nMeal).At(nEntry);
    m_editor.DeleteEntry(nEntry);
    // No line is selected afterwards.
    m_pMealEntryList->RemoveLines(nEntry, 1);
    ClearEntryDisplay();
    DrawChangedTotals();
    m_pDeleteButton->setFocus();
    m_history.RecordMealEdit(IDS_STEP_DELETE_FOOD, nMeal, nEntry, {removed}, {});
}

void CTallyView::ApplyAmount()
{
    const int nEntry = m_pMealEntryList->GetSelectedIndex();
    if (nEntry < 0)
        return;
    const std::string typed = m_pAmountField->text().toStdString();
    // A refused amount leaves the entry unchanged and the typed text in the field, selected for
    // retyping.
    if (!StoreAmountIfItFits(nEntry, ParseAmountInput(typed, GetEntryServingWeight(nEntry))))
        m_pAmountField->selectAll();
}

std::int32_t CTallyView::GetEntryServingWeight(int nEntry) const
{
    const CFood& entry = m_pDay->GetMeal(m_editor.GetCurrentMeal()).At(nEntry);
    // With amount 0 the nutrients are those of one serving, so the result does not depend on the
    // amount the entry holds.
    return ComputeEntryNutrients(entry.GetId(), 0)[NUTRIENT_WEIGHT];
}

bool CTallyView::StoreAmountIfItFits(int nEntry, std::int32_t nGrams)
{
    // Compared while still 32 bits wide, as the cast below would wrap a large amount: 65546 would
    // be stored as 10.
    if (nGrams > MAX_ENTRY_AMOUNT)
    {
        MessageBox::ShowMessage(
            this, QString::fromStdString(FormatString(
                      IDS_AMOUNT_TOO_LARGE, {std::to_string(nGrams), std::to_string(MAX_ENTRY_AMOUNT)})));
        return false;
    }
    StoreEntryAmount(nEntry, static_cast<std::uint16_t>(nGrams));
    return true;
}

// The entry must be the selected one, because GetSelectedServingsText goes by the list's selection
// and not by nEntry.
void CTallyView::StoreEntryAmount(int nEntry, std::uint16_t nAmount)
{
    const int nMeal = m_editor.GetCurrentMeal();
    // A copy, since a reference would already show the new amount when the history gets it.
    const CFood before = m_pDay->GetMeal(nMeal).At(nEntry);
    m_editor.ChangeAmount(nEntry, nAmount);
    m_pMealEntryList->SetLineGrams(nEntry, nAmount);
    ShowEntryAmount(nAmount);
    DrawAnalysisColumn(VALUE_FOOD, m_editor.GetEntryNutrients());
    DrawServingsText(GetSelectedServingsText());
    DrawChangedTotals();
    m_history.RecordMealEdit(IDS_STEP_NEW_AMOUNT, nMeal, nEntry, {before},
                             {m_pDay->GetMeal(nMeal).At(nEntry)});
}

void CTallyView::FollowPersonalFoodChanges()
{
    const std::uint64_t nGeneration = GetPersonalFoodDatabase().GetGeneration();
    if (nGeneration == m_nPersonalFoodGeneration)
        return;
    m_nPersonalFoodGeneration = nGeneration;
    // The running totals hold the values the foods had when they were added; from now on entries
    // would be taken out with their new ones.
    m_editor.RecomputeTotals();
    const int nEntry = m_pMealEntryList->GetSelectedIndex();
    // Selected again so that the editor's entry nutrients use the foods' new values too.
    if (nEntry >= 0)
        m_editor.SelectEntry(nEntry);
    if (nEntry >= 0 && m_foodColumnNutrients)
    {
        // Set directly and not through DrawAnalysisColumn, which would reset m_shownPyramid, so
        // that a pyramid on show is drawn again below.
        m_foodColumnNutrients = m_editor.GetEntryNutrients();
        m_foodServingsText = GetSelectedServingsText();
    }
    DrawWholePane();
    if (m_shownPyramid)
        DrawFoodPyramid();
    m_pMealEntryList->ShowChangedPersonalFoods();
    m_pFoodList->ShowChangedPersonalFoods();
}

void CTallyView::ShowEntryAmount(std::uint16_t nGrams)
{
    m_pAmountField->setText(QString::fromStdString(FormatAmountText(nGrams)));
}

// Drops text that was typed but not applied: the field goes back to the selected entry's stored
// amount, or to empty without a selection.
void CTallyView::RestoreEntryAmount()
{
    const int nEntry = m_pMealEntryList->GetSelectedIndex();
    if (nEntry < 0)
        m_pAmountField->clear();
    else
        ShowEntryAmount(m_pDay->GetMeal(m_editor.GetCurrentMeal()).At(nEntry).GetAmount());
}

void CTallyView::ClearEntryDisplay()
{
    ClearFoodColumn();
    m_pAmountField->clear();
}

void CTallyView::DrawChangedTotals()
{
    DrawAnalysisColumn(VALUE_MEAL, m_editor.GetCurrentMealNutrients());
    DrawAnalysisColumn(VALUE_DAY, m_editor.GetDayNutrients());
    DrawRdaColumn();
}

std::string CTallyView::GetSelectedServingsText() const
{
    // Callers make sure that a line is selected, as the index goes to At unchecked.
    const CFood& entry = m_pDay->GetMeal(m_editor.GetCurrentMeal()).At(m_pMealEntryList->GetSelectedIndex());
    return FormatServingCount(ComputeServingCount(entry.GetId(), entry.GetAmount())) + LoadString(IDS_UNITS);
}

void CTallyView::SelectMeal(int nMeal)
{
    {
        // Keeps the selector's change signal from starting a refresh of its own. The explicit call
        // below also covers a meal that was already current, for which no signal would come.
        const QSignalBlocker blocker(m_pMealList);
        m_pMealList->setCurrentIndex(nMeal);
    }
    ShowMealEntries();
}

void CTallyView::ClearDay()
{
    // Everything up to EndDayEdit is recorded as one step, so a single undo brings back all the
    // meals.
    m_history.BeginDayEdit();
    m_editor.ClearDay();
    m_pMealEntryList->SetLines({});
    ClearEntryDisplay();
    DrawChangedTotals();
    m_history.EndDayEdit(IDS_STEP_CLEAR_DAY);
}

std::int32_t CTallyView::GetDayEnergy() const
{
    return m_editor.GetDayNutrients()[NUTRIENT_ENERGY];
}

std::int32_t CTallyView::GetCurrentMealEnergy() const
{
    return m_editor.GetCurrentMealNutrients()[NUTRIENT_ENERGY];
}
