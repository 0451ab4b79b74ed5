/*
 * Turns a meal into one personal food by dividing its nutrient totals by a serving count. The
 * constructor takes the totals and ingredients from the meal once, and after that only the name,
 * the count and the pyramid group change. Each change of the count runs ShowServing(), which
 * previews the result of GetServing(). CollectFood() builds its record from that same function, so
 * the preview and the collected food agree.
 */
#include "view/qt/CRecipeFoodDlg.h"

#include "document/CMeal.h"
#include "fooddb/RecipeFood.h"
#include "gui/qt/AppText.h"
#include "nutrients/FoodIngredients.h"
#include "strings/StringIds.h"
#include "view/qt/CServingPreview.h"

#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpinBox>
#include <QVBoxLayout>

namespace
{
constexpr int LARGEST_SERVING_COUNT = 1000;
} // namespace

CRecipeFoodDlg::CRecipeFoodDlg(QWidget* pParent, const CMeal& meal, const QString& mealName)
    : CPersonalFoodDlg(pParent, LoadQString(IDS_RECIPE_FOOD_TITLE)), m_totals(ComputeMealNutrients(meal)),
      m_ingredients(FindMealIngredients(meal, GetPersonalFoodSources())), m_pNameField(CreateNameField()),
      m_pServingsBox(new QSpinBox(this)), m_pPreview(new CServingPreview(this))
{
    auto* pSummary = new QLabel(
        LoadQString(IDS_MEAL_SUMMARY)
            .arg(mealName, LoadQString(meal.Count() == 1 ? IDS_ONE_FOOD : IDS_FOOD_COUNT).arg(meal.Count()))
            .arg(m_totals[NUTRIENT_WEIGHT])
            .arg(m_totals[NUTRIENT_ENERGY]),
        this);
    pSummary->setObjectName("mealSummary");
    m_pNameField->setPlaceholderText(LoadQString(IDS_RECIPE_NAME_EXAMPLE));
    m_pServingsBox->setObjectName("recipeServings");
    // Setting the range moves the box from its initial 0 to 1, so the divisor in GetServing() is
    // never zero and the first preview is the whole meal as one serving.
    m_pServingsBox->setRange(1, LARGEST_SERVING_COUNT);
    m_pServingsBox->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);

    auto* pForm = new QFormLayout;
    pForm->addRow(pSummary);
    pForm->addRow(LoadQString(IDS_NAME_LABEL), m_pNameField);
    pForm->addRow(LoadQString(IDS_SERVING_COUNT_LABEL), m_pServingsBox);
    pForm->addRow(LoadQString(IDS_ONE_SERVING_LABEL), m_pPreview);
    pForm->addRow(LoadQString(IDS_PYRAMID_GROUP_LABEL), CreatePyramidGroupList());
    GetLayout()->addLayout(pForm);
    AddButtons();

    SelectPyramidGroup(FindMainPyramidGroup(ComputeMealPyramidServings(meal)));
    connect(m_pServingsBox, &QSpinBox::valueChanged, this, &CRecipeFoodDlg::ShowServing);
    // The box took its first value before the signal was connected, so the suffix and the preview
    // are filled here by hand.
    ShowServing();
    m_pNameField->setFocus();
}

std::optional<PersonalFoodSource> CRecipeFoodDlg::CollectSource() const
{
    // Without the ingredients of the whole meal there is no source to give, though CollectFood()
    // can still succeed.
    if (!m_ingredients)
        return std::nullopt;
    // The ingredients stay those of the whole meal; the count goes with them undivided.
    return PersonalFoodSource{PersonalFoodOrigin::Recipe, m_pServingsBox->value(), *m_ingredients};
}

NutrientVector CRecipeFoodDlg::GetServing() const
{
    // The division starts from the full totals each time: going from 4 servings to 2 halves the
    // meal, not the earlier quarter, so rounding does not build up.
    return DivideIntoServings(m_totals, m_pServingsBox->value());
}

void CRecipeFoodDlg::ShowServing()
{
    // "1 serving", "2 servings": the box shows its number with the word.
    m_pServingsBox->setSuffix(
        LoadQString(m_pServingsBox->value() == 1 ? IDS_ONE_SERVING_SUFFIX : IDS_SERVING_COUNT_SUFFIX));
    m_pPreview->ShowServing(GetServing());
}

std::optional<PersonalFood> CRecipeFoodDlg::CollectFood()
{
    // The record is still empty while CheckFood() runs; it is filled in only once the nutrients
    // and the group have made a valid one.
    PersonalFood food{m_pNameField->text().trimmed().toStdString(), {}};
    if (!CheckFood(food, m_pNameField))
        return std::nullopt;
    const std::optional<PersonalFoodRecord> record = MakePersonalFoodRecord(GetServing(), GetPyramidGroup());
    if (!record)
    {
        // The refusal goes to the count because a higher count is what makes the serving smaller.
        RefuseField(m_pServingsBox, QString::fromStdString(DescribeServingTooLarge()));
        return std::nullopt;
    }
    food.record = *record;
    return food;
}
