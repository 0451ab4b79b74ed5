#pragma once

#include "diary/DiaryDate.h"

#include <QDialog>

class QLineEdit;

// "Diary Folder": the folder that holds the diary's days, typed or chosen with Browse, the default
// one when left empty. OK keeps it in the settings once it is made or found to take new files;
// otherwise a message names it and the dialog stays open with nothing changed.
class CDiaryFolderDlg : public QDialog
{
    Q_OBJECT

public:
    // The example of a day's file name is today's.
    CDiaryFolderDlg(DiaryDate today, QWidget* pParent = nullptr);

    QString GetFolder() const;

    void accept() override;

private:
    void BrowseForFolder();

    QLineEdit* m_pFolderField;
};
