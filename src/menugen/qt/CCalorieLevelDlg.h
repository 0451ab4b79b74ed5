#pragma once

#include "calculators/qt/CTemplateDialog.h"

class QLineEdit;

// "SET DIETORA OPTIONS": the calorie level of the menus the generator prepares, 800..3000 kcal.
// It opens on the stored level held to that range; OK stores a valid level and makes it the one
// the next menu gets.
class CCalorieLevelDlg : public CTemplateDialog
{
    Q_OBJECT

public:
    explicit CCalorieLevelDlg(QWidget* pParent = nullptr);

protected:
    void OnOk() override;

private:
    QLineEdit* m_pLevelEdit;
};

// Shows the dialog modally (the command "Dietora Options ...").
void EditCalorieLevel(QWidget* pParent);
