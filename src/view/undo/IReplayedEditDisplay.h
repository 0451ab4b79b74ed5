#pragma once

// How the day window shows an edit that undo or redo has just replayed, as the user's own choice
// of the meal and the entry would show them.
class IReplayedEditDisplay
{
public:
    // Makes the meal (0..5) current, unless it is, and selects and shows its entry nEntry, or no
    // entry (-1).
    virtual void ShowReplayedEdit(int nMeal, int nEntry) = 0;

protected:
    ~IReplayedEditDisplay() = default;
};
