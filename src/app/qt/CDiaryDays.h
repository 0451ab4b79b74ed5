#pragma once

#include "diary/CDiary.h"

#include <optional>
#include <string>

class CDayDocuments;
class CDayWindow;
class CTallyDoc;
class QWidget;

// The frame's diary: its days opened by date among the frame's documents, the diary day a document
// is, stepping a window from date to date, and saving a diary day after each change. The folder is
// read from the settings when first needed and again when the Diary Folder dialog changes it; the
// diary's folder is made when its first day is saved.
class CDiaryDays
{
public:
    CDiaryDays(CDayDocuments& documents, QWidget* pDialogParent);

    // Test seam: the clock that says which date is today (the system's unless set).
    void SetClock(DiaryClock clock);

    const CDiary& GetDiary() const;
    // The date of the day when it is one of the diary's.
    std::optional<DiaryDate> GetDateOf(const CTallyDoc* pDay) const;

    // Opens the date's day, or activates its window when it is open. A date without a file yet
    // opens as an empty day that Save writes into the diary without asking for a name.
    CTallyDoc* OpenDate(DiaryDate date);
    CTallyDoc* OpenToday();
    // Shows the diary day nDays before or after the window's in the same window (Previous Date,
    // Next Date), with the save question first when the day is modified and not saved on its own;
    // a day open already is activated instead. Null when the window shows no diary day, or the
    // user cancelled.
    CTallyDoc* StepDate(CDayWindow* pWindow, int nDays);

    // "Diary Folder...": true when the dialog changed the folder.
    bool ChooseFolder();

    // Whether diary days are saved after each change ("Save Diary Days Automatically").
    bool SavesAutomatically() const;
    void SetSavesAutomatically(bool bAutomatically);
    // Saves the window's diary day after each command that changed it, while days are saved so.
    void SaveAfterEachChange(CDayWindow* pWindow);

private:
    // The day written to its file when it is a modified diary day and days are saved so; the
    // message of a failure, else empty text.
    std::string SaveAutomatically(CTallyDoc* pDay);

    CDayDocuments& m_documents;
    QWidget* m_pDialogParent;
    DiaryClock m_clock;
    mutable std::optional<CDiary> m_diary;
};
