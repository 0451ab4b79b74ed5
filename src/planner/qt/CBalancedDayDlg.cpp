/*
 * Builds the dialog and carries one planning run from the click to its outcome. PlanDay loads the
 * solver, turns the choices into a request, runs the planner, gives the planned day to the
 * window's callback and reports through ShowOutcome. Since ShowOutcome hides the plan button, a
 * dialog shows one outcome at most; a solver that fails to load skips that step, so the user can
 * try again.
 */
#include "planner/qt/CBalancedDayDlg.h"

#include "gui/qt/AppText.h"
#include "gui/qt/CWaitCursor.h"
#include "gui/qt/MessageBox.h"
#include "menugen/CMenuGenerator.h"
#include "menugen/MenuRandom.h"
#include "nutrients/qt/NutrientAsset.h"
#include "strings/StringIds.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace
{
// The steps of the calorie level's arrows.
constexpr int CALORIE_STEP = 50;
// Each plan draws its seed from the program's random sequence.
constexpr int SEED_COUNT = 32768;
// Wide enough for the introduction to wrap in a few lines.
constexpr int DIALOG_WIDTH_CHARACTERS = 64;

// One meal without foods is enough for false, as there is then still something to plan.
bool AreAllMealsLogged(const CTallyDoc& day)
{
    for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
        if (day.GetMeal(nMeal).Count() == 0)
            return false;
    return true;
}
} // namespace

// The plan button is created through m_pButtons, so m_pButtons must stay declared before
// m_pPlanButton in the class: members are initialised in the order of their declaration.
CBalancedDayDlg::CBalancedDayDlg(const CTallyDoc& day, int nRecommendedCalories, PlanTaker takePlan,
                                 QWidget* pParent, SolverLoader loadSolver)
    : QDialog(pParent), m_day(day), m_takePlan(std::move(takePlan)), m_loadSolver(std::move(loadSolver)),
      m_pCalories(new QSpinBox), m_pPersonalFoods(new QCheckBox(LoadQString(IDS_USE_PERSONAL_FOODS))),
      m_pKeepLoggedMeals(new QCheckBox(LoadQString(IDS_KEEP_LOGGED_MEALS))), m_pOutcome(new QLabel),
      m_pRelaxations(new QListWidget), m_pButtons(new QDialogButtonBox(QDialogButtonBox::Cancel)),
      m_pPlanButton(m_pButtons->addButton(LoadQString(IDS_PLAN_BUTTON), QDialogButtonBox::ActionRole))
{
    setObjectName("balancedDayDialog");
    setWindowTitle(LoadQString(IDS_BALANCED_DAY_TITLE));

    auto* pIntro = new QLabel(LoadQString(IDS_BALANCED_DAY_INTRO));
    pIntro->setWordWrap(true);
    pIntro->setMinimumWidth(pIntro->fontMetrics().averageCharWidth() * DIALOG_WIDTH_CHARACTERS);
    m_pCalories->setObjectName("calorieLevelField");
    m_pCalories->setRange(MIN_MENU_CALORIES, MAX_MENU_CALORIES);
    m_pCalories->setSingleStep(CALORIE_STEP);
    m_pCalories->setSuffix(LoadQString(IDS_CALORIE_LEVEL_SUFFIX));
    // A recommendation outside the range starts at the nearer end of it.
    m_pCalories->setValue(std::clamp(nRecommendedCalories, MIN_MENU_CALORIES, MAX_MENU_CALORIES));
    m_pPersonalFoods->setObjectName("personalFoodsBox");
    m_pKeepLoggedMeals->setObjectName("keepLoggedMealsBox");
    m_pOutcome->setObjectName("planOutcome");
    m_pOutcome->setWordWrap(true);
    m_pOutcome->hide();
    m_pRelaxations->setObjectName("relaxationList");
    m_pRelaxations->hide();
    m_pPlanButton->setObjectName("planButton");
    m_pPlanButton->setDefault(true);
    connect(m_pPlanButton, &QPushButton::clicked, this, &CBalancedDayDlg::PlanDay);
    // Cancel and Close both have the reject role, so this connection also serves the Close button
    // that ShowOutcome puts in.
    connect(m_pButtons, &QDialogButtonBox::rejected, this, &CBalancedDayDlg::reject);

    auto* pChoices = new QFormLayout;
    pChoices->addRow(LoadQString(IDS_CALORIE_LEVEL_LABEL), m_pCalories);
    pChoices->addRow(m_pPersonalFoods);
    pChoices->addRow(m_pKeepLoggedMeals);
    // Installed on the dialog, the layout makes it the parent of the widgets, which are then
    // deleted with it.
    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(pIntro);
    pLayout->addLayout(pChoices);
    pLayout->addWidget(m_pOutcome);
    pLayout->addWidget(m_pRelaxations);
    pLayout->addWidget(m_pButtons);
    m_pCalories->setFocus();
}

// Though const, each call takes a number from the random sequence, so PlanDay calls it once and
// uses that request for both the check and the plan.
DayPlanRequest CBalancedDayDlg::MakeRequest() const
{
    DayPlanRequest request;
    request.nCalories = m_pCalories->value();
    request.nSeed = static_cast<std::uint32_t>(DrawMenuRandom(SEED_COUNT));
    request.bPersonalFoods = m_pPersonalFoods->isChecked();
    request.bKeepLoggedMeals = m_pKeepLoggedMeals->isChecked();
    return request;
}

void CBalancedDayDlg::PlanDay()
{
    std::string error;
    // Comes before the request, so a failed load uses up no random number and leaves the choices
    // as they were.
    const IMipSolver* pSolver = m_loadSolver(error);
    if (pSolver == nullptr)
    {
        MessageBox::ShowMessage(this, LoadQString(IDS_SOLVER_NOT_LOADED).arg(QString::fromStdString(error)));
        return;
    }
    const DayPlanRequest request = MakeRequest();
    // With all meals kept and none empty, the planner would have nothing to fill, so it is not
    // run.
    if (request.bKeepLoggedMeals && AreAllMealsLogged(m_day))
    {
        ShowOutcome(LoadQString(IDS_NOTHING_TO_PLAN), {});
        return;
    }
    // Declared outside the block to outlive it; the wait cursor's object ends with the block,
    // before any outcome is shown.
    DayPlan plan;
    {
        const CWaitCursor waitCursor;
        const CFoodNutrients foods = GetFoodNutrients();
        const ReferenceIntakes intakes = ReadStoredReferenceIntakes();
        plan = CBalancedDayPlanner(*pSolver, foods, intakes).PlanDay(m_day, request);
    }
    // The callback is not reached here, so the window's day stays unchanged.
    if (!plan.bPlanned)
    {
        ShowOutcome(LoadQString(IDS_NO_PLAN).arg(QString::fromStdString(plan.problem)), {});
        return;
    }
    // A separate document, as m_day is read-only here. The energy below is computed from it and so
    // does not depend on what the callback does with the day.
    const CTallyDoc planned = MakePlannedDay(m_day, plan);
    m_takePlan(planned);
    const QString energy = QString::number(ComputeDayNutrients(planned)[NUTRIENT_ENERGY]);
    ShowOutcome(LoadQString(plan.relaxations.empty() ? IDS_PLAN_MEETS_EVERY_GUIDELINE : IDS_PLAN_GAVE_WAY)
                    .arg(energy),
                plan.relaxations);
}

// Adds to the list without clearing it, which relies on being called once per dialog.
void CBalancedDayDlg::ShowOutcome(const QString& text, const std::vector<Relaxation>& relaxations)
{
    m_pOutcome->setText(text);
    m_pOutcome->show();
    for (const Relaxation& relaxation : relaxations)
        m_pRelaxations->addItem(QString::fromStdString(DescribeRelaxation(relaxation)));
    m_pRelaxations->setVisible(!relaxations.empty());
    // The button box shows its buttons anew when its standard ones change.
    m_pButtons->setStandardButtons(QDialogButtonBox::Close);
    m_pPlanButton->hide();
    QPushButton* pClose = m_pButtons->button(QDialogButtonBox::Close);
    // The plan button held the default until now; handing it to Close lets Enter close the dialog.
    pClose->setDefault(true);
    pClose->setFocus();
    // The outcome and perhaps the list have just become visible and need room.
    adjustSize();
}
