#include "NutrientWindowsTestSupport.h"

#include "fooddb/NutrientMath.h"
#include "gui/CommandIds.h"
#include "nutrients/qt/CNutrientDetailsDock.h"
#include "nutrients/qt/CNutrientDetailsTable.h"
#include "nutrients/qt/NutrientAsset.h"
#include "view/qt/CFoodListBox.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace
{
constexpr FoodId kMilk = 0; // 244 g a cup
constexpr FoodId kArtichoke = 506;

// The day's frame with "Nutrient Details" shown beside it.
class NutrientDetailsTest : public NutrientWindowsTest
{
protected:
    void SetUp() override
    {
        NutrientWindowsTest::SetUp();
        m_pFrame->ExecuteCommand(ID_NUTRIENT_DETAILS);
        m_pDock = m_pFrame->findChild<CNutrientDetailsDock*>("nutrientDetailsDock");
        ASSERT_NE(m_pDock, nullptr);
        m_pEntries = m_pView->findChild<CFoodListBox*>("mealEntryList");
        ASSERT_NE(m_pEntries, nullptr);
    }

    const CNutrientDetailsTable& Table() const { return m_pDock->GetTable(); }
    QString Amount(TrackedNutrient nutrient, NutrientScope scope) const
    {
        return Table().GetAmountText(nutrient, scope);
    }
    QString Label(const char* pszName) const { return m_pDock->findChild<QLabel*>(pszName)->text(); }

    // As the user clicks the entry's line.
    void ClickEntry(int nRow) const
    {
        const QRect line = m_pEntries->visualRect(m_pEntries->model()->index(nRow, 0));
        QTest::mouseClick(m_pEntries->viewport(), Qt::LeftButton, {}, line.center());
    }

    // The tracked nutrient of the entries, summed where known, as each entry's own profile gives it.
    static QString Sum(std::initializer_list<std::pair<FoodId, std::uint16_t>> entries,
                       TrackedNutrient nutrient)
    {
        const CFoodNutrients foods = GetFoodNutrients();
        std::optional<double> sum;
        for (const auto& [id, nGrams] : entries)
            if (const auto profile = foods.ComputeEntryProfile(id, nGrams))
                if (const auto amount = profile->Get(nutrient))
                    sum = sum.value_or(0) + *amount;
        return sum ? QString::fromStdString(FormatTrackedAmount(*sum)) : "NA";
    }

    CNutrientDetailsDock* m_pDock = nullptr;
    CFoodListBox* m_pEntries = nullptr;
};

// The colour of the bar of the nutrient's amount in the scope, as painted.
QRgb BarColour(const CNutrientDetailsTable& table, TrackedNutrient nutrient, NutrientScope scope)
{
    const QImage painted = const_cast<CNutrientDetailsTable&>(table).grab().toImage();
    const QRect cell = table.GetAmountCell(nutrient, scope);
    return painted.pixel(cell.left() + 2, cell.center().y());
}
} // namespace

// The food column follows the selected entry, the meal and day columns the edits, whoever makes
// them: the dock shows the new figures after each one.
TEST_F(NutrientDetailsTest, FollowsTheSelectionAndEveryEdit)
{
    EXPECT_TRUE(m_pDock->isVisible());
    EXPECT_TRUE(m_pFrame->GetAction(ID_NUTRIENT_DETAILS)->isChecked());
    EXPECT_EQ(Label("detailsFood"), "Food: none selected");
    EXPECT_EQ(Amount(TRACKED_CALCIUM, SCOPE_FOOD), "");

    m_pView->AddFoodToMeal(kMilk, 0);
    m_pView->AddFoodToMeal(kArtichoke, 0);
    const std::uint16_t nArtichoke = Day().GetMeal(0).At(1).GetAmount();
    m_pView->SelectMeal(4);
    m_pView->AddFoodToMeal(kMilk, 100);
    m_pView->SelectMeal(0);
    for (const TrackedNutrient nutrient : {TRACKED_CALCIUM, TRACKED_FIBRE, TRACKED_VITAMIN_C})
    {
        EXPECT_EQ(Amount(nutrient, SCOPE_MEAL), Sum({{kMilk, 244}, {kArtichoke, nArtichoke}}, nutrient));
        EXPECT_EQ(Amount(nutrient, SCOPE_DAY),
                  Sum({{kMilk, 244}, {kArtichoke, nArtichoke}, {kMilk, 100}}, nutrient));
    }

    ClickEntry(1);
    EXPECT_EQ(Amount(TRACKED_CALCIUM, SCOPE_FOOD), Sum({{kArtichoke, nArtichoke}}, TRACKED_CALCIUM));
    EXPECT_TRUE(Label("detailsFood").startsWith("Food: " + QString::fromStdString(GetFoodName(kArtichoke))))
        << Label("detailsFood").toStdString();
    ClickEntry(0);
    EXPECT_EQ(Amount(TRACKED_CALCIUM, SCOPE_FOOD), Sum({{kMilk, 244}}, TRACKED_CALCIUM));

    // A new amount, typed into the amount field.
    auto* pAmount = m_pView->findChild<QLineEdit*>("amountField");
    pAmount->setText("488");
    QTest::keyClick(pAmount, Qt::Key_Return);
    EXPECT_EQ(Amount(TRACKED_CALCIUM, SCOPE_FOOD), Sum({{kMilk, 488}}, TRACKED_CALCIUM));
    EXPECT_EQ(Amount(TRACKED_CALCIUM, SCOPE_MEAL),
              Sum({{kMilk, 488}, {kArtichoke, nArtichoke}}, TRACKED_CALCIUM));

    // Delete leaves no entry selected; undo brings it back selected.
    m_pView->findChild<QAbstractButton*>("deleteButton")->click();
    EXPECT_EQ(Amount(TRACKED_CALCIUM, SCOPE_FOOD), "");
    EXPECT_EQ(Amount(TRACKED_CALCIUM, SCOPE_DAY),
              Sum({{kArtichoke, nArtichoke}, {kMilk, 100}}, TRACKED_CALCIUM));
    m_pFrame->ExecuteCommand(ID_EDIT_UNDO);
    EXPECT_EQ(Amount(TRACKED_CALCIUM, SCOPE_FOOD), Sum({{kMilk, 488}}, TRACKED_CALCIUM));

    // Another meal: its own column, and no food selected.
    m_pView->SelectMeal(4);
    EXPECT_EQ(Amount(TRACKED_CALCIUM, SCOPE_MEAL), Sum({{kMilk, 100}}, TRACKED_CALCIUM));
    EXPECT_EQ(Amount(TRACKED_CALCIUM, SCOPE_FOOD), "");
    EXPECT_TRUE(Label("detailsMeal").startsWith("Meal: DINNER")) << Label("detailsMeal").toStdString();

    // Hidden and shown again with the key, it shows the day as it is now.
    m_pFrame->ExecuteCommand(ID_NUTRIENT_DETAILS);
    EXPECT_FALSE(m_pDock->isVisible());
    EXPECT_FALSE(m_pFrame->GetAction(ID_NUTRIENT_DETAILS)->isChecked());
    m_pView->ClearDay();
    m_pFrame->ExecuteCommand(ID_NUTRIENT_DETAILS);
    EXPECT_TRUE(m_pDock->isVisible());
    EXPECT_EQ(Amount(TRACKED_CALCIUM, SCOPE_DAY), "NA");
    EXPECT_EQ(Label("detailsDay"), "Day: No food of the day gives energy");
}

// A food whose values are not known shows NA throughout, also once its line is edited, and the
// meal and the day tell how much of their energy the known values cover.
TEST_F(NutrientDetailsTest, ShowsNotKnownAndTheEnergyTheKnownValuesCover)
{
    m_pView->AddFoodToMeal(kUsdaMilk, 0);
    m_pView->AddFoodToMeal(kTypedCookie, 0);
    ClickEntry(1);
    for (const TrackedNutrientInfo& info : GetTrackedNutrients())
        EXPECT_EQ(Amount(info.nutrient, SCOPE_FOOD), "NA") << info.key;
    EXPECT_EQ(Label("detailsFood"), "Food: Oatmeal cookie [1 cookie], 18 g. Not known for this food");
    // 122 kcal of milk, 80 of the cookie.
    const QString share = QString::fromStdString(FormatShareAsPercent(122.0 / 202.0));
    EXPECT_EQ(Label("detailsMeal"),
              "Meal: BREAKFAST. Known for foods giving " + share + " % of the meal's energy");
    EXPECT_EQ(Label("detailsDay"), "Day: Known for foods giving " + share + " % of the day's energy");
    EXPECT_EQ(Amount(TRACKED_CALCIUM, SCOPE_DAY), Sum({{kUsdaMilk, 244}}, TRACKED_CALCIUM));
    EXPECT_EQ(Table().GetBarTip(TRACKED_CALCIUM, SCOPE_FOOD), "");

    ClickEntry(0);
    EXPECT_EQ(Label("detailsFood"), "Food: Milk, reduced fat, 2% [1 cup], 244 g. Known for this food");
    EXPECT_EQ(Amount(TRACKED_CALCIUM, SCOPE_FOOD), Sum({{kUsdaMilk, 244}}, TRACKED_CALCIUM));
    EXPECT_EQ(Label("detailsReference"), "Reference intakes of Males, 31-50 years");

    // Once the milk's line is edited by hand, its record no longer fits it: its values are not
    // known, from the next command on, and nothing else is shown for them.
    m_folder.Write("userfood.txt", "\"Milk, 2%, mine [1 cup]\",244,122,8,12,5,3,20,115,2\n"
                                   "\"Oatmeal cookie [1 cookie]\",18,80,1,12,3,1,5,60,6\n");
    GetPersonalFoodDatabase().BeginCommand();
    QCoreApplication::processEvents();
    EXPECT_EQ(Label("detailsFood"), "Food: Milk, 2%, mine [1 cup], 244 g. Not known for this food");
    EXPECT_EQ(Amount(TRACKED_CALCIUM, SCOPE_FOOD), "NA");
    EXPECT_EQ(Amount(TRACKED_CALCIUM, SCOPE_DAY), "NA");
    EXPECT_EQ(Label("detailsDay"), "Day: Known for foods giving 0 % of the day's energy");
}

// Each bar takes the colour of how far its amount goes toward the reference intake, and its
// tooltip says so: the 1,000 mg of calcium of a man of 40, with an upper level of 2,500 mg.
TEST_F(NutrientDetailsTest, BarsTellHowFarEachAmountGoes)
{
    const struct
    {
        int nCups;
        QRgb colour;
        const char* pszMeaning;
    } cases[] = {
        {1, qRgb(255, 160, 0), "Below half of your reference intake"},
        {2, qRgb(255, 255, 0), "Half of your reference intake or more"},
        {4, qRgb(0, 255, 0), "Your reference intake reached"},
        {10, qRgb(255, 0, 0), "Above the tolerable upper intake level"},
    };
    int nCups = 0;
    for (const auto& c : cases)
    {
        for (; nCups < c.nCups; ++nCups)
            m_pView->AddFoodToMeal(kMilk, 0);
        const QString calcium = Amount(TRACKED_CALCIUM, SCOPE_DAY);
        EXPECT_EQ(BarColour(Table(), TRACKED_CALCIUM, SCOPE_DAY), c.colour) << c.nCups;
        EXPECT_EQ(Table().GetBarTip(TRACKED_CALCIUM, SCOPE_DAY),
                  QString(c.pszMeaning) + "\n" + calcium + " mg of 1000 mg (RDA); upper level 2500 mg");
        EXPECT_EQ(Table().GetPercentText(TRACKED_CALCIUM),
                  QString::fromStdString(FormatPercent(calcium.toDouble() / 10)) + " %");
    }
    // The selected entry, one cup, is short of half.
    ClickEntry(0);
    EXPECT_EQ(BarColour(Table(), TRACKED_CALCIUM, SCOPE_FOOD), qRgb(255, 160, 0));
    // Sugars have no reference intake: no bar, no percent.
    EXPECT_EQ(Table().GetBarTip(TRACKED_SUGARS, SCOPE_DAY), "");
    EXPECT_EQ(Table().GetPercentText(TRACKED_SUGARS), "");
}

// It follows the active day window, and says so when there is none.
TEST_F(NutrientDetailsTest, FollowsTheActiveDayWindow)
{
    m_pView->AddFoodToMeal(kMilk, 0);
    const QString oneCup = Amount(TRACKED_CALCIUM, SCOPE_DAY);
    m_pFrame->GetDocuments().NewDay();
    EXPECT_EQ(Amount(TRACKED_CALCIUM, SCOPE_DAY), "NA");
    m_pFrame->ExecuteCommand(ID_WINDOW_NEXT_DAY);
    EXPECT_EQ(Amount(TRACKED_CALCIUM, SCOPE_DAY), oneCup);

    ASSERT_TRUE(m_pFrame->GetDocuments().CloseAllDays());
    QCoreApplication::processEvents();
    EXPECT_TRUE(m_pDock->findChild<QLabel*>("noDayWindow")->isVisible());
    EXPECT_FALSE(m_pDock->findChild<QLabel*>("detailsDay")->isVisible());
}
