#pragma once

#include "document/DayEdit.h"
#include "view/qt/undo/CDayEditCommand.h"

#include <QUndoStack>

#include <functional>
#include <optional>
#include <string>

class CDayEditor;
class IReplayedEditDisplay;

// The undo history of one day's edits. Each edit is an operation of the day's editor that returns
// its inverse; the history runs it and keeps the inverse as one step, which undo applies and redo
// applies again inverted. Undoing or redoing back to the day as it was opened or last saved leaves
// it unmodified.
class CDayEditHistory
{
public:
    using Operation = std::function<DayEdit(CDayEditor&)>;

    CDayEditHistory(CDayEditor& editor, IReplayedEditDisplay& display);

    // Runs the operation, an edit of the current meal, as a step named by the string id nStepName.
    // An edit that changed nothing is no step.
    void EditMeal(int nStepName, const Operation& operation);
    // The same for an edit of several meals, which undone shows the meal current before it and
    // redone the meal nMealAfter.
    void EditDay(int nStepName, const Operation& operation, int nMealAfter);

    bool CanUndo() const { return m_stack.canUndo(); }
    bool CanRedo() const { return m_stack.canRedo(); }
    // The menu texts that name the step to undo and to redo, "&Undo Add Food"; empty when none.
    std::string GetUndoMenuText() const;
    std::string GetRedoMenuText() const;

    void Undo();
    void Redo();

private:
    void RunStep(int nStepName, const Operation& operation,
                 std::optional<CDayEditCommand::ShownMeals> shownMeals);
    // Undoes or redoes one step; the day is unmodified when the history is back at its saved step.
    void ReplayStep(void (QUndoStack::*replay)());

    CDayEditor& m_editor;
    IReplayedEditDisplay& m_display;
    QUndoStack m_stack;
};
