#pragma once

#include "document/DayEdit.h"

#include <QUndoCommand>

#include <optional>

class CDayEditor;
class IReplayedEditDisplay;

// One step of a day's history, taken once its edit is made: it holds the edit that takes the day
// back. Undo and redo apply the edit held and keep its inverse, the one the other needs, and show
// what they changed: an edit of one meal its meal, with the first entry it put in selected; an
// edit of several meals the meal current before it once undone and the one current after it once
// redone.
class CDayEditCommand : public QUndoCommand
{
public:
    struct ShownMeals
    {
        int nBefore;
        int nAfter;
    };

    CDayEditCommand(CDayEditor& editor, IReplayedEditDisplay& display, const QString& text, DayEdit undoEdit,
                    std::optional<ShownMeals> shownMeals);

    void undo() override;
    // The first call, as the history takes the step, finds the edit made.
    void redo() override;

private:
    void Replay(bool bUndo);

    CDayEditor& m_editor;
    IReplayedEditDisplay& m_display;
    DayEdit m_edit;
    std::optional<ShownMeals> m_shownMeals;
    bool m_bDone = true;
};
