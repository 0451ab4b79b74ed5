#pragma once

#include "calculators/PersonFacts.h"
#include "calculators/qt/CTemplateDialog.h"
#include "fooddb/NutrientDescriptors.h"

#include <array>
#include <cstdint>
#include <functional>

class CSpinButton;
class QLabel;
class QLineEdit;

// "CALORIC NEED and NUTRIENT REQUIREMENTS": age, ideal weight, activity level and person group,
// and the recommended intake they give. OK stores the facts and asks for the % RDA column to be
// recomputed.
class CCaloricNeedDlg : public CTemplateDialog
{
    Q_OBJECT

public:
    explicit CCaloricNeedDlg(QWidget* pParent = nullptr);

protected:
    void OnOk() override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // A number of the facts stepped by a spin button: its limits and how it is shown.
    struct SpinnedFact
    {
        std::uint16_t PersonFacts::*pMember;
        std::uint16_t nMin;
        std::uint16_t nMax;
        QWidget* pNumber; // the label or field that shows it
    };

    CSpinButton* AddSpinnedFact(SpinnedFact fact, const QString& spinName, const DialogRect& rect,
                                int nDelay);
    void StepFact(const SpinnedFact& fact, int nStep);
    void ShowFact(const SpinnedFact& fact);
    // The ideal weight as typed, once it is a weight the dialog takes.
    void TakeTypedWeight(const QString& text);
    void ShowKilograms();
    void ShowIntake();

    PersonFacts m_facts;
    QLineEdit* m_pWeightField;
    CSpinButton* m_pWeightSpin = nullptr;
    QLabel* m_pKilogramsText;
    std::array<QLabel*, INTAKE_NUTRIENT_COUNT> m_intakeTexts{};
};
