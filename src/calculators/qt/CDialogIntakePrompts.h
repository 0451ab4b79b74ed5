#pragma once

#include "calculators/IntakeSequence.h"

class QWidget;

// The prompts of the intake sequence as the program's dialogs, shown modally over the parent.
class CDialogIntakePrompts : public IIntakePrompts
{
public:
    explicit CDialogIntakePrompts(QWidget* pParent) : m_pParent(pParent) {}

    void AskCaloricNeed() override;
    void AskIntakePreference() override;
    void ReportSettingsNotSaved() override;

private:
    QWidget* m_pParent;
};
