/*
 * Runs edits, records their inverses on an undo stack and derives the day's modified flag from the
 * stack's clean mark. RunStep performs the operation first and then pushes its inverse; ReplayStep
 * moves one step and sets the flag by where the stack then stands. The mark is moved late, just
 * before the next step or replay.
 */
#include "view/qt/undo/CDayEditHistory.h"

#include "document/CDayEditor.h"
#include "gui/qt/AppText.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

namespace
{
std::string FormatMenuText(int nFormat, const QString& stepName)
{
    return FormatString(nFormat, {stepName.toStdString()});
}
} // namespace

CDayEditHistory::CDayEditHistory(CDayEditor& editor, IReplayedEditDisplay& display)
    : m_editor(editor), m_display(display)
{
}

void CDayEditHistory::EditMeal(int nStepName, const Operation& operation)
{
    RunStep(nStepName, operation, std::nullopt);
}

void CDayEditHistory::EditDay(int nStepName, const Operation& operation, int nMealAfter)
{
    // The current meal is read before the operation runs, since the operation may change it.
    RunStep(nStepName, operation, CDayEditCommand::ShownMeals{m_editor.GetCurrentMeal(), nMealAfter});
}

void CDayEditHistory::RunStep(int nStepName, const Operation& operation,
                              std::optional<CDayEditCommand::ShownMeals> shownMeals)
{
    DayEdit undoEdit = operation(m_editor);
    if (undoEdit.IsEmpty())
        return;
    // The day as it was before this step is the one opened or saved.
    if (m_editor.TakeEditedUnmodifiedDay())
        m_stack.setClean();
    // The push calls redo at once, which the new command skips as its edit is already made. The
    // clean mark has to be set before this, while the stack still stands at the earlier day.
    m_stack.push(
        new CDayEditCommand(m_editor, m_display, LoadQString(nStepName), std::move(undoEdit), shownMeals));
}

std::string CDayEditHistory::GetUndoMenuText() const
{
    return CanUndo() ? FormatMenuText(IDS_UNDO_MENU_TEXT, m_stack.undoText()) : std::string();
}

std::string CDayEditHistory::GetRedoMenuText() const
{
    return CanRedo() ? FormatMenuText(IDS_REDO_MENU_TEXT, m_stack.redoText()) : std::string();
}

void CDayEditHistory::Undo()
{
    if (CanUndo())
        ReplayStep(&QUndoStack::undo);
}

void CDayEditHistory::Redo()
{
    if (CanRedo())
        ReplayStep(&QUndoStack::redo);
}

void CDayEditHistory::ReplayStep(void (QUndoStack::*replay)())
{
    // A day saved since the last step is at the step the history stands at now.
    CTallyDoc& day = m_editor.GetDay();
    if (!day.IsModified())
        m_stack.setClean();
    (m_stack.*replay)();
    // The result is not needed, as the clean step was settled before the replay.
    m_editor.TakeEditedUnmodifiedDay();
    // Set last, so that it overrides whatever the replay left in the flag.
    day.SetModified(!m_stack.isClean());
}
