#pragma once

#include "view/qt/CPersonalFoodDlg.h"

#include <array>

class QLineEdit;

// "New Personal Food": a food typed in by the user, its name, the serving it describes (kept in
// brackets after the name), the serving's weight and seven nutrients, and its pyramid group.
class CNewPersonalFoodDlg : public CPersonalFoodDlg
{
    Q_OBJECT

public:
    explicit CNewPersonalFoodDlg(QWidget* pParent);

protected:
    std::optional<PersonalFood> CollectFood() override;

private:
    QLineEdit* m_pNameField;
    QLineEdit* m_pServingField;
    std::array<QLineEdit*, NUTRIENT_COUNT> m_valueFields{};
};
