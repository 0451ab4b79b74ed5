/*
 * Replays one recorded edit in either direction by swapping it for the inverse that each
 * application returns.
 */
#include "view/qt/undo/CDayEditCommand.h"

#include "document/CDayEditor.h"
#include "view/undo/IReplayedEditDisplay.h"

#include <utility>

CDayEditCommand::CDayEditCommand(CDayEditor& editor, IReplayedEditDisplay& display, const QString& text,
                                 DayEdit undoEdit, std::optional<ShownMeals> shownMeals)
    : QUndoCommand(text), m_editor(editor), m_display(display), m_edit(std::move(undoEdit)),
      m_shownMeals(shownMeals)
{
}

void CDayEditCommand::undo()
{
    // Lets the next redo apply the edit instead of skipping it as the first call does.
    m_bDone = false;
    Replay(true);
}

void CDayEditCommand::redo()
{
    if (!std::exchange(m_bDone, true))
        Replay(false);
}

void CDayEditCommand::Replay(bool bUndo)
{
    // Apply returns the inverse of what it is given, which leaves m_edit ready for the opposite
    // direction; applied is kept to tell what to show.
    const DayEdit applied = std::exchange(m_edit, {});
    m_edit = m_editor.Apply(applied);
    if (m_shownMeals)
    {
        m_display.ShowReplayedEdit(bUndo ? m_shownMeals->nBefore : m_shownMeals->nAfter, -1);
        return;
    }
    // The edit of one meal, which a step that changed the day always holds.
    const MealEdit& mealEdit = applied.meals.front();
    // An edit that only removed entries has none to select, hence -1.
    m_display.ShowReplayedEdit(mealEdit.nMeal, mealEdit.inserted.empty() ? -1 : mealEdit.nPosition);
}
