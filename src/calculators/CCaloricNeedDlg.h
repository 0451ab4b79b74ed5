#pragma once

#include "calculators/CTemplateDialog.h"
#include "calculators/PersonFacts.h"

#include <array>
#include <cstdint>

class QLabel;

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

private:
    // A number of the facts stepped by a spin button: its limits and the text that shows it.
    struct SpinnedFact
    {
        std::uint16_t PersonFacts::*pMember;
        std::uint16_t nMin;
        std::uint16_t nMax;
        QLabel* pText;
    };

    void AddSpinnedFact(SpinnedFact fact, const QString& spinName, const DialogRect& rect, int nDelay);
    void StepFact(const SpinnedFact& fact, int nStep);
    void ShowFact(const SpinnedFact& fact);
    void ShowKilograms();
    void ShowIntake();

    PersonFacts m_facts;
    QLabel* m_pKilogramsText;
    std::array<QLabel*, 7> m_intakeTexts{};
};
