#include "ViewTestSupport.h"

#include "fooddb/NutrientMath.h"
#include "gui/CommandIds.h"
#include "view/ButtonImages.h"
#include "view/NutrientRanking.h"
#include "view/qt/CPictureButton.h"

#include <QScreen>

namespace
{
constexpr int ID_FIND_BY_ENERGY = ID_FIND_BY_NUTRIENT + NUTRIENT_ENERGY;
constexpr int ID_FIND_BY_CARBOHYDRATE = ID_FIND_BY_NUTRIENT + NUTRIENT_CARBOHYDRATE;
constexpr int ID_SORT_BY_ENERGY = ID_SORT_BY_NUTRIENT + NUTRIENT_ENERGY;
constexpr FoodId MILK = 0;
constexpr FoodId DRY_MILK = 15; // most energy per 100 g among the milks; eggnog has most per serving
constexpr FoodId EGGNOG = 18;
constexpr FoodId OLIVE_OIL = 583;

const QStringList kRankedNutrients = {"Energy",        "Protein",     "Carbohydrate", "Total Fat",
                                      "Saturated Fat", "Cholesterol", "Sodium"};

using TallyViewRanking = TallyViewTest;

std::vector<FoodId> IdsOf(const CFoodListBox& list)
{
    std::vector<FoodId> ids;
    for (const FoodListLine& line : list.GetLines())
        ids.push_back(line.id);
    return ids;
}

class TallyViewFind : public TallyViewTest
{
protected:
    // Energy ties for the highest in BREAKFAST (entries 1 and 2) and LUNCH (entry 1), and for the
    // lowest in BREAKFAST (entry 0) and LUNCH (entry 2).
    void SetUp() override
    {
        TallyViewTest::SetUp();
        for (const auto& [nMeal, id, nGrams] :
             std::initializer_list<std::tuple<int, FoodId, std::uint16_t>>{{0, MILK, 100},
                                                                           {0, EGGNOG, 400},
                                                                           {0, EGGNOG, 400},
                                                                           {2, OLIVE_OIL, 10},
                                                                           {2, EGGNOG, 400},
                                                                           {2, MILK, 100},
                                                                           {4, MILK, 500}})
            m_day.GetMeal(nMeal).Append(id, nGrams);
    }

    // Chooses the nutrient in the find popup of the toolbar command; the meal and entry selected.
    std::pair<int, int> FindBy(int nCommand, const QString& nutrient)
    {
        ChooseInPopup([&] { m_pView->HandleCommand(nCommand); }, nutrient);
        return {MealList()->currentIndex(), EntryList()->GetSelectedIndex()};
    }
};
} // namespace

TEST_F(TallyViewRanking, DescendingEnergyPutsTheMostEnergyDenseFoodFirst)
{
    OpenView();
    const auto [name, items] = ChooseInPopup([&] { Click("sortDescendingButton"); }, "Energy");
    EXPECT_EQ(name, "sortMenu");
    EXPECT_EQ(items, QStringList({"Sort DESCENDING:", "(per 100g of food)"}) + kRankedNutrients);

    const std::vector<FoodId> sorted = IdsOf(*FoodList());
    ASSERT_EQ(sorted.size(), GetFoodGroupRange(0).count);
    EXPECT_EQ(sorted.front(), DRY_MILK);
    EXPECT_GT(ComputeEntryEnergy(EGGNOG, 0), ComputeEntryEnergy(DRY_MILK, 0));
    for (std::size_t i = 1; i < sorted.size(); ++i)
        EXPECT_GE(ComputeEntryEnergy(sorted[i - 1], 100), ComputeEntryEnergy(sorted[i], 100)) << i;
    EXPECT_EQ(FoodList()->GetItemText(0), GetFoodText(DRY_MILK));
    EXPECT_EQ(FoodList()->GetSelectedIndex(), -1);
    EXPECT_TRUE(g_bListSorted);
    EXPECT_FALSE(g_bSortAscending);
    const int nScreenHeight = m_pView->screen()->geometry().height();
    EXPECT_EQ(Find<CPictureButton>("sortDescendingButton")->GetImage(),
              GetSortDescendingImage(true, nScreenHeight));
    EXPECT_EQ(Find<CPictureButton>("sortAscendingButton")->GetImage(),
              GetSortAscendingImage(false, nScreenHeight));

    // Ascending by sodium: the other button is marked.
    ChooseInPopup([&] { Click("sortAscendingButton"); }, "Sodium");
    const std::vector<FoodId> bySodium = IdsOf(*FoodList());
    for (std::size_t i = 1; i < bySodium.size(); ++i)
        EXPECT_LE(ComputeEntryNutrients(bySodium[i - 1], 100)[NUTRIENT_SODIUM],
                  ComputeEntryNutrients(bySodium[i], 100)[NUTRIENT_SODIUM]);
    EXPECT_TRUE(g_bSortAscending);
    EXPECT_EQ(Find<CPictureButton>("sortAscendingButton")->GetImage(),
              GetSortAscendingImage(true, nScreenHeight));
    EXPECT_EQ(Find<CPictureButton>("sortDescendingButton")->GetImage(),
              GetSortDescendingImage(false, nScreenHeight));

    // A popup closed without a choice sorts nothing.
    ChooseInPopup([&] { Click("sortDescendingButton"); }, "");
    EXPECT_EQ(IdsOf(*FoodList()), bySodium);
    EXPECT_TRUE(g_bSortAscending);
}

TEST_F(TallyViewRanking, SelectingASortedFoodShowsItsValuePer100g)
{
    OpenView();
    ChooseInPopup([&] { Click("sortDescendingButton"); }, "Energy");
    CFoodListBox* pList = FoodList();
    const QRect line = pList->visualRect(pList->model()->index(2, 0));
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, {}, line.center());
    EXPECT_EQ(pList->GetSelectedIndex(), 2);

    auto* pPopup = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(pPopup, nullptr);
    EXPECT_EQ(pPopup->objectName(), "sortedValueMenu");
    QStringList texts;
    for (const QAction* pAction : pPopup->actions())
        texts.append(pAction->text());
    const FoodId selected = pList->GetLine(2).id;
    EXPECT_EQ(texts, QStringList({"Energy:", QString("%1 Cal").arg(ComputeEntryEnergy(selected, 100))}));
    // Right of it the food list, its top at the list's middle.
    const QPoint anchor = pList->mapToGlobal(QPoint(0, pList->height() / 2));
    EXPECT_EQ(pPopup->geometry().right() + 1, anchor.x());
    EXPECT_EQ(pPopup->geometry().top(), anchor.y());
    pPopup->close();

    // A new group ends the sort: the pictures are idle and a selection shows nothing.
    GroupList()->setCurrentIndex(26);
    EXPECT_FALSE(g_bListSorted);
    const int nScreenHeight = m_pView->screen()->geometry().height();
    EXPECT_EQ(Find<CPictureButton>("sortDescendingButton")->GetImage(),
              GetSortDescendingImage(false, nScreenHeight));
    QTest::mouseClick(pList->viewport(), Qt::LeftButton, {},
                      pList->visualRect(pList->model()->index(1, 0)).center());
    EXPECT_EQ(pList->GetSelectedIndex(), 1);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
}

TEST_F(TallyViewRanking, OneLineIsNotSortedAndAnUnsortedListShowsNoMark)
{
    CTallyView& view = OpenView();
    ChooseInPopup([&] { Click("sortAscendingButton"); }, "Protein");
    view.HandleCommand(ID_SEARCH_FOOD);
    Find<QLineEdit>("searchField")->setText("chocolate");
    Click("localSearchButton");
    Find<QLineEdit>("searchField")->setText("milk, chocolate");
    Click("localSearchButton");
    ASSERT_EQ(IdsOf(*FoodList()), std::vector<FoodId>{16});
    EXPECT_TRUE(g_bListSorted);

    // Sorting one line does nothing: the sort stays the one by protein, its mark too.
    ChooseInPopup([&] { Click("sortDescendingButton"); }, "Energy");
    EXPECT_EQ(g_nSortNutrient, NUTRIENT_PROTEIN);
    const int nScreenHeight = m_pView->screen()->geometry().height();
    EXPECT_EQ(Find<CPictureButton>("sortAscendingButton")->GetImage(),
              GetSortAscendingImage(true, nScreenHeight));
    // Once the list is refilled neither button is marked, whichever direction was chosen last.
    view.HandleCommand(ID_SHOW_FOOD_GROUPS);
    EXPECT_EQ(Find<CPictureButton>("sortAscendingButton")->GetImage(),
              GetSortAscendingImage(false, nScreenHeight));
    EXPECT_EQ(Find<CPictureButton>("sortDescendingButton")->GetImage(),
              GetSortDescendingImage(false, nScreenHeight));
}

TEST_F(TallyViewRanking, PopupCommandsGoOnlyToTheViewsOwnDispatch)
{
    CTallyView& view = OpenView();
    EatFood(MILK);
    // The frames' routing does not take the numbers of the sort and find items.
    for (const int nCommand : {ID_SORT_BY_ENERGY, ID_FIND_BY_ENERGY})
    {
        EXPECT_FALSE(view.HandleCommand(nCommand)) << nCommand;
        EXPECT_FALSE(view.IsCommandEnabled(nCommand)) << nCommand;
    }
    // From the find popup, Carbohydrate finds; from the frames' menu the same number reverses the
    // group list.
    MealList()->setCurrentIndex(3);
    EXPECT_TRUE(view.HandlePopupCommand(ID_FIND_BY_CARBOHYDRATE));
    EXPECT_EQ(MealList()->currentIndex(), 0);
    EXPECT_TRUE(g_bNormalGroupOrder);
    EXPECT_TRUE(view.HandleCommand(ID_FIND_BY_CARBOHYDRATE));
    EXPECT_FALSE(g_bNormalGroupOrder);
    EXPECT_FALSE(view.HandlePopupCommand(57600));
}

TEST_F(TallyViewFind, HighestEnergyTiesAreFoundMealAfterMeal)
{
    CTallyView& view = OpenView();
    EXPECT_TRUE(view.IsCommandEnabled(ID_FIND_HIGHEST));
    const auto [name, items] = ChooseInPopup([&] { view.HandleCommand(ID_FIND_HIGHEST); }, "");
    EXPECT_EQ(name, "findMenu");
    EXPECT_EQ(items, QStringList("Find food highest in:") + kRankedNutrients);

    EXPECT_EQ(FindBy(ID_FIND_HIGHEST, "Energy"), std::make_pair(0, 1));
    // The amount field is ready for a new amount of the entry found.
    EXPECT_EQ(AmountField()->text(), "400g");
    EXPECT_EQ(AmountField()->selectedText(), "400g");
    EXPECT_EQ(view.focusWidget(), AmountField());
    EXPECT_EQ(view.GetEditor().GetEntryNutrients(), ComputeEntryNutrients(EGGNOG, 400));
    EXPECT_EQ(FindBy(ID_FIND_HIGHEST, "Energy"), std::make_pair(2, 1));
    EXPECT_EQ(FindBy(ID_FIND_HIGHEST, "Energy"), std::make_pair(0, 1));

    // The lowest search starts again at BREAKFAST, then goes on to LUNCH.
    EXPECT_EQ(FindBy(ID_FIND_LOWEST, "Energy"), std::make_pair(0, 0));
    EXPECT_EQ(FindBy(ID_FIND_LOWEST, "Energy"), std::make_pair(2, 2));
    // Another nutrient goes on from the meal found last: the most sodium of the day is in the
    // 500 g of milk at DINNER.
    EXPECT_EQ(FindBy(ID_FIND_HIGHEST, "Sodium"), std::make_pair(4, 0));
    EXPECT_FALSE(m_day.IsModified());
}

TEST_F(TallyViewFind, AnEmptyDayHasNoFoodToFind)
{
    m_day.GetMeal(0).Clear();
    m_day.GetMeal(2).Clear();
    m_day.GetMeal(4).Clear();
    CTallyView& view = OpenView();
    EXPECT_FALSE(view.IsCommandEnabled(ID_FIND_LOWEST));
    EXPECT_FALSE(view.IsCommandEnabled(ID_FIND_HIGHEST));
    FindBy(ID_FIND_LOWEST, "Sodium");
    EXPECT_EQ(MessageBox::LastText(), "There is no food in this file!");
    EXPECT_EQ(MealList()->currentIndex(), 0);
}

TEST_F(TallyViewRanking, EscapeOnTheOtherFindPopupStillRestartsAtTheFirstMeal)
{
    CTallyView& view = OpenView();
    // 244 g of milk in BREAKFAST, LUNCH and DINNER.
    for (const int nMeal : {0, 2, 4})
    {
        view.SelectMeal(nMeal);
        EatFood(MILK);
    }
    const auto findHighestEnergy = [&]
    {
        ChooseInPopup([&] { view.HandleCommand(ID_FIND_HIGHEST); }, "Energy");
        return MealList()->currentIndex();
    };
    EXPECT_EQ(findHighestEnergy(), 0);
    EXPECT_EQ(findHighestEnergy(), 2);

    // The lowest search's popup, left with Escape, has already switched the mode.
    QTimer::singleShot(0,
                       []
                       {
                           if (QWidget* pPopup = QApplication::activePopupWidget())
                               QTest::keyClick(pPopup, Qt::Key_Escape);
                       });
    view.HandleCommand(ID_FIND_LOWEST);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(findHighestEnergy(), 0);
}
