/*
 * Passes undo and redo on to the history, and swaps a run of entries in a meal for others, keeping
 * the editor and the entry list in step.
 */
#include "view/qt/CTallyView.h"

#include "view/qt/CFoodListBox.h"

void CTallyView::UndoEdit()
{
    m_history.Undo();
}

void CTallyView::RedoEdit()
{
    m_history.Redo();
}

void CTallyView::ReplaceEntries(int nMeal, int nPosition, int nRemoved, std::span<const CFood> entries)
{
    // The list's line calls take no meal, so it must show nMeal first.
    if (nMeal != m_editor.GetCurrentMeal())
        SelectMeal(nMeal);
    m_editor.RemoveEntries(nMeal, nPosition, nRemoved);
    m_pMealEntryList->RemoveLines(nPosition, nRemoved);
    m_editor.InsertEntries(nMeal, nPosition, entries);
    InsertEntryLines(nPosition, entries);
    // The entry put back or in is selected and shown, as the user's choice of it would be.
    if (entries.empty())
    {
        m_pMealEntryList->SelectIndex(-1);
        ClearEntryDisplay();
    }
    else
    {
        m_pMealEntryList->SelectIndex(nPosition);
        SelectMealEntry();
    }
    DrawChangedTotals();
}

void CTallyView::InsertEntryLines(int nPosition, std::span<const CFood> entries)
{
    std::vector<FoodListLine> lines;
    lines.reserve(entries.size());
    for (const CFood& entry : entries)
        lines.push_back({entry.GetId(), entry.GetAmount()});
    m_pMealEntryList->InsertLines(nPosition, lines);
}
