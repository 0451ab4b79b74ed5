#pragma once

#include "document/CFood.h"

#include <QUndoCommand>

#include <optional>
#include <vector>

class IDayEntryEditor;

// One meal's block of entries put in place of another: undo puts the removed entries back, redo
// the inserted ones, at the same position.
class CEntryBlockCommand : public QUndoCommand
{
public:
    CEntryBlockCommand(IDayEntryEditor& editor, int nMeal, int nPosition, std::vector<CFood> removed,
                       std::vector<CFood> inserted, QUndoCommand* pParent);

    void undo() override;
    void redo() override;

private:
    IDayEntryEditor& m_editor;
    int m_nMeal;
    int m_nPosition;
    std::vector<CFood> m_removed;
    std::vector<CFood> m_inserted;
};

// An edit the user made, recorded once it is done: its blocks are its children, and its first redo,
// which the history runs when it takes the step, does nothing. A step over several meals shows the
// meal that was current before it once undone and the one current after it once redone.
class CEditStep : public QUndoCommand
{
public:
    struct ShownMeals
    {
        int nBefore;
        int nAfter;
    };

    CEditStep(IDayEntryEditor& editor, const QString& text, std::optional<ShownMeals> shownMeals);

    void undo() override;
    void redo() override;

private:
    IDayEntryEditor& m_editor;
    std::optional<ShownMeals> m_shownMeals;
    bool m_bDone = true;
};
