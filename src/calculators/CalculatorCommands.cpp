/*
 * Runs each dialog modally from a temporary that lives only for the call; exec()'s result is
 * dropped because a confirmed dialog stores its own values. The intake functions wrap the parent
 * in prompts that the shared sequences call whenever a value is still missing.
 */
#include "calculators/CalculatorCommands.h"

#include "calculators/CCaloricNeedDlg.h"
#include "calculators/CDialogIntakePrompts.h"
#include "calculators/CFatWarningDlg.h"
#include "calculators/CIntakePreferenceDlg.h"
#include "calculators/CMouseOptionDlg.h"
#include "calculators/CNormalWeightDlg.h"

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
    // The prompts object selects the overload taking IIntakePrompts, so this does not call itself.
    return GetRecommendedIntake(prompts);
}

void LoadIntakePreference(QWidget* pParent)
{
    CDialogIntakePrompts prompts(pParent);
    LoadIntakePreference(prompts);
}
