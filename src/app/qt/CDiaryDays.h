#pragma once

#include "diary/CDiary.h"

#include <optional>

class CDayDocuments;
class CTallyDoc;
class QWidget;

// The frame's diary: its days opened by date among the frame's documents, and the diary day a
// document is. The folder is read from the settings when first needed and again when the Diary
// Folder dialog changes it; the diary's folder is made when its first day is saved.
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

    // "Diary Folder...": true when the dialog changed the folder.
    bool ChooseFolder();

private:
    CDayDocuments& m_documents;
    QWidget* m_pDialogParent;
    DiaryClock m_clock;
    mutable std::optional<CDiary> m_diary;
};
