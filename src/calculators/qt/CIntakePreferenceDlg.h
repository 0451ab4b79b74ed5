#pragma once

#include "calculators/IntakeRange.h"
#include "calculators/qt/CTemplateDialog.h"
#include "fooddb/NutrientDescriptors.h"

#include <array>
#include <optional>

class QLineEdit;

// "NUTRIENT INTAKE PREFERENCE for RDA Analysis": the preferred daily range of Energy .. Sodium,
// one row per nutrient with a "Use RDA" button that restores the row's default. OK checks the 14
// fields, orders them and stores them as the process-wide preference.
class CIntakePreferenceDlg : public CTemplateDialog
{
    Q_OBJECT

public:
    explicit CIntakePreferenceDlg(QWidget* pParent = nullptr);

protected:
    void OnOk() override;

private:
    void UseRecommendedIntake(int nNutrient);
    void ShowFields();
    // Each field's number, or empty after the message about the first field that holds none.
    std::optional<IntakeRange> TakeFields();

    IntakeRange m_range;
    std::array<QLineEdit*, INTAKE_NUTRIENT_COUNT> m_lowEdits{};
    std::array<QLineEdit*, INTAKE_NUTRIENT_COUNT> m_highEdits{};
};
