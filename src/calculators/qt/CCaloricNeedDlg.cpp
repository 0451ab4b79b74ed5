/*
 * Edits a working copy of the personal facts and shows the intake they give after each accepted
 * change. Spin buttons, the typed weight and the group list all write to m_facts, and ShowIntake
 * recomputes the texts from it, so nothing is stored while the user is still trying values. Up,
 * Down and the page keys pressed in the weight field are passed on to its spin button. OK checks
 * the weight field, stores the facts and sets RdaRecomputePending.
 */
#include "calculators/qt/CCaloricNeedDlg.h"

#include "calculators/IntakeState.h"
#include "calculators/PersonFactsStore.h"
#include "calculators/RecommendedIntake.h"
#include "calculators/qt/CSpinButton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace
{
constexpr int IDEAL_WEIGHT_SPIN_DELAY_MS = 100;

// Texts of the recommended intake of Energy .. Sodium: the first four in the left group box, the
// others in the right one; each row holds a label, the value and its unit.
struct IntakeRow
{
    const char* szLabel;
    const char* szName;
    const char* szUnit;
    int nLabelX;
    int nValueX;
    int y;
};

// The order is that of the nutrients from FIRST_INTAKE_NUTRIENT on, because ShowIntake pairs rows
// and components by position alone.
constexpr IntakeRow INTAKE_ROWS[] = {
    {"Energy:", "energyIntake", "kcal", 13, 96, 124},
    {"Protein:", "proteinIntake", "g", 13, 96, 140},
    {"Carbohydrate (minimum):", "carbohydrateIntake", "g", 13, 96, 156},
    {"Total Fat (Maximum):", "totalFatIntake", "g", 13, 96, 172},
    {"Saturated Fat (Max):", "saturatedFatIntake", "g", 174, 256, 27},
    {"Cholesterol (Max):", "cholesterolIntake", "mg", 174, 256, 47},
    {"Sodium (Max):", "sodiumIntake", "mg", 174, 256, 67},
};
static_assert(std::size(INTAKE_ROWS) == INTAKE_NUTRIENT_COUNT,
              "the template has a row for each nutrient with an intake");
constexpr int UNIT_OFFSET = 24; // from a value's left edge to its unit

QString FormatIntakeValue(std::int32_t value)
{
    return value < 0 ? QStringLiteral("NA ") : QString::number(value);
}

// The keys of the ideal-weight field that step its spin button instead.
bool IsSpinKey(const QKeyEvent& key)
{
    // With a modifier held the key stays with the field, so Shift+Up, for instance, does not step
    // the weight.
    return key.modifiers() == Qt::NoModifier &&
           (key.key() == Qt::Key_Up || key.key() == Qt::Key_Down || key.key() == Qt::Key_PageUp ||
            key.key() == Qt::Key_PageDown);
}

constexpr int WEIGHT_DIGITS = 3;
} // namespace

CCaloricNeedDlg::CCaloricNeedDlg(QWidget* pParent)
    : CTemplateDialog(pParent, "CALORIC NEED and NUTRIENT REQUIREMENTS", 309, 203),
      m_facts(LoadCaloricNeedFacts())
{
    QLabel* pAgeLabel = AddLabel("Your age:", {9, 11, 46, 8});
    pAgeLabel->setBuddy(
        AddSpinnedFact({&PersonFacts::nAge, MIN_AGE, MAX_AGE, AddNumberText("ageText", {70, 11, 14, 8})},
                       "ageSpin", {116, 6, 29, 17}, CSpinButton::DEFAULT_DELAY_MS));
    QLabel* pWeightLabel = AddLabel("Ideal weight:", {9, 35, 62, 8});
    // The pounds can be typed as well as stepped: a field in place of the text.
    m_pWeightField = AddEdit("weightPoundsField", {66, 28, 24, 12});
    m_pWeightField->setAlignment(Qt::AlignRight);
    m_pWeightField->setMaxLength(WEIGHT_DIGITS);
    // The pattern admits digits only but also an empty text and numbers outside the limits;
    // TakeTypedWeight and OnOk check the range.
    m_pWeightField->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), m_pWeightField));
    // textEdited reports only the user's typing. The text that ShowFact sets after a spin step
    // therefore does not come back through TakeTypedWeight.
    connect(m_pWeightField, &QLineEdit::textEdited, this, &CCaloricNeedDlg::TakeTypedWeight);
    m_pWeightField->installEventFilter(this);
    pWeightLabel->setBuddy(m_pWeightField);
    AddLabel("lbs", {94, 30, 11, 8});
    m_pKilogramsText = AddNumberText("weightKilogramsText", {70, 42, 14, 8});
    AddLabel("kg", {94, 42, 10, 8});
    m_pWeightSpin =
        AddSpinnedFact({&PersonFacts::nIdealWeight, MIN_IDEAL_WEIGHT, MAX_IDEAL_WEIGHT, m_pWeightField},
                       "weightSpin", {116, 30, 29, 17}, IDEAL_WEIGHT_SPIN_DELAY_MS);
    // AddSpinnedFact has shown the pounds only, so the kilograms need a first display of their
    // own.
    ShowKilograms();
    QLabel* pActivityLabel = AddLabel("Activity level:", {9, 59, 46, 8});
    pActivityLabel->setBuddy(AddSpinnedFact(
        {&PersonFacts::nActivity, MIN_ACTIVITY, MAX_ACTIVITY, AddNumberText("activityText", {74, 59, 10, 8})},
        "activitySpin", {116, 54, 29, 17}, CSpinButton::DEFAULT_DELAY_MS));
    AddLabel("[ 1 = Sedentary to 10 = Strenuous ]", {9, 74, 116, 8});

    auto* pGroupList = AddDropDownList(
        "groupList", {"Male", "Female", "Pregnant", "Lactating - 1st 6 months", "Lactating - 2nd 6 months"},
        {8, 89, 136, 58});
    AddGroupBox("Recommended intake", {8, 107, 136, 87});
    AddGroupBox("Recommended intake", {163, 9, 136, 124});
    for (std::size_t i = 0; i < m_intakeTexts.size(); ++i)
    {
        const IntakeRow& row = INTAKE_ROWS[i];
        AddLabel(row.szLabel, row.nLabelX, row.y);
        m_intakeTexts[i] = AddNumberText(row.szName, {row.nValueX, row.y, 18, 8});
        AddLabel(row.szUnit, row.nValueX + UNIT_OFFSET, row.y);
    }
    AddOkButton({208, 169, 50, 14});

    // A stored group outside the list selects no item and still counts.
    pGroupList->setCurrentIndex(m_facts.nGroup < PERSON_GROUP_COUNT ? m_facts.nGroup : -1);
    // activated fires only on a choice by the user. Selecting the stored group above, or no item
    // for an unlisted one, thus leaves m_facts.nGroup as it was loaded.
    connect(pGroupList, &QComboBox::activated, this,
            [this](int nIndex)
            {
                m_facts.nGroup = static_cast<std::uint16_t>(nIndex);
                ShowIntake();
            });
    ShowIntake();
}

// Ties one member of m_facts to a spin button and to the widget that shows its number, and
// displays the starting value. The handlers capture fact by value, since the parameter is gone by
// the time a step arrives.
CSpinButton* CCaloricNeedDlg::AddSpinnedFact(SpinnedFact fact, const QString& spinName,
                                             const DialogRect& rect, int nDelay)
{
    CSpinButton* pSpin = AddSpinButton(spinName, rect, fact.pNumber);
    pSpin->SetDelay(nDelay);
    connect(pSpin, &CSpinButton::SpinUp, this, [this, fact] { StepFact(fact, 1); });
    connect(pSpin, &CSpinButton::SpinDown, this, [this, fact] { StepFact(fact, -1); });
    ShowFact(fact);
    return pSpin;
}

// A step beyond the limits leaves the value at the limit and the screen as it is.
void CCaloricNeedDlg::StepFact(const SpinnedFact& fact, int nStep)
{
    // A reference into m_facts, so that both the limit case and the normal case below change the
    // dialog's working copy directly.
    std::uint16_t& value = m_facts.*fact.pMember;
    const int nValue = value + nStep;
    if (nValue < fact.nMin || nValue > fact.nMax)
    {
        value = nValue < fact.nMin ? fact.nMin : fact.nMax;
        return;
    }
    value = static_cast<std::uint16_t>(nValue);
    ShowFact(fact);
    if (fact.pMember == &PersonFacts::nIdealWeight)
        ShowKilograms();
    ShowIntake();
}

void CCaloricNeedDlg::ShowFact(const SpinnedFact& fact)
{
    // QLabel and QLineEdit share no text setter in a common base class, but both have a "text"
    // property, so one path serves the plain numbers and the editable weight.
    fact.pNumber->setProperty("text", QString::number(m_facts.*fact.pMember));
}

// A number on the way to a weight (13 of 130) changes nothing yet.
void CCaloricNeedDlg::TakeTypedWeight(const QString& text)
{
    // An empty field fails the conversion and is ignored like a number outside the limits. In
    // typing 130, the 1 and the 13 are passed over and m_facts changes at the third digit.
    bool bNumber = false;
    const int nPounds = text.toInt(&bNumber);
    if (!bNumber || nPounds < MIN_IDEAL_WEIGHT || nPounds > MAX_IDEAL_WEIGHT)
        return;
    // The field itself is not rewritten here, because setting its text would move the cursor while
    // the user is typing.
    m_facts.nIdealWeight = static_cast<std::uint16_t>(nPounds);
    ShowKilograms();
    ShowIntake();
}

bool CCaloricNeedDlg::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // Acts on key presses of the weight field alone. Returning true keeps the key from the field
    // once the spin button has received it; everything else goes on to the base class.
    if (pWatched == m_pWeightField && pEvent->type() == QEvent::KeyPress &&
        IsSpinKey(*static_cast<QKeyEvent*>(pEvent)))
    {
        QCoreApplication::sendEvent(m_pWeightSpin, pEvent);
        return true;
    }
    return CTemplateDialog::eventFilter(pWatched, pEvent);
}

void CCaloricNeedDlg::ShowKilograms()
{
    // The fraction is cut off, not rounded: 180 lb is about 81.65 kg and shows as 81.
    m_pKilogramsText->setText(QString::number(static_cast<int>(PoundsToKilograms(m_facts.nIdealWeight))));
}

void CCaloricNeedDlg::ShowIntake()
{
    // Computes from the working copy rather than the stored facts, so the texts follow changes
    // that have not been confirmed.
    const NutrientVector intake = ComputeRecommendedIntake(m_facts);
    for (std::size_t i = 0; i < m_intakeTexts.size(); ++i)
        m_intakeTexts[i]->setText(FormatIntakeValue(intake[static_cast<int>(i) + FIRST_INTAKE_NUTRIENT]));
}

void CCaloricNeedDlg::OnOk()
{
    // The field can hold a number that TakeTypedWeight passed over, such as 13, while m_facts
    // still has the previous weight. Stopping here keeps the dialog open instead of storing a
    // weight other than the one on screen.
    if (!TakeIntegerField(m_pWeightField, MIN_IDEAL_WEIGHT, MAX_IDEAL_WEIGHT))
        return;
    StorePersonFacts(m_facts);
    RdaRecomputePending = true;
    accept();
}
