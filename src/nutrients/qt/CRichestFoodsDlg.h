#pragma once

#include "nutrients/FoodRanking.h"
#include "nutrients/INutrientDayWindow.h"

#include <QDialog>

#include <functional>

class CRichestFoodsModel;
class QComboBox;
class QTableView;

// "Foods Richest in...": the built-in foods, the personal foods whose nutrients are known and all
// the USDA foods, ranked by the nutrient chosen per 100 g or per 100 kcal. Taking a food (a double
// click, or Enter) eats a built-in or personal food in the active day's current meal, as "I Eat"
// does, or opens "Add USDA Food" on a USDA food. It stays open beside the days.
class CRichestFoodsDlg : public QDialog
{
    Q_OBJECT

public:
    // The day window active at the moment asked, or null.
    using ActiveDayWindow = std::function<INutrientDayWindow*()>;

    CRichestFoodsDlg(ActiveDayWindow activeDay, QWidget* pParent);

    // Ranks by the nutrient the active day reaches the least share of the person's reference
    // intake of.
    void StartWithLeastReachedNutrient();
    void SelectNutrient(TrackedNutrient nutrient);
    void SelectBasis(RankingBasis basis);
    TrackedNutrient GetNutrient() const;
    RankingBasis GetBasis() const;

    // The food of the row goes into the active day.
    void TakeFood(int nRow);

private:
    void SetUpFoodTable();
    void LayOutControls();
    void Rank();

    ActiveDayWindow m_activeDay;
    CRichestFoodsModel* m_pModel;
    QComboBox* m_pNutrientList;
    QComboBox* m_pBasisList;
    QTableView* m_pFoodTable;
};
