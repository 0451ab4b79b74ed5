#pragma once

#include "calculators/qt/CTemplateDialog.h"

#include <cstdint>

class QLabel;

// "NORMAL WEIGHT": the normal weight range for a height, sex and age band, following every change
// at once. OK stores height, age band and sex under "Recommended Weight".
class CNormalWeightDlg : public CTemplateDialog
{
    Q_OBJECT

public:
    explicit CNormalWeightDlg(QWidget* pParent = nullptr);

protected:
    void OnOk() override;

private:
    void StepHeight(int nStep);
    void SetSex(std::uint16_t sex);
    void SetAgeBand(std::uint16_t band);
    void ShowHeight();
    void ShowWeightRange();

    std::uint16_t m_nAgeBand;
    std::uint16_t m_nHeight;
    std::uint16_t m_nSex;
    QLabel* m_pHeightText;
    QLabel* m_pWeightRangeText;
};
