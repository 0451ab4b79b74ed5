#pragma once

#include "planner/BalancedDayPlanner.h"
#include "planner/MipSolverModule.h"

#include <QDialog>

#include <functional>
#include <string>

class QCheckBox;
class QDialogButtonBox;
class QLabel;
class QListWidget;
class QPushButton;
class QSpinBox;

// "Plan a Balanced Day": the calorie level, at first the person's recommended intake, whether the
// personal foods may be planned too and whether the meals that have foods logged stay as they are.
// Plan plans the day under a wait cursor and hands it to the window, which takes it as one step of
// its history; the dialog then tells the day's energy and lists each guideline that gave way, and
// only Close is left. A solver that cannot be loaded is said in a message box, and the day stays
// as it is.
class CBalancedDayDlg : public QDialog
{
    Q_OBJECT

public:
    using PlanTaker = std::function<void(const CTallyDoc& planned)>;
    using SolverLoader = std::function<const IMipSolver*(std::string& error)>;

    // The day must outlive the dialog; its plan goes to takePlan. The solver is loaded on the first
    // plan, by GetMipSolver unless told.
    CBalancedDayDlg(const CTallyDoc& day, int nRecommendedCalories, PlanTaker takePlan,
                    QWidget* pParent = nullptr, SolverLoader loadSolver = GetMipSolver);

private:
    void PlanDay();
    DayPlanRequest MakeRequest() const;
    // The outcome below the choices, with the guidelines that gave way if any; only Close is left.
    void ShowOutcome(const QString& text, const std::vector<Relaxation>& relaxations);

    const CTallyDoc& m_day;
    PlanTaker m_takePlan;
    SolverLoader m_loadSolver;
    QSpinBox* m_pCalories;
    QCheckBox* m_pPersonalFoods;
    QCheckBox* m_pKeepLoggedMeals;
    QLabel* m_pOutcome;
    QListWidget* m_pRelaxations;
    QDialogButtonBox* m_pButtons;
    QPushButton* m_pPlanButton;
};
