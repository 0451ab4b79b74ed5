/*
 * Runs each dialog modally and drops the result of exec, because the loops in the intake sequence
 * look at the stored values to see whether the user confirmed.
 */
#include "calculators/qt/CDialogIntakePrompts.h"

#include "calculators/qt/CCaloricNeedDlg.h"
#include "calculators/qt/CIntakePreferenceDlg.h"
#include "gui/qt/MessageBox.h"
#include "settings/SettingsStore.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

void CDialogIntakePrompts::AskCaloricNeed()
{
    CCaloricNeedDlg(m_pParent).exec();
}

void CDialogIntakePrompts::AskIntakePreference()
{
    CIntakePreferenceDlg(m_pParent).exec();
}

void CDialogIntakePrompts::ReportSettingsNotSaved()
{
    MessageBox::ShowMessage(
        m_pParent, QString::fromStdString(FormatString(IDS_SETTINGS_NOT_SAVED, {GetSettingsFilePath()})));
}
