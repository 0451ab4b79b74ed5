#pragma once

#include "calculators/qt/CTemplateDialog.h"

#include <array>
#include <cstdint>

// "Set Mouse Button Option": what the left and the right mouse button offer for quick amount
// input. OK stores both and makes them the process-wide modes at once.
class CMouseOptionDlg : public CTemplateDialog
{
    Q_OBJECT

public:
    explicit CMouseOptionDlg(QWidget* pParent = nullptr);

protected:
    void OnOk() override;

private:
    std::array<std::int16_t, 2> m_nModes{};
};
