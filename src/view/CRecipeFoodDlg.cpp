/*
 * Turns a meal into a personal food: the meal's totals are divided by the number of servings the
 * user sets. The preview and the saved record both take their figures from GetServing, so what is
 * saved is worked out from the same serving as the one shown.
 */
#include "view/CRecipeFoodDlg.h"

#include "document/CMeal.h"
#include "fooddb/RecipeFood.h"
#include "view/CServingPreview.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace
{
constexpr int LARGEST_SERVING_COUNT = 1000;

// "1 food", "2 foods".
QString CountOf(int nCount, const char* pszOne, const char* pszMany)
{
    return QStringLiteral("%1 %2").arg(nCount).arg(nCount == 1 ? pszOne : pszMany);
}
} // namespace

// The totals are computed once, here, and the meal itself is not kept: later changes to it do not
// reach the dialog.
CRecipeFoodDlg::CRecipeFoodDlg(QWidget* pParent, const CMeal& meal, const QString& mealName)
    : CPersonalFoodDlg(pParent, "Save Meal as Personal Food"), m_totals(ComputeMealNutrients(meal)),
      m_pNameField(CreateNameField()), m_pServingsBox(new QSpinBox(this)),
      m_pPreview(new CServingPreview(this))
{
    auto* pSummary = new QLabel(QStringLiteral("%1: %2, %3 g, %4 Cal in all.")
                                    .arg(mealName, CountOf(meal.Count(), "food", "foods"))
                                    .arg(m_totals[NUTRIENT_WEIGHT])
                                    .arg(m_totals[NUTRIENT_ENERGY]),
                                this);
    pSummary->setObjectName("mealSummary");
    m_pNameField->setPlaceholderText("Chili con carne [1 bowl]");
    m_pServingsBox->setObjectName("recipeServings");
    // The lower bound of 1 keeps GetServing from dividing by zero.
    m_pServingsBox->setRange(1, LARGEST_SERVING_COUNT);
    m_pServingsBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* pForm = new QFormLayout;
    pForm->addRow(pSummary);
    pForm->addRow("&Name:", m_pNameField);
    pForm->addRow("The meal makes:", m_pServingsBox);
    pForm->addRow("One serving:", m_pPreview);
    pForm->addRow("Pyramid &group:", CreatePyramidGroupList());
    GetLayout()->addLayout(pForm);
    AddButtons();

    // Comes after CreatePyramidGroupList, since the list must exist before a group can be selected
    // in it.
    SelectPyramidGroup(FindMainPyramidGroup(ComputeMealPyramidServings(meal)));
    connect(m_pServingsBox, &QSpinBox::valueChanged, this, &CRecipeFoodDlg::ShowServing);
    // The signal reports only changes, so the first suffix and preview need a call of their own.
    ShowServing();
    m_pNameField->setFocus();
}

NutrientVector CRecipeFoodDlg::GetServing() const
{
    return DivideIntoServings(m_totals, m_pServingsBox->value());
}

void CRecipeFoodDlg::ShowServing()
{
    // "1 serving", "2 servings": the box shows its number with the word.
    m_pServingsBox->setSuffix(m_pServingsBox->value() == 1 ? " serving" : " servings");
    m_pPreview->ShowServing(GetServing());
}

std::optional<PersonalFood> CRecipeFoodDlg::CollectFood()
{
    // A name of blanks only is trimmed to an empty one before the check. The record is still
    // unfilled at that point, so CheckFood cannot judge the nutrients.
    PersonalFood food{m_pNameField->text().trimmed().toStdString(), {}};
    if (!CheckFood(food, m_pNameField))
        return std::nullopt;
    const std::optional<PersonalFoodRecord> record = MakePersonalFoodRecord(GetServing(), GetPyramidGroup());
    if (!record)
    {
        // The servings box is the field refused because a higher count makes each serving smaller.
        RefuseField(m_pServingsBox, QString::fromStdString(DescribeServingTooLarge()));
        return std::nullopt;
    }
    food.record = *record;
    return food;
}
