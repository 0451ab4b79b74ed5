#include "calculators/qt/CalculatorCommands.h"

#include "calculators/qt/CCaloricNeedDlg.h"
#include "calculators/qt/CDialogIntakePrompts.h"
#include "calculators/qt/CFatWarningDlg.h"
#include "calculators/qt/CIntakePreferenceDlg.h"
#include "calculators/qt/CMouseOptionDlg.h"
#include "calculators/qt/CNormalWeightDlg.h"

void ShowDesirableWeightDialog(QWidget* pParent)
{
    CNormalWeightDlg(pParent).exec();
}

void ShowCaloricNeedDialog(QWidget* pParent)
{
    CCaloricNeedDlg(pParent).exec();
}

void ShowMouseOptionDialog(QWidget* pParent)
{
    CMouseOptionDlg(pParent).exec();
}

void ShowIntakePreferenceDialog(QWidget* pParent)
{
    CIntakePreferenceDlg(pParent).exec();
}

void ShowFatWarningDialog(QWidget* pParent)
{
    CFatWarningDlg(pParent).exec();
}

NutrientVector GetRecommendedIntake(QWidget* pParent)
{
    CDialogIntakePrompts prompts(pParent);
    return GetRecommendedIntake(prompts);
}

void LoadIntakePreference(QWidget* pParent)
{
    CDialogIntakePrompts prompts(pParent);
    LoadIntakePreference(prompts);
}
