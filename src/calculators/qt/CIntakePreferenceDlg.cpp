/*
 * Shows a low and a high field for each nutrient and turns them into the preferred intake range.
 * m_range holds the numbers behind the fields: it starts from LoadIntakePreferenceFields, a "Use
 * RDA" button replaces one row of it, and ShowFields copies it to the screen. Typed numbers reach
 * it only on OK, after TakeFields has accepted every field and NormaliseIntakeRange has ordered
 * them.
 */
#include "calculators/qt/CIntakePreferenceDlg.h"

#include "calculators/IntakePreferenceStore.h"
#include "calculators/IntakeState.h"
#include "calculators/qt/CalculatorCommands.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace
{
// These limits keep each accepted number within 16 bits, so the narrowing in TakeFields loses
// nothing.
constexpr int MIN_BOUND = 0;
constexpr int MAX_BOUND = 9999;

constexpr int FIRST_ROW_Y = 26;
constexpr int ROW_SPACING = 16;
constexpr int LABEL_DROP = 2; // labels sit lower than the fields of their row
constexpr int FIELD_WIDTH = 40;
constexpr int FIELD_HEIGHT = 12;

struct PreferenceRow
{
    const char* szNutrient;
    const char* szUnit;
};

// Rows follow the nutrient order from FIRST_INTAKE_NUTRIENT on; the row index is the only link to
// the components of m_range.
constexpr PreferenceRow PREFERENCE_ROWS[] = {
    {"energy", "kcal"},     {"protein", "g"},      {"carbohydrate", "g"}, {"total fat", "g"},
    {"saturated fat", "g"}, {"cholesterol", "mg"}, {"sodium", "mg"},
};
static_assert(std::size(PREFERENCE_ROWS) == INTAKE_NUTRIENT_COUNT,
              "the template has a row for each nutrient with an intake");

IntakeRange ComputeRecommendedRange(QWidget* pParent)
{
    return ComputeDefaultIntakeRange(GetRecommendedIntake(pParent));
}
} // namespace

CIntakePreferenceDlg::CIntakePreferenceDlg(QWidget* pParent)
    : CTemplateDialog(pParent, "NUTRIENT INTAKE PREFERENCE for RDA Analysis", 306, 162),
      m_range(LoadIntakePreferenceFields(ComputeRecommendedRange(pParent)))
{
    AddLabel("My preferred daily intake of ", 12, 10);
    for (std::size_t i = 0; i < m_lowEdits.size(); ++i)
    {
        const int nNutrient = static_cast<int>(i) + FIRST_INTAKE_NUTRIENT;
        const QString number = QString::number(nNutrient);
        // The third row (i = 2) has its fields at 26 + 16 * 2 = 58 and its labels at 60.
        const int y = FIRST_ROW_Y + ROW_SPACING * static_cast<int>(i);
        const QString nutrient = AddLabel(PREFERENCE_ROWS[i].szNutrient, 12, y + LABEL_DROP)->text();
        const QLabel* pFrom = AddLabel("is from", 66, y + LABEL_DROP);
        m_lowEdits[i] = AddEdit("from" + number, {98, y, FIELD_WIDTH, FIELD_HEIGHT});
        const QLabel* pTo = AddLabel("to", 150, y + LABEL_DROP);
        m_highEdits[i] = AddEdit("to" + number, {169, y, FIELD_WIDTH, FIELD_HEIGHT});
        // The fields stand in the row's sentence, "energy is from .. to ..", which names them.
        m_lowEdits[i]->setAccessibleName(nutrient + ' ' + pFrom->text());
        m_highEdits[i]->setAccessibleName(nutrient + ' ' + pTo->text());
        AddLabel(PREFERENCE_ROWS[i].szUnit, 217, y + LABEL_DROP);
        QPushButton* pUseRda =
            AddPushButton("useRda" + number, "Use RDA", {245, y, FIELD_WIDTH, FIELD_HEIGHT});
        // nNutrient is captured by value, so each button keeps the nutrient of its own row after
        // the loop has moved on.
        connect(pUseRda, &QPushButton::clicked, this, [this, nNutrient] { UseRecommendedIntake(nNutrient); });
    }
    AddOkButton({128, 142, 50, 14});
    ShowFields();
    // The dialog opens on the first field with its number selected, so that typing replaces it.
    m_lowEdits.front()->setFocus();
    m_lowEdits.front()->selectAll();
}

void CIntakePreferenceDlg::UseRecommendedIntake(int nNutrient)
{
    // The defaults are computed anew at each press rather than kept from the opening of the
    // dialog, and only the pressed row is taken from them.
    const IntakeRange defaults = ComputeRecommendedRange(this);
    m_range.low[nNutrient] = static_cast<std::int16_t>(defaults.low[nNutrient]);
    m_range.high[nNutrient] = static_cast<std::int16_t>(defaults.high[nNutrient]);
    ShowFields();
}

void CIntakePreferenceDlg::ShowFields()
{
    for (std::size_t i = 0; i < m_lowEdits.size(); ++i)
    {
        const int nNutrient = static_cast<int>(i) + FIRST_INTAKE_NUTRIENT;
        m_lowEdits[i]->setText(QString::number(m_range.low[nNutrient]));
        m_highEdits[i]->setText(QString::number(m_range.high[nNutrient]));
    }
}

// Reads all low fields from top to bottom and then all high ones, which decides the field a
// message is about when several are wrong. The numbers go into a local range, so a failure halfway
// leaves m_range untouched.
std::optional<IntakeRange> CIntakePreferenceDlg::TakeFields()
{
    IntakeRange range;
    for (auto [pEdits, pBounds] : {std::pair{&m_lowEdits, &range.low}, std::pair{&m_highEdits, &range.high}})
        for (std::size_t i = 0; i < pEdits->size(); ++i)
        {
            const std::optional<int> value = TakeIntegerField((*pEdits)[i], MIN_BOUND, MAX_BOUND);
            if (!value)
                return std::nullopt;
            (*pBounds)[static_cast<int>(i) + FIRST_INTAKE_NUTRIENT] = static_cast<std::int16_t>(*value);
        }
    return range;
}

void CIntakePreferenceDlg::OnOk()
{
    std::optional<IntakeRange> range = TakeFields();
    // Without a complete range nothing is stored and the dialog stays open for correction.
    if (!range)
        return;
    // Ordering comes before storing, so a row typed as 100 to 50 is accepted and kept as 50 to
    // 100.
    NormaliseIntakeRange(*range);
    m_range = *range;
    StoreIntakePreference(m_range);
    RdaRecomputePending = true;
    accept();
}
