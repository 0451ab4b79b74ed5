#pragma once

#include "diary/DateRange.h"

#include <QDialog>

class QButtonGroup;
class QDateEdit;
class QPushButton;

// "Summary of Days": which days to summarise. Either dates of the diary ("Last 7 days", "Last 30
// days", "This month", "Last month", or from one date to another), which OK takes, or day files of
// any folder, which Choose Files leaves the file dialog to pick.
class CDaySummaryDlg : public QDialog
{
    Q_OBJECT

public:
    // exec's result when the user chose to pick day files.
    static constexpr int FILES_CHOSEN = 2;

    // The ranges end with today.
    CDaySummaryDlg(DiaryDate today, QWidget* pParent = nullptr);

    // The dates chosen.
    DateRange GetRange() const;

private:
    enum Choice
    {
        LAST_7_DAYS,
        LAST_30_DAYS,
        THIS_MONTH,
        LAST_MONTH,
        FROM_TO,
    };

    void AddChoice(Choice choice, int nTextId, const char* pszName);
    // OK is offered while the dates chosen are a range, the last not before the first.
    void UpdateOkButton();

    DiaryDate m_today;
    QButtonGroup* m_pChoices;
    QDateEdit* m_pFromField;
    QDateEdit* m_pToField;
    QPushButton* m_pOkButton = nullptr;
};
