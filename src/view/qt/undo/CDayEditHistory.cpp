#include "view/qt/undo/CDayEditHistory.h"

#include "document/CDayEditor.h"
#include "gui/qt/AppText.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"
#include "view/qt/undo/EditSteps.h"

namespace
{
std::string FormatMenuText(int nFormat, const QString& stepName)
{
    return FormatString(nFormat, {stepName.toStdString()});
}
} // namespace

CDayEditHistory::CDayEditHistory(CDayEditor& editor, IDayEntryEditor& entryEditor)
    : m_editor(editor), m_entryEditor(entryEditor)
{
}

void CDayEditHistory::RecordMealEdit(int nStepName, int nMeal, int nPosition, std::vector<CFood> removed,
                                     std::vector<CFood> inserted)
{
    // Inside an edit of the day its step covers this one; an edit that changed nothing is no step.
    if (m_nDayEditDepth > 0 || removed == inserted)
        return;
    auto* pStep = new CEditStep(m_entryEditor, LoadQString(nStepName), std::nullopt);
    new CEntryBlockCommand(m_entryEditor, nMeal, nPosition, std::move(removed), std::move(inserted), pStep);
    PushStep(pStep);
}

void CDayEditHistory::BeginDayEdit()
{
    if (m_nDayEditDepth++ > 0)
        return;
    m_dayBefore = CopyDayEntries();
    m_nMealBefore = m_editor.GetCurrentMeal();
}

void CDayEditHistory::EndDayEdit(int nStepName)
{
    if (--m_nDayEditDepth > 0)
        return;
    DayEntries dayAfter = CopyDayEntries();
    auto* pStep = new CEditStep(m_entryEditor, LoadQString(nStepName),
                                CEditStep::ShownMeals{m_nMealBefore, m_editor.GetCurrentMeal()});
    for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
    {
        auto& before = m_dayBefore[static_cast<std::size_t>(nMeal)];
        auto& after = dayAfter[static_cast<std::size_t>(nMeal)];
        if (before != after)
            new CEntryBlockCommand(m_entryEditor, nMeal, 0, std::move(before), std::move(after), pStep);
    }
    m_dayBefore = {};
    if (pStep->childCount() == 0)
        delete pStep; // nothing changed: no step to take back
    else
        PushStep(pStep);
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

CDayEditHistory::DayEntries CDayEditHistory::CopyDayEntries() const
{
    DayEntries entries;
    for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
        entries[static_cast<std::size_t>(nMeal)] = CopyMealEntries(m_editor.GetDay().GetMeal(nMeal));
    return entries;
}

void CDayEditHistory::PushStep(QUndoCommand* pStep)
{
    // The day as it was before this step is the one opened or saved.
    if (m_editor.TakeEditedUnmodifiedDay())
        m_stack.setClean();
    m_stack.push(pStep);
}

void CDayEditHistory::ReplayStep(void (QUndoStack::*replay)())
{
    // A day saved since the last step is at the step the history stands at now.
    CTallyDoc& day = m_editor.GetDay();
    if (!day.IsModified())
        m_stack.setClean();
    (m_stack.*replay)();
    m_editor.TakeEditedUnmodifiedDay();
    day.SetModified(!m_stack.isClean());
}
