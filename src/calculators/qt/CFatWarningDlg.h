#pragma once

#include "calculators/qt/CTemplateDialog.h"

#include <cstdint>

class QLabel;

// "SET FAT WARNING LEVEL": the percentage of energy from fat above which foods, meals and the day
// are flagged, 0..99. OK stores it and makes it the process-wide level at once.
class CFatWarningDlg : public CTemplateDialog
{
    Q_OBJECT

public:
    explicit CFatWarningDlg(QWidget* pParent = nullptr);

protected:
    void OnOk() override;

private:
    void StepLevel(int nStep);
    void ShowLevel();

    std::uint16_t m_nLevel;
    QLabel* m_pLevelText;
};
