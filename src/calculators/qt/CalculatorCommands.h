#pragma once

#include "fooddb/NutrientVector.h"

class QWidget;

// The calculator and preference dialogs as the frame and the view open them. Each shows its dialog
// modally over the parent; a confirmed dialog has stored its values and updated the process-wide
// state of IntakeState.h, a cancelled one has changed nothing.

// Frame and view commands 32768, 32769 and 32947.
void ShowDesirableWeightDialog(QWidget* pParent);
void ShowCaloricNeedDialog(QWidget* pParent);
void ShowMouseOptionDialog(QWidget* pParent);

// View commands 32794 and 32782.
void ShowIntakePreferenceDialog(QWidget* pParent);
void ShowFatWarningDialog(QWidget* pParent);

// The recommended intake of the stored personal facts; while age or ideal weight is missing it
// first shows the caloric-need dialog, again after every cancel.
NutrientVector GetRecommendedIntake(QWidget* pParent = nullptr);

// Called when the first view is shown: loads g_intakeLow and g_intakeHigh, or on the first run
// takes the user through the caloric-need and the intake-preference dialog, each until confirmed.
void LoadIntakePreference(QWidget* pParent);
