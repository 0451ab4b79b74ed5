#include "calculators/qt/CNormalWeightDlg.h"

#include "calculators/NormalWeight.h"
#include "calculators/PersonFactsStore.h"
#include "calculators/qt/CSpinButton.h"
#include "settings/SettingsStore.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"

#include <QButtonGroup>
#include <QLabel>
#include <QRadioButton>

#include <algorithm>

namespace
{
constexpr int DEFAULT_HEIGHT = 68;
constexpr int SPIN_DELAY_MS = 150;
const QColor SPIN_ARROW_COLOR(255, 0, 255);

std::string Section()
{
    return LoadString(IDS_SECTION_RECOMMENDED_WEIGHT);
}
} // namespace

CNormalWeightDlg::CNormalWeightDlg(QWidget* pParent) : CTemplateDialog(pParent, "NORMAL WEIGHT", 150, 127)
{
    QLabel* pHeightLabel = AddLabel("Your Height ( without shoes ):", {14, 10, 97, 8});
    m_pHeightText = AddNumberText("heightText", {14, 23, 86, 8});
    CSpinButton* pSpin = AddSpinButton("heightSpin", {114, 13, 24, 16}, m_pHeightText);
    pHeightLabel->setBuddy(pSpin);
    AddLabel("Sex:", {14, 40, 30, 8});
    QRadioButton* pMale = AddRadioButton("maleButton", "&Male", {48, 38, 27, 10});
    QRadioButton* pFemale = AddRadioButton("femaleButton", "&Female", {100, 38, 35, 10});
    AddLabel("Age:", {14, 56, 15, 8});
    QRadioButton* pYoung = AddRadioButton("youngButton", "19 - 34", {48, 54, 33, 10});
    QRadioButton* pOlder = AddRadioButton("olderButton", "over 34", {100, 54, 35, 10});
    AddLabel("Normal Weight ( without clothes ):", {14, 74, 121, 8});
    m_pWeightRangeText = AddNumberText("weightRangeText", {14, 87, 117, 8});
    AddOkButton({50, 103, 50, 14});

    // Sex and age band are two separate choices among the dialog's four radio buttons.
    for (auto [pFirst, pSecond] : {std::pair{pMale, pFemale}, std::pair{pYoung, pOlder}})
    {
        auto* pGroup = new QButtonGroup(this);
        pGroup->addButton(pFirst);
        pGroup->addButton(pSecond);
    }

    m_nHeight = std::clamp<std::uint16_t>(
        static_cast<std::uint16_t>(GetSettingInt(Section(), LoadString(IDS_KEY_HEIGHT), DEFAULT_HEIGHT)),
        MIN_HEIGHT_INCHES, MAX_HEIGHT_INCHES);
    ShowHeight();
    m_nSex = ReadStoredPersonFacts().nGroup;
    (m_nSex == SEX_FEMALE ? pFemale : pMale)->setChecked(true);
    m_nAgeBand =
        GetSettingInt(Section(), LoadString(IDS_KEY_AGE), AGE_OVER_34) != 0 ? AGE_19_TO_34 : AGE_OVER_34;
    (m_nAgeBand == AGE_19_TO_34 ? pYoung : pOlder)->setChecked(true);

    pSpin->SetDelay(SPIN_DELAY_MS);
    pSpin->SetSpinOrientation(Qt::Horizontal);
    pSpin->SetArrowColor(SPIN_ARROW_COLOR);
    pSpin->SetBorderThickness(1);
    pSpin->SetDepth(2);
    ShowWeightRange();

    connect(pSpin, &CSpinButton::SpinUp, this, [this] { StepHeight(1); });
    connect(pSpin, &CSpinButton::SpinDown, this, [this] { StepHeight(-1); });
    connect(pMale, &QRadioButton::clicked, this, [this] { SetSex(SEX_MALE); });
    connect(pFemale, &QRadioButton::clicked, this, [this] { SetSex(SEX_FEMALE); });
    connect(pYoung, &QRadioButton::clicked, this, [this] { SetAgeBand(AGE_19_TO_34); });
    connect(pOlder, &QRadioButton::clicked, this, [this] { SetAgeBand(AGE_OVER_34); });
}

void CNormalWeightDlg::StepHeight(int nStep)
{
    const int nHeight = m_nHeight + nStep;
    if (nHeight >= MIN_HEIGHT_INCHES && nHeight <= MAX_HEIGHT_INCHES)
    {
        m_nHeight = static_cast<std::uint16_t>(nHeight);
        ShowHeight();
    }
    ShowWeightRange();
}

void CNormalWeightDlg::SetSex(std::uint16_t sex)
{
    m_nSex = sex;
    ShowWeightRange();
}

void CNormalWeightDlg::SetAgeBand(std::uint16_t band)
{
    m_nAgeBand = band;
    ShowWeightRange();
}

void CNormalWeightDlg::ShowHeight()
{
    m_pHeightText->setText(QString::fromStdString(FormatHeight(m_nHeight)));
}

void CNormalWeightDlg::ShowWeightRange()
{
    const NormalWeightRange range = ComputeNormalWeightRange(m_nHeight, m_nAgeBand, m_nSex);
    m_pWeightRangeText->setText(QString::fromStdString(FormatWeightRange(range)));
}

void CNormalWeightDlg::OnOk()
{
    WriteSettingValues(Section(), {{LoadString(IDS_KEY_HEIGHT), FormatSettingInt(m_nHeight)},
                                   {LoadString(IDS_KEY_AGE), FormatSettingInt(m_nAgeBand)},
                                   {LoadString(IDS_KEY_SEX), FormatSettingInt(m_nSex)}});
    accept();
}
