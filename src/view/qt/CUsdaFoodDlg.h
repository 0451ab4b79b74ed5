#pragma once

#include "fooddb/UsdaPersonalFood.h"
#include "view/qt/CPersonalFoodDlg.h"

#include <optional>
#include <string>

class CServingPreview;
class CUsdaFoodModel;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QTableView;

// "Add USDA Food": any of the USDA SR24 foods, found by words of its name as the user types,
// becomes a personal food of one of its household measures (or 100 g) times a count. The
// serving's values are shown before it is added, with the nutrients USDA does not give, which
// are stored as 0 (a food without its energy is refused); its name and pyramid group are
// proposed and may be changed.
class CUsdaFoodDlg : public CPersonalFoodDlg
{
    Q_OBJECT

public:
    explicit CUsdaFoodDlg(QWidget* pParent);

    // Lists every food with the one of the NDB number chosen, when the table has it.
    void SelectFood(int nNdb);

protected:
    std::optional<PersonalFood> CollectFood() override;
    std::optional<PersonalFoodSource> CollectSource() const override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void SetUpFoodTable();
    void LayOutControls();
    void FilterFoods(const QString& query);
    void ShowFood(int nRow);
    void ShowServing();
    const UsdaFood* GetCurrentFood() const;
    UsdaAmount GetAmount() const;

    const CUsdaFoodTable& m_table;
    CUsdaFoodModel* m_pModel;
    QLineEdit* m_pSearchField;
    QTableView* m_pFoodTable;
    QComboBox* m_pMeasureList;
    QDoubleSpinBox* m_pCountBox;
    CServingPreview* m_pPreview;
    // Which values USDA does not give for the food, and what becomes of them.
    QLabel* m_pUnknownNote;
    QLineEdit* m_pNameField;
    // The name last proposed: the proposal follows the amount until the user writes another.
    QString m_proposedName;
};
