#include "NutrientWindowsTestSupport.h"

#include "fooddb/NutrientMath.h"
#include "gui/CommandIds.h"
#include "nutrients/qt/CRichestFoodsDlg.h"
#include "nutrients/qt/NutrientAsset.h"
#include "view/qt/CUsdaFoodDlg.h"
#include "view/qt/UsdaFoodAsset.h"

#include <QAbstractItemModel>
#include <QTableView>
#include <QTest>
#include <QTimer>

#include <algorithm>

namespace
{
// The day's frame with "Foods Richest in..." opened on it.
class RichestFoodsTest : public NutrientWindowsTest
{
protected:
    void Open()
    {
        m_pFrame->GetAction(ID_RICHEST_FOODS)->trigger();
        m_pDialog = m_pFrame->findChild<CRichestFoodsDlg*>("richestFoodsDialog");
        ASSERT_NE(m_pDialog, nullptr);
        m_pTable = m_pDialog->findChild<QTableView*>("richestFoods");
        ASSERT_NE(m_pTable, nullptr);
    }

    QAbstractItemModel* Model() const { return m_pTable->model(); }
    QString Cell(int row, int column) const { return Model()->index(row, column).data().toString(); }
    int FindRow(const QString& origin) const
    {
        for (int row = 0; row < Model()->rowCount(); ++row)
            if (Cell(row, 1) == origin)
                return row;
        return -1;
    }
    void DoubleClick(int row) const
    {
        const QModelIndex index = Model()->index(row, 0);
        m_pTable->scrollTo(index);
        // A double click follows a first click on the same row, as a user's does.
        const QPoint cell = m_pTable->visualRect(index).center();
        QTest::mouseClick(m_pTable->viewport(), Qt::LeftButton, {}, cell);
        QTest::mouseDClick(m_pTable->viewport(), Qt::LeftButton, {}, cell);
    }

    CRichestFoodsDlg* m_pDialog = nullptr;
    QTableView* m_pTable = nullptr;
};
} // namespace

// It opens on the nutrient the day reaches the least share of, and lists every food that knows the
// one chosen, richest first, each by its name and where it comes from.
TEST_F(RichestFoodsTest, OpensOnTheNutrientTheDayLacksAndRanksEveryFood)
{
    m_pView->AddFoodToMeal(0, 0);   // a cup of milk
    m_pView->AddFoodToMeal(506, 0); // an artichoke
    Open();
    EXPECT_TRUE(m_pDialog->isVisible());
    const TrackedNutrient lacking = FindLeastReachedNutrient(
        ComputeDayNutrients(Day(), GetFoodNutrients()).totals, GetReferenceIntakes(40, PERSON_MALE));
    EXPECT_NE(lacking, TRACKED_FIBRE) << "the day should lack something other than the first nutrient";
    EXPECT_EQ(m_pDialog->GetNutrient(), lacking);
    EXPECT_EQ(m_pDialog->windowTitle().toStdString(), "Foods Richest in " + GetTrackedNutrientName(lacking));

    m_pDialog->SelectNutrient(TRACKED_IRON);
    m_pDialog->SelectBasis(RankingBasis::Per100Kilocalories);
    EXPECT_EQ(m_pDialog->windowTitle(), "Foods Richest in Iron");
    EXPECT_EQ(Model()->headerData(2, Qt::Horizontal).toString(), "Iron (mg) per 100 kcal");
    const std::vector<RichFood> ranked = RankAllFoods(GetFoodNutrients(), GetNutrientTable(), 2, TRACKED_IRON,
                                                      RankingBasis::Per100Kilocalories);
    ASSERT_EQ(Model()->rowCount(), static_cast<int>(ranked.size()));
    EXPECT_GT(Model()->rowCount(), 8000);
    const CUsdaFoodTable& usda = GetUsdaFoodTable();
    for (int row = 0; row < Model()->rowCount(); ++row)
    {
        const RichFood& food = ranked[static_cast<std::size_t>(row)];
        ASSERT_EQ(Cell(row, 2).toStdString(), FormatTrackedAmount(food.dAmount)) << row;
        const char* pszOrigin = food.origin == RichFoodOrigin::Builtin    ? "Built-in"
                                : food.origin == RichFoodOrigin::Personal ? "Personal"
                                                                          : "USDA";
        ASSERT_EQ(Cell(row, 1), pszOrigin) << row;
        // USDA's own name, found by the NDB number: the two tables list the same foods in one order.
        ASSERT_EQ(Cell(row, 0).toStdString(), food.origin == RichFoodOrigin::Usda
                                                  ? usda.At(food.nKey).description
                                                  : GetFoodName(static_cast<FoodId>(food.nKey)))
            << row;
    }
    EXPECT_EQ(Cell(FindRow("Personal"), 0), "Milk, reduced fat, 2% [1 cup]");
    EXPECT_EQ(m_pTable->currentIndex().row(), 0);
}

// A double click (or Enter) eats a built-in or personal food in the current meal as one step to
// undo, and opens Add USDA Food on a USDA food; without a day it does nothing.
TEST_F(RichestFoodsTest, TakingAFoodEatsItOrOpensAddUsdaFoodOnIt)
{
    m_pView->SelectMeal(2);
    Open();
    m_pDialog->SelectNutrient(TRACKED_CALCIUM);

    const int builtinRow = FindRow("Built-in");
    DoubleClick(builtinRow);
    ASSERT_EQ(Day().GetMeal(2).Count(), 1);
    const CFood eaten = Day().GetMeal(2).At(0);
    EXPECT_EQ(QString::fromStdString(GetFoodName(eaten.GetId())), Cell(builtinRow, 0));
    EXPECT_EQ(eaten.GetAmount(), ComputeEntryNutrients(eaten.GetId(), 0)[NUTRIENT_WEIGHT]);
    EXPECT_TRUE(m_pDialog->isVisible());

    QApplication::setActiveWindow(m_pDialog);
    m_pTable->setFocus();
    m_pTable->setCurrentIndex(Model()->index(FindRow("Personal"), 0));
    QTest::keyClick(m_pTable, Qt::Key_Return);
    ASSERT_EQ(Day().GetMeal(2).Count(), 2);
    EXPECT_EQ(Day().GetMeal(2).At(1).GetId(), kUsdaMilk);
    EXPECT_TRUE(m_pDialog->isVisible());

    m_pFrame->ExecuteCommand(ID_EDIT_UNDO);
    EXPECT_EQ(Day().GetMeal(2).Count(), 1);

    const int usdaRow = FindRow("USDA");
    QString chosen;
    QTimer::singleShot(0,
                       [&]
                       {
                           auto* pUsda = qobject_cast<CUsdaFoodDlg*>(QApplication::activeModalWidget());
                           ASSERT_NE(pUsda, nullptr);
                           chosen =
                               pUsda->findChild<QTableView*>("usdaTable")->currentIndex().data().toString();
                           pUsda->reject();
                       });
    DoubleClick(usdaRow);
    EXPECT_EQ(chosen, Cell(usdaRow, 0));
    EXPECT_EQ(Day().GetMeal(2).Count(), 1);

    ASSERT_TRUE(m_pFrame->GetDocuments().CloseAllDays());
    m_pDialog->TakeFood(builtinRow);
    EXPECT_TRUE(m_pDialog->isVisible());
}
