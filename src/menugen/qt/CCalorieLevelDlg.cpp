/*
 * Lets the user edit the calorie level kept in the settings. The constructor lays out the sentence
 * around the field and fills it from the settings; OnOk checks the field, then updates both the
 * stored setting and the running program's g_nMenuCalories.
 */
#include "menugen/qt/CCalorieLevelDlg.h"

#include "gui/qt/AppImages.h"
#include "menugen/CMenuGenerator.h"
#include "settings/SettingsStore.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"
#include "view/ViewState.h"

#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace
{
constexpr int ID_LEVEL_EDIT = 1000;

std::string GetOptionsSection()
{
    return LoadString(IDS_SECTION_OPTIONS);
}
std::string GetLevelKey()
{
    return LoadString(IDS_KEY_MENU_CALORIES);
}
} // namespace

CCalorieLevelDlg::CCalorieLevelDlg(QWidget* pParent)
    : CTemplateDialog(pParent, "SET DIETORA OPTIONS", 204, 58)
{
    auto* pIcon = new QLabel(this);
    pIcon->setObjectName("culinoIcon");
    pIcon->setPixmap(LoadAppImage(CULINO_ICON_PATH));
    pIcon->move(ToPixels({8, 8, 0, 0}).topLeft());
    pIcon->resize(pIcon->sizeHint());

    const QLabel* pFirstLine = AddLabel("Dietora, generate a well-balanced daily diet", {38, 8, 160, 8});
    const QLabel* pBeforeField = AddLabel("of approximately", {38, 22, 56, 8});
    m_pLevelEdit = AddEdit(QString("edit%1").arg(ID_LEVEL_EDIT), {96, 20, 28, 12});
    // The field stands in the middle of a sentence, whose beginning names it.
    m_pLevelEdit->setAccessibleName(pFirstLine->text() + ' ' + pBeforeField->text());
    AddLabel("Calories when requested!", {38, 36, 86, 8});
    AddOkButton({146, 36, 50, 14});

    const int nStored = GetSettingInt(GetOptionsSection(), GetLevelKey(), 0);
    // A setting never written reads as 0 and shows as 800; a stored 5000 shows as 3000. The
    // setting itself stays as it was until OK.
    m_pLevelEdit->setText(QString::number(std::clamp(nStored, MIN_MENU_CALORIES, MAX_MENU_CALORIES)));
    m_pLevelEdit->selectAll();
    m_pLevelEdit->setFocus();
}

void CCalorieLevelDlg::OnOk()
{
    // Without a valid level the dialog stays open and neither copy of the level changes.
    const std::optional<int> level = TakeIntegerField(m_pLevelEdit, MIN_MENU_CALORIES, MAX_MENU_CALORIES);
    if (!level)
        return;
    WriteSettingInt(GetOptionsSection(), GetLevelKey(), *level);
    // The cast loses nothing, since the level is at most 3000 here.
    g_nMenuCalories = static_cast<std::int16_t>(*level);
    accept();
}

void EditCalorieLevel(QWidget* pParent)
{
    CCalorieLevelDlg(pParent).exec();
}
