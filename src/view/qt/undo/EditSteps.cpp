/*
 * Replays a recorded edit as a group of block replacements under one step. CEditStep leaves the
 * work to its child commands through the base class and then picks the meal to show.
 */
#include "view/qt/undo/EditSteps.h"

#include "view/undo/IDayEntryEditor.h"

#include <utility>

CEntryBlockCommand::CEntryBlockCommand(IDayEntryEditor& editor, int nMeal, int nPosition,
                                       std::vector<CFood> removed, std::vector<CFood> inserted,
                                       QUndoCommand* pParent)
    : QUndoCommand(pParent), m_editor(editor), m_nMeal(nMeal), m_nPosition(nPosition),
      m_removed(std::move(removed)), m_inserted(std::move(inserted))
{
}

void CEntryBlockCommand::undo()
{
    // The entries to take out are the ones redo put in: with 1 removed and 3 inserted, undo
    // replaces 3 entries by 1.
    m_editor.ReplaceEntries(m_nMeal, m_nPosition, static_cast<int>(m_inserted.size()), m_removed);
}

void CEntryBlockCommand::redo()
{
    m_editor.ReplaceEntries(m_nMeal, m_nPosition, static_cast<int>(m_removed.size()), m_inserted);
}

CEditStep::CEditStep(IDayEntryEditor& editor, const QString& text, std::optional<ShownMeals> shownMeals)
    : QUndoCommand(text), m_editor(editor), m_shownMeals(shownMeals)
{
}

void CEditStep::undo()
{
    // The base class undoes the children last to first, so each finds the positions it recorded.
    QUndoCommand::undo();
    m_bDone = false;
    // Comes after the children, as each block they replace makes its own meal current.
    if (m_shownMeals)
        m_editor.SelectMeal(m_shownMeals->nBefore);
}

void CEditStep::redo()
{
    if (std::exchange(m_bDone, true))
        return;
    QUndoCommand::redo();
    if (m_shownMeals)
        m_editor.SelectMeal(m_shownMeals->nAfter);
}
