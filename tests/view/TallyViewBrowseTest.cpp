/*
 * Switches the view between normal and reverse group order, single groups and the personal foods,
 * and compares what the lists then show with the food table. Steps go in through buttons, keys and
 * HandleCommand alike; results are read from the widgets and the global g_bNormalGroupOrder.
 * Within a test, a step builds on the selection left by the one before.
 */
#include "ViewTestSupport.h"

#include "fooddb/FoodTable.h"
#include "gui/CommandIds.h"
#include "view/qt/CPictureButton.h"

namespace
{
using TallyViewBrowse = TallyViewTest;

constexpr FoodId FIRST_ALCOHOLIC_BEVERAGE = 633;
// Tenth food of the first reversed group: 633 + 9 = 642, so it stands in row 9 there.
constexpr FoodId WINE = 642;

QStringList ItemsOf(const CFoodListBox& list)
{
    QStringList items;
    for (int i = 0; i < list.count(); ++i)
        items.append(QString::fromStdString(list.GetItemText(i)));
    return items;
}
} // namespace

TEST_F(TallyViewBrowse, ReverseOrderStartsWithAlcoholicBeverages)
{
    CTallyView& view = OpenView();
    // Normal order goes with images 156 and 153, reverse order with 155 and 154, so both buttons
    // must change on a switch.
    EXPECT_EQ(Find<CPictureButton>("normalOrderButton")->GetImage(), 156);
    EXPECT_EQ(Find<CPictureButton>("reverseOrderButton")->GetImage(), 153);
    Click("reverseOrderButton");
    EXPECT_FALSE(g_bNormalGroupOrder);
    EXPECT_EQ(GroupList()->itemText(0), "Beverages, alcoholic");
    EXPECT_EQ(GroupList()->itemText(29), "Milk, Yogurt, Cream, Milk Drink");
    EXPECT_EQ(GroupList()->currentIndex(), 0);
    ASSERT_EQ(FoodList()->count(), 10);
    for (int k = 0; k < 10; ++k)
        EXPECT_EQ(FoodList()->GetItemText(k), GetFoodText(static_cast<FoodId>(FIRST_ALCOHOLIC_BEVERAGE + k)));
    EXPECT_EQ(FoodList()->GetItemText(9), "642;Wine, table, dry [1 wine glass]");
    EXPECT_EQ(FoodList()->GetSelectedIndex(), 0);
    EXPECT_EQ(Find<CPictureButton>("normalOrderButton")->GetImage(), 155);
    EXPECT_EQ(Find<CPictureButton>("reverseOrderButton")->GetImage(), 154);
    // The menu command toggles back to normal order with the first group selected.
    EXPECT_TRUE(view.HandleCommand(ID_REVERSE_GROUPS));
    EXPECT_TRUE(g_bNormalGroupOrder);
    EXPECT_EQ(GroupList()->itemText(0), "Milk, Yogurt, Cream, Milk Drink");
    EXPECT_EQ(FoodList()->GetItemText(0), "0;Milk [1 cup]");
    EXPECT_EQ(Find<CPictureButton>("normalOrderButton")->GetImage(), 156);
}

TEST_F(TallyViewBrowse, ActiveOrderButtonChangesNothing)
{
    OpenView();
    // Neither the group nor the row is the first, so a click that fell back to the start would
    // show.
    GroupList()->setCurrentIndex(29);
    FoodList()->SelectIndex(3);
    // A persistent index turns invalid when its row is removed or the model is reset, so its
    // equality with a new index shows that the list was not refilled.
    const QPersistentModelIndex first(FoodList()->model()->index(0, 0));
    Click("normalOrderButton");
    EXPECT_EQ(GroupList()->currentIndex(), 29);
    EXPECT_EQ(FoodList()->model()->index(0, 0), first);
    EXPECT_EQ(FoodList()->GetSelectedIndex(), 3);
}

TEST_F(TallyViewBrowse, GroupSelectionListsItsFoods)
{
    OpenView();
    GroupList()->setCurrentIndex(26);
    const FoodGroupRange fats = GetFoodGroupRange(26);
    ASSERT_EQ(FoodList()->count(), fats.count);
    EXPECT_EQ(FoodList()->GetItemText(0), "578;Butter, regular, salted [1 tbsp]");
    // Alt+R presses "&Reverse" even while the amount field has the focus.
    AmountField()->setFocus();
    QTest::keyClick(AmountField(), Qt::Key_R, Qt::AltModifier);
    EXPECT_FALSE(g_bNormalGroupOrder);
    EXPECT_EQ(FoodList()->GetItemText(9), GetFoodText(WINE));
    // An empty field shows that the shortcut took the key and no "r" was typed.
    EXPECT_TRUE(AmountField()->text().isEmpty());
}

TEST_F(TallyViewBrowse, PersonalFoodsAndBackToGroups)
{
    CTallyView& view = OpenView();
    GroupList()->setCurrentIndex(2);
    // The texts are copied because the same list widget is filled with the personal foods next.
    const QStringList groupFoods = ItemsOf(*FoodList());
    EXPECT_TRUE(view.HandleCommand(ID_PERSONAL_FOODS));
    EXPECT_EQ(ItemsOf(*FoodList()),
              (QStringList{"643;Vegetable juice [1 cup]", "644;Pepper, black [1 tsp]"}));
    EXPECT_EQ(FoodList()->GetSelectedIndex(), 0);
    EXPECT_EQ(MessageBox::ShownCount(), 0);
    EXPECT_TRUE(view.HandleCommand(ID_SHOW_FOOD_GROUPS));
    EXPECT_TRUE(GroupList()->isVisibleTo(&view));
    EXPECT_FALSE(Find<QLineEdit>("searchField")->isVisibleTo(&view));
    EXPECT_EQ(GroupList()->currentIndex(), 2);
    EXPECT_EQ(ItemsOf(*FoodList()), groupFoods);
}

TEST_F(TallyViewBrowse, NoPersonalDatabase)
{
    CTallyView& view = OpenView();
    GetPersonalFoodDatabase().Close();
    // Read after the database is closed, so the comparison covers the command alone.
    const QStringList before = ItemsOf(*FoodList());
    view.HandleCommand(ID_PERSONAL_FOODS);
    EXPECT_EQ(MessageBox::LastText(), "You don't have a personal food database!");
    EXPECT_EQ(ItemsOf(*FoodList()), before);
}
