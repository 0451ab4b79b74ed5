#pragma once

#include "fooddb/NutrientVector.h"
#include "view/qt/CPersonalFoodDlg.h"

class CMeal;
class CServingPreview;
class QLineEdit;
class QSpinBox;

// "Save Meal as Personal Food": the current meal becomes one personal food, a recipe. The user
// names it and says how many servings it makes; one serving is the meal's totals divided by that
// count, counted in the pyramid group that holds most of the meal's servings unless the user
// chooses another.
class CRecipeFoodDlg : public CPersonalFoodDlg
{
    Q_OBJECT

public:
    CRecipeFoodDlg(QWidget* pParent, const CMeal& meal, const QString& mealName);

protected:
    std::optional<PersonalFood> CollectFood() override;
    std::optional<PersonalFoodSource> CollectSource() const override;

private:
    NutrientVector GetServing() const;
    void ShowServing();

    NutrientVector m_totals;
    // What the meal is made of, where every entry's ingredients are known.
    std::optional<std::vector<FoodIngredient>> m_ingredients;
    QLineEdit* m_pNameField;
    QSpinBox* m_pServingsBox;
    CServingPreview* m_pPreview;
};
