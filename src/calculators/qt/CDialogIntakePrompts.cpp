#include "calculators/qt/CDialogIntakePrompts.h"

#include "calculators/qt/CCaloricNeedDlg.h"
#include "calculators/qt/CIntakePreferenceDlg.h"
#include "gui/qt/MessageBox.h"
#include "settings/SettingsStore.h"
#include "strings/StringTable.h"

namespace
{
constexpr int IDS_SETTINGS_NOT_SAVED = 20300;
} // namespace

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
