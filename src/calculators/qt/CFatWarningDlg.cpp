/*
 * Lets the user step the fat warning level and keeps it in m_nLevel until OK. The spin handlers go
 * through StepLevel, which refuses steps outside the limits, and ShowLevel puts the number on
 * screen. OK writes the setting and also updates g_nFatWarningPercent, so the running program
 * needs no reload.
 */
#include "calculators/qt/CFatWarningDlg.h"

#include "calculators/IntakeState.h"
#include "calculators/qt/CSpinButton.h"
#include "settings/SettingsStore.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <QLabel>

#include <algorithm>

namespace
{
constexpr int DEFAULT_LEVEL = 30;
constexpr std::uint16_t MAX_LEVEL = 99;
constexpr int SPIN_DELAY_MS = 50;
} // namespace

// The conversion to an unsigned value comes before the limit, so testing the upper end is enough:
// a stored -1 becomes 65535 and then 99.
CFatWarningDlg::CFatWarningDlg(QWidget* pParent)
    : CTemplateDialog(pParent, "SET FAT WARNING LEVEL", 195, 49),
      m_nLevel(std::min(
          static_cast<std::uint16_t>(GetSettingInt(LoadString(IDS_SECTION_OPTIONS),
                                                   LoadString(IDS_KEY_FAT_WARNING_PERCENT), DEFAULT_LEVEL)),
          MAX_LEVEL))
{
    AddLabel("Warn me when percentage of calories", {5, 12, 124, 8});
    QLabel* pLevelLabel = AddLabel("from fat exceeds", {6, 27, 55, 8});
    m_pLevelText = AddNumberText("levelText", {67, 27, 10, 8});
    AddLabel("%.", {81, 27, 9, 8});
    CSpinButton* pSpin = AddSpinButton("levelSpin", {98, 23, 28, 14}, m_pLevelText);
    pLevelLabel->setBuddy(pSpin);
    AddOkButton({138, 23, 50, 14});

    pSpin->SetDelay(SPIN_DELAY_MS);
    connect(pSpin, &CSpinButton::SpinUp, this, [this] { StepLevel(1); });
    connect(pSpin, &CSpinButton::SpinDown, this, [this] { StepLevel(-1); });
    ShowLevel();
}

void CFatWarningDlg::StepLevel(int nStep)
{
    // The sum is a signed int, so stepping down from 0 gives -1 and is refused instead of wrapping
    // to 65535.
    const int nLevel = m_nLevel + nStep;
    if (nLevel < 0 || nLevel > MAX_LEVEL)
        return;
    m_nLevel = static_cast<std::uint16_t>(nLevel);
    ShowLevel();
}

void CFatWarningDlg::ShowLevel()
{
    m_pLevelText->setText(QString::number(m_nLevel));
}

void CFatWarningDlg::OnOk()
{
    WriteSettingInt(LoadString(IDS_SECTION_OPTIONS), LoadString(IDS_KEY_FAT_WARNING_PERCENT), m_nLevel);
    g_nFatWarningPercent = static_cast<std::int16_t>(m_nLevel);
    accept();
}
