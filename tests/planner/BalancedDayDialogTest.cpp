#include "view/ViewTestSupport.h"

#include "document/DayFile.h"
#include "gui/CommandIds.h"
#include "menugen/MenuRandom.h"
#include "nutrients/ReferenceIntakes.h"
#include "nutrients/qt/NutrientAsset.h"
#include "planner/qt/CBalancedDayDlg.h"
#include "pyramid/FoodPyramid.h"
#include "support/BalancedDayChecker.h"
#include "support/SaltyBreakfast.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QSpinBox>

namespace
{
constexpr int BREAKFAST = 0;
constexpr FoodId MILK = 0;

class BalancedDayDialog : public TallyViewTest
{
protected:
    template <class Widget> static Widget* FindIn(QWidget& dialog, const char* name)
    {
        auto* pWidget = dialog.findChild<Widget*>(name);
        EXPECT_NE(pWidget, nullptr) << name;
        return pWidget;
    }

    // What the dialog showed once its plan was made.
    struct Outcome
    {
        int nCalorieField = 0;
        QString text;
        QStringList relaxations;
        bool bPlanLeft = true; // whether Plan is still there to press
    };

    // Runs the command; in its dialog ticks "keep the meals I have logged", plans and closes.
    Outcome PlanKeepingTheLoggedMeals(CTallyView& view)
    {
        Outcome outcome;
        QTimer::singleShot(
            0,
            [&]
            {
                auto* pDialog = qobject_cast<CBalancedDayDlg*>(QApplication::activeModalWidget());
                ASSERT_NE(pDialog, nullptr);
                outcome.nCalorieField = FindIn<QSpinBox>(*pDialog, "calorieLevelField")->value();
                FindIn<QCheckBox>(*pDialog, "keepLoggedMealsBox")->setChecked(true);
                QTest::mouseClick(FindIn<QPushButton>(*pDialog, "planButton"), Qt::LeftButton);
                outcome.text = FindIn<QLabel>(*pDialog, "planOutcome")->text();
                outcome.bPlanLeft = FindIn<QPushButton>(*pDialog, "planButton")->isVisible();
                const auto* pList = FindIn<QListWidget>(*pDialog, "relaxationList");
                for (int i = 0; i < pList->count(); ++i)
                    outcome.relaxations.push_back(pList->item(i)->text());
                QTest::mouseClick(pDialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close),
                                  Qt::LeftButton);
            });
        EXPECT_TRUE(view.HandleCommand(ID_PLAN_BALANCED_DAY));
        return outcome;
    }
};
} // namespace

// A breakfast logged as salty (ham and pickles) stays as it is; the other meals are planned in one
// step of the history, the dialog names the sodium that gave way, and one undo brings the day back.
TEST_F(BalancedDayDialog, PlansTheEmptyMealsAroundTheLoggedOnesAsOneStep)
{
    AppendSaltyBreakfast(m_day.GetMeal(BREAKFAST));
    m_day.GetMeal(BREAKFAST).Append(MILK, 0); // a cup, amount 0 as logged
    CTallyView& view = OpenView();
    m_day.SetModified(false);
    g_recommendedIntake[NUTRIENT_ENERGY] = 2345;
    SeedMenuRandom(5);
    const std::string before = StoreDay(m_day);
    const std::vector<CFood> breakfast = CopyMealEntries(m_day.GetMeal(BREAKFAST));

    const Outcome outcome = PlanKeepingTheLoggedMeals(view);
    EXPECT_EQ(outcome.nCalorieField, 2345) << "the person's recommended intake";
    EXPECT_FALSE(outcome.bPlanLeft) << "only Close is left";
    EXPECT_EQ(CopyMealEntries(m_day.GetMeal(BREAKFAST)), breakfast);
    EXPECT_GT(m_day.GetMeal(2).Count(), 0);
    EXPECT_GT(m_day.GetMeal(4).Count(), 0);
    EXPECT_TRUE(m_day.IsModified());
    EXPECT_EQ(view.GetEditor().GetDayNutrients(), ComputeDayNutrients(m_day));
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);

    // The dialog lists what the day itself misses, as the tests' checker finds it.
    const CFoodNutrients foods = GetFoodNutrients();
    const BalancedDayCheck check = CheckBalancedDay(m_day, 2345, ReadStoredReferenceIntakes(), foods,
                                                    {true, false, false, false, false, false});
    EXPECT_EQ(check.failures.size(), check.unmet.size()) << "the planned meals are made up as meals are";
    EXPECT_EQ(outcome.relaxations.size(), static_cast<qsizetype>(check.unmet.size()));
    EXPECT_EQ(outcome.relaxations.filter("sodium").size(), 1) << outcome.relaxations.join("\n").toStdString();
    EXPECT_TRUE(outcome.text.contains(QString::number(ComputeDayNutrients(m_day)[NUTRIENT_ENERGY]) + " kcal"))
        << outcome.text.toStdString();

    // The day's pyramid is on the pane.
    const PyramidServings servings =
        CountFatAsSweets(ComputeDayPyramidServings(m_day), ComputeDayNutrients(m_day)[NUTRIENT_TOTAL_FAT]);
    const PixelRect bread =
        GetPyramidFillRect(ComputePyramidBands(view.GetAnalysisLayout(), servings), PYRAMID_BREAD);
    EXPECT_EQ(PanePixel((bread.left + bread.right) / 2, (bread.top + bread.bottom) / 2),
              PANE_BLUE & 0xFFFFFF);

    ASSERT_TRUE(view.HandleCommand(ID_EDIT_UNDO));
    EXPECT_EQ(StoreDay(m_day), before);
    EXPECT_FALSE(view.IsCommandEnabled(ID_EDIT_UNDO));
    EXPECT_FALSE(m_day.IsModified());
}

// The first plan loads the solver; where it cannot be loaded a message says so and why, and the
// day is left as it is.
TEST_F(BalancedDayDialog, SaysSoWhenTheSolverCannotBeLoaded)
{
    bool bTaken = false;
    CBalancedDayDlg dialog(
        m_day, 2000, [&](const CTallyDoc&) { bTaken = true; }, nullptr,
        [](std::string& error) -> const IMipSolver*
        {
            error = "liblipotrak-mip.so: cannot open shared object file";
            return nullptr;
        });
    dialog.show();
    QTest::mouseClick(FindIn<QPushButton>(dialog, "planButton"), Qt::LeftButton);
    EXPECT_EQ(MessageBox::ShownCount(), 1);
    EXPECT_EQ(MessageBox::LastText(), "The planner's solver could not be loaded, so no day can be planned:\n"
                                      "liblipotrak-mip.so: cannot open shared object file");
    EXPECT_FALSE(bTaken);
    EXPECT_TRUE(FindIn<QPushButton>(dialog, "planButton")->isVisible()) << "the dialog stays open to plan";
}
