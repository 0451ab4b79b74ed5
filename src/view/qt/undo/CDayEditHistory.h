#pragma once

#include "document/CTallyDoc.h"

#include <QUndoStack>

#include <array>
#include <string>
#include <vector>

class CDayEditor;
class IDayEntryEditor;

// The undo history of one day's edits. The view makes each edit as the user asks for it and then
// records it here as a step; undo and redo replay the steps through the view's own entry editing.
// Undoing or redoing back to the day as it was opened or last saved leaves it unmodified.
class CDayEditHistory
{
public:
    CDayEditHistory(CDayEditor& editor, IDayEntryEditor& entryEditor);

    // Records an edit of one meal, made already: the removed entries, from entry nPosition on, were
    // replaced by the inserted ones. nStepName is the string id of the step's name.
    void RecordMealEdit(int nStepName, int nMeal, int nPosition, std::vector<CFood> removed,
                        std::vector<CFood> inserted);

    // The edits made between the two calls, of any meals, become one step; meal edits recorded in
    // between are part of it, and a pair opened inside another folds into the outer one.
    void BeginDayEdit();
    void EndDayEdit(int nStepName);

    bool CanUndo() const { return m_stack.canUndo(); }
    bool CanRedo() const { return m_stack.canRedo(); }
    // The menu texts that name the step to undo and to redo, "&Undo Add Food"; empty when none.
    std::string GetUndoMenuText() const;
    std::string GetRedoMenuText() const;

    void Undo();
    void Redo();

private:
    using DayEntries = std::array<std::vector<CFood>, MEAL_COUNT>;

    DayEntries CopyDayEntries() const;
    // Takes the step, whose edits are done, into the history after the current one.
    void PushStep(QUndoCommand* pStep);
    // Undoes or redoes one step; the day is unmodified when the history is back at its saved step.
    void ReplayStep(void (QUndoStack::*replay)());

    CDayEditor& m_editor;
    IDayEntryEditor& m_entryEditor;
    QUndoStack m_stack;
    int m_nDayEditDepth = 0;
    DayEntries m_dayBefore;
    int m_nMealBefore = 0;
};
