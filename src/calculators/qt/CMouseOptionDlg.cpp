#include "calculators/qt/CMouseOptionDlg.h"

#include "calculators/IntakeState.h"
#include "settings/SettingsStore.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <QComboBox>
#include <QLabel>

namespace
{
struct ButtonRow
{
    const char* szLabel;
    const char* szListName;
    int nKeyId;
    int nDefaultMode;
    int y;
};

// The left button, then the right one: the order of g_nMouseOption.
constexpr ButtonRow BUTTON_ROWS[] = {
    {"&Left mouse button:", "leftList", IDS_KEY_LEFT, MOUSE_OPTION_SERVING, 34},
    {"&Right mouse button:", "rightList", IDS_KEY_RIGHT, MOUSE_OPTION_OUNCE, 63},
};
constexpr int LABEL_DROP = 2;

std::string Section()
{
    return LoadString(IDS_SECTION_MOUSE_OPTION);
}
} // namespace

CMouseOptionDlg::CMouseOptionDlg(QWidget* pParent)
    : CTemplateDialog(pParent, "Set Mouse Button Option", 195, 120)
{
    AddLabel("For quick food amount input, you can hold down a", 12, 7);
    AddLabel("mouse button and select a choice on screen.", 12, 18);
    QStringList modeNames;
    for (const char* pszName : MOUSE_OPTION_NAMES)
        modeNames << pszName;
    for (std::size_t i = 0; i < m_nModes.size(); ++i)
    {
        const ButtonRow& row = BUTTON_ROWS[i];
        QLabel* pLabel = AddLabel(row.szLabel, 11, row.y + LABEL_DROP);
        QComboBox* pList = AddDropDownList(row.szListName, modeNames, {97, row.y, 83, 48});
        pLabel->setBuddy(pList);
        // A stored mode outside the list selects no item but stays the mode until a choice is made.
        m_nModes[i] = GetSettingInt(Section(), LoadString(row.nKeyId), row.nDefaultMode);
        pList->setCurrentIndex(m_nModes[i] >= 0 && m_nModes[i] < MOUSE_OPTION_COUNT ? m_nModes[i] : -1);
        connect(pList, &QComboBox::activated, this,
                [this, i](int nIndex) { m_nModes[i] = static_cast<std::int16_t>(nIndex); });
    }
    AddOkButton({73, 92, 50, 14});
}

void CMouseOptionDlg::OnOk()
{
    accept();
    std::vector<SettingValue> modes;
    for (std::size_t i = 0; i < m_nModes.size(); ++i)
    {
        modes.push_back({LoadString(BUTTON_ROWS[i].nKeyId), FormatSettingInt(m_nModes[i])});
        g_nMouseOption[i] = m_nModes[i];
    }
    WriteSettingValues(Section(), modes);
}
