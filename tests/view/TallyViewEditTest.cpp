/*
 * Edits a day's meals through the view and checks the stored entries, the widgets and the editor's
 * nutrient totals, often against totals computed afresh from the day. Two helpers work the
 * quick-amount popups: PressOnView those opened by a mouse button on the view, ChooseQuickAmount
 * those of the amount field and the lists' context menus. Both hand over what to do in the popup
 * before it opens, because it has to happen while the popup is up. Amounts go to the selected
 * entry, so a test eats or selects something first. The last tests rewrite the personal food file
 * under open views.
 */
#include "ViewTestSupport.h"

#include "fooddb/NutrientMath.h"
#include "gui/CommandIds.h"
#include "support/WrappingDay.h"
#include "view/QuickAmounts.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include <limits>

namespace
{
constexpr FoodId MILK = 0;
constexpr int ID_FIRST_SERVING_ITEM = ID_QUICK_SERVING_FIRST;     // ".1"
constexpr int ID_THIRD_SERVING_ITEM = ID_QUICK_SERVING_FIRST + 3; // ".33"
// The offset counts from 0, so + 2 is the third item, 3 oz.: 3 x 28.35 g = 85.05 g, stored as 85.
constexpr int ID_THIRD_OUNCE = ID_QUICK_OUNCE_FIRST + 2;
constexpr int ID_EIGHTH_OUNCE = ID_QUICK_OUNCE_LAST;
constexpr int ID_FIVE_SERVINGS = ID_QUICK_SERVING_LAST;

using TallyViewEdit = TallyViewTest;

// Presses a mouse button on a free spot of the view and returns the texts of the popup shown,
// choosing the item with the given text (or none) with the keyboard or, when given, by clicking it
// with a mouse button.
QStringList PressOnView(CTallyView& view, Qt::MouseButton button, const QString& choice,
                        Qt::MouseButton chooseWith = Qt::NoButton)
{
    QStringList shown;
    // Set before the press, because a popup that runs its own event loop keeps mousePress from
    // returning; the timer then fires inside that loop. The lambda refers to locals of this
    // function, so it must have run before the function returns.
    QTimer::singleShot(0, &view,
                       [&]
                       {
                           auto* pMenu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
                           // With the button's option off no popup opens, and the caller gets an
                           // empty list.
                           if (!pMenu)
                               return;
                           for (QAction* pAction : pMenu->actions())
                           {
                               shown.append(pAction->text());
                               if (pAction->text() == choice)
                                   pMenu->setActiveAction(pAction);
                           }
                           // The active action is the one matched above. Without a match no key is
                           // sent, since Return is meant for the chosen item.
                           if (pMenu->activeAction() && chooseWith != Qt::NoButton)
                               QTest::mouseClick(pMenu, chooseWith, {},
                                                 pMenu->actionGeometry(pMenu->activeAction()).center());
                           else if (pMenu->activeAction())
                               QTest::keyClick(pMenu, Qt::Key_Return);
                           // The menu is still open when nothing was chosen or when it did not
                           // accept the mouse button. Closing it lets the press return and keeps
                           // it out of the next step.
                           if (pMenu->isVisible())
                               pMenu->close();
                       });
    QTest::mousePress(&view, button, {}, QPoint(view.width() / 2, 4));
    QTest::mouseRelease(&view, button, {}, QPoint(view.width() / 2, 4));
    // When no popup opened, the timer is still pending here. This runs it while the variables it
    // refers to exist.
    QApplication::processEvents();
    return shown;
}

// What the quick-amount choices showed: the items of the first level and of the submenu chosen.
struct ShownChoices
{
    QString name;
    QStringList modes;
    QStringList items;
};

// Runs open, which shows the quick-amount choices and waits for them, and there chooses with the
// keyboard the item with the text in the submenu of that title, or, without a title, the first
// level's item of that text.
ShownChoices ChooseQuickAmount(const std::function<void()>& open, const QString& submenu, const QString& item)
{
    ShownChoices shown;
    // The lambda gets the open menu and does both jobs there: it records the texts and then
    // chooses, since the actions may not outlive the popup.
    ActOnPopup(open,
               [&](QMenu& menu)
               {
                   shown.name = menu.objectName();
                   QAction* pTarget = nullptr;
                   for (QAction* pAction : menu.actions())
                   {
                       // A separator's text is normally empty and would match the empty item a
                       // caller passes to choose nothing.
                       if (pAction->isSeparator())
                           continue;
                       shown.modes.append(pAction->text());
                       // With a submenu title the first match is only the way in; the item itself
                       // is looked for in the second loop.
                       if (pAction->text() == (submenu.isEmpty() ? item : submenu))
                           pTarget = pAction;
                   }
                   QMenu* pChosenIn = &menu;
                   if (pTarget && pTarget->menu())
                   {
                       // Right on the active title opens its submenu, as a user at the keyboard
                       // would do it.
                       menu.setActiveAction(pTarget);
                       QTest::keyClick(&menu, Qt::Key_Right);
                       pChosenIn = pTarget->menu();
                       // Cleared so that a text missing from the submenu chooses nothing, instead
                       // of leaving the title as the target.
                       pTarget = nullptr;
                       for (QAction* pAction : pChosenIn->actions())
                       {
                           shown.items.append(pAction->text());
                           if (pAction->text() == item)
                               pTarget = pAction;
                       }
                   }
                   // Without a target no key is pressed here, and the menu is left with nothing
                   // chosen.
                   if (pTarget)
                   {
                       pChosenIn->setActiveAction(pTarget);
                       QTest::keyClick(pChosenIn, Qt::Key_Return);
                   }
               });
    return shown;
}

// Asks the list for its context menu at the line, as a right click there does.
void OpenContextMenuAt(CFoodListBox& list, int nRow)
{
    // visualRect is in viewport coordinates, so the event goes to the viewport and carries the
    // same point mapped to the screen as its global position.
    const QPoint point = list.visualRect(list.model()->index(nRow, 0)).center();
    QContextMenuEvent event(QContextMenuEvent::Mouse, point, list.viewport()->mapToGlobal(point));
    // sendEvent delivers at once and returns after the handler, so a menu that waits for its
    // choice also holds up this call.
    QApplication::sendEvent(list.viewport(), &event);
}

int RowHeight(const CFoodListBox& list, int nRow)
{
    return list.visualRect(list.model()->index(nRow, 0)).height();
}

// Counts the paints of a widget from now on.
class CPaintCounter : public QObject
{
public:
    // The counter does not own the widget. Qt drops the filter when the counter is destroyed, so
    // it can live on the stack of a test.
    explicit CPaintCounter(QWidget* pWidget) { pWidget->installEventFilter(this); }
    int Count() const { return m_nCount; }

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        if (pEvent->type() == QEvent::Paint)
            ++m_nCount;
        // The base class returns false, which lets the event go on to the widget: paints are
        // counted but not swallowed.
        return QObject::eventFilter(pWatched, pEvent);
    }

private:
    int m_nCount = 0;
};
} // namespace

TEST_F(TallyViewEdit, EatingMilkAddsOneServing)
{
    CTallyView& view = OpenView();
    EXPECT_FALSE(m_day.IsModified());
    EatFood(MILK);
    ASSERT_EQ(m_day.GetMeal(0).Count(), 1);
    // One serving of milk is 244 g, the figure many of the expected amounts below are worked out
    // from.
    EXPECT_EQ(m_day.GetMeal(0).At(0), CFood(MILK, 244));
    EXPECT_TRUE(m_day.IsModified());
    EXPECT_EQ(AmountField()->text(), "244g");
    // The trailing blank belongs to the text of the cell; the next check makes sure that the
    // comparison notices it.
    EXPECT_TRUE(ServingsCellShows("1 unit "));
    EXPECT_FALSE(ServingsCellShows("1 unit"));
    EXPECT_EQ(EntryList()->count(), 1);
    EXPECT_EQ(EntryList()->GetSelectedIndex(), 0);
    EXPECT_EQ(view.GetEditor().GetDayNutrients(), ComputeEntryNutrients(MILK, 244));
}

TEST_F(TallyViewEdit, TypedAmounts)
{
    OpenView();
    EatFood(MILK);
    const struct
    {
        const char* typed;
        // A bare number keeps its first four digits, so "12345" gives 1234. Zero, a negative
        // number and plain letters give 100, and a "g" after the digits is accepted.
        std::uint16_t stored;
    } cases[] = {{"12345", 1234}, {"0", 100}, {"-5", 100}, {"abc", 100}, {"75g", 75}};
    for (const auto& c : cases)
    {
        // An amount goes to the selected line only, so the entry is selected again for every case.
        SelectEntry(0);
        TypeAmount(c.typed);
        EXPECT_EQ(m_day.GetMeal(0).At(0).GetAmount(), c.stored) << c.typed;
        EXPECT_EQ(AmountField()->text(), QString::number(c.stored) + "g") << c.typed;
        EXPECT_EQ(m_pView->GetEditor().GetDayNutrients(), ComputeEntryNutrients(MILK, c.stored)) << c.typed;
    }
    // Rests on the last case of the table: 75 g of a 244 g serving is about 0.31 servings.
    EXPECT_TRUE(ServingsCellShows(FormatServingCount(75.0 / 244) + " units"));
}

TEST_F(TallyViewEdit, AmountsTypedWithAUnit)
{
    CTallyView& view = OpenView();
    EatFood(MILK);
    const struct
    {
        const char* typed;
        // Counts multiply the 244 g serving: 2 x 244 = 488 and 1.5 x 244 = 366. Weights are
        // converted to grams and lose their fraction instead of being rounded: 0.5 lb is 226.8 g
        // and is stored as 226. With a unit, five digits are kept, as 15 kg shows, unlike the bare
        // "12345" above.
        std::uint16_t stored;
    } cases[] = {{"2x", 488},      {"1.5 servings", 366}, {"3 oz", 85},    {"0.5 lb", 226},
                 {"1.5 kg", 1500}, {"250 g", 250},        {"15 kg", 15000}};
    for (const auto& c : cases)
    {
        SelectEntry(0);
        TypeAmount(c.typed);
        EXPECT_EQ(m_day.GetMeal(0).At(0).GetAmount(), c.stored) << c.typed;
        EXPECT_EQ(AmountField()->text(), QString::number(c.stored) + "g") << c.typed;
        EXPECT_EQ(view.GetEditor().GetDayNutrients(), ComputeEntryNutrients(MILK, c.stored)) << c.typed;
    }
    // Enter in the field applies it too.
    AmountField()->clear();
    // keyClicks inserts at the cursor, so the old text had to be cleared first. 3 x 244 = 732.
    QTest::keyClicks(AmountField(), "3x");
    QTest::keyClick(AmountField(), Qt::Key_Return);
    EXPECT_EQ(m_day.GetMeal(0).At(0).GetAmount(), 732);
    EXPECT_TRUE(ServingsCellShows(FormatServingCount(3.0) + " units"));

    // More than an entry holds is refused; the text stays to be corrected.
    TypeAmount("100 kg");
    EXPECT_EQ(MessageBox::LastText(),
              "100000 g is more than one food entry can hold (at most 65535 g). Choose a smaller amount.");
    // The refused amount leaves the 732 g of the step before; the field's whole text is selected,
    // so typing replaces it.
    EXPECT_EQ(m_day.GetMeal(0).At(0).GetAmount(), 732);
    EXPECT_EQ(AmountField()->selectedText(), "100 kg");
    EXPECT_FALSE(AmountField()->toolTip().isEmpty());
}

TEST_F(TallyViewEdit, QuickAmountCommands)
{
    CTallyView& view = OpenView();
    const struct
    {
        FoodId food;
        int command;
        // Fractions are dropped, but an entry keeps at least 1 g: 0.33 x 240 = 79.2 gives 79,
        // while 0.1 x 3 = 0.3 gives 1 and not 0.
        std::uint16_t stored;
    } cases[] = {
        {PERSONAL_240_G, ID_THIRD_SERVING_ITEM, 79},
        {PERSONAL_3_G, ID_FIRST_SERVING_ITEM, 1},
        {PERSONAL_240_G, ID_THIRD_OUNCE, 85},
        {PERSONAL_240_G, ID_EIGHTH_OUNCE, 226},
    };
    for (const auto& c : cases)
    {
        // Starts each case with an empty day, so that the food just eaten is entry 0 and the only
        // one.
        view.ClearDay();
        EatPersonalFood(c.food);
        EXPECT_TRUE(view.HandleCommand(c.command));
        ASSERT_EQ(m_day.GetMeal(0).Count(), 1);
        EXPECT_EQ(m_day.GetMeal(0).At(0).GetAmount(), c.stored) << c.command;
        EXPECT_EQ(AmountField()->text(), QString::number(c.stored) + "g");
    }
    // Without a selected line the commands change nothing.
    Click("deleteButton");
    // Eating and deleting have marked the day as changed. The mark is taken off so that the check
    // below sees the command alone.
    m_day.SetModified(false);
    EXPECT_TRUE(view.HandleCommand(ID_THIRD_OUNCE));
    EXPECT_FALSE(m_day.IsModified());
}

TEST_F(TallyViewEdit, MouseButtonsShowTheirQuickAmounts)
{
    CTallyView& view = OpenView();
    EatPersonalFood(PERSONAL_240_G);
    // The first option belongs to the left button, the second to the right one.
    g_nMouseOption = {MOUSE_OPTION_SERVING, MOUSE_OPTION_GRAM};
    const QStringList servings = PressOnView(view, Qt::LeftButton, ".33");
    ASSERT_EQ(servings.size(), 13);
    EXPECT_EQ(servings.front(), ".1");
    EXPECT_EQ(servings.back(), " units");
    EXPECT_EQ(m_day.GetMeal(0).At(0).GetAmount(), 79);
    const QStringList grams = PressOnView(view, Qt::RightButton, "150 g");
    ASSERT_EQ(grams.size(), 10);
    EXPECT_EQ(m_day.GetMeal(0).At(0).GetAmount(), 150);
    g_nMouseOption = {MOUSE_OPTION_OFF, MOUSE_OPTION_OUNCE};
    EXPECT_TRUE(PressOnView(view, Qt::LeftButton, ".33").isEmpty());
    // The ounce popup has eight items; 1 oz. is 28.35 g and is stored as 28.
    EXPECT_EQ(PressOnView(view, Qt::RightButton, "1 oz.").size(), 8);
    EXPECT_EQ(m_day.GetMeal(0).At(0).GetAmount(), 28);
}

TEST_F(TallyViewEdit, OnlyTheRightButtonsPopupTakesTheRightButton)
{
    CTallyView& view = OpenView();
    EatPersonalFood(PERSONAL_240_G);
    // Both buttons show the same gram choices, so a difference in the results comes from the
    // button that opened the popup. Each successful choice has an amount of its own, which tells
    // it from the one before.
    g_nMouseOption = {MOUSE_OPTION_GRAM, MOUSE_OPTION_GRAM};
    // A right click in the left button's popup chooses nothing: the entry keeps its 240 g serving,
    // and PressOnView closes the menu.
    PressOnView(view, Qt::LeftButton, "50 g", Qt::RightButton);
    EXPECT_EQ(m_day.GetMeal(0).At(0).GetAmount(), 240);
    PressOnView(view, Qt::LeftButton, "50 g", Qt::LeftButton);
    EXPECT_EQ(m_day.GetMeal(0).At(0).GetAmount(), 50);
    PressOnView(view, Qt::RightButton, "75 g", Qt::RightButton);
    EXPECT_EQ(m_day.GetMeal(0).At(0).GetAmount(), 75);
    PressOnView(view, Qt::RightButton, "25 g", Qt::LeftButton);
    EXPECT_EQ(m_day.GetMeal(0).At(0).GetAmount(), 25);
}

TEST_F(TallyViewEdit, QuickAmountsFromTheAmountFieldsButtonAndTheListsContextMenus)
{
    CTallyView& view = OpenView();
    EatFood(MILK); // 244 g a serving
    auto* pButton = AmountField()->findChild<QToolButton*>("quickAmountButton");
    ASSERT_NE(pButton, nullptr);
    // At the end of the field, inside its frame, where the field's text does not go.
    EXPECT_TRUE(pButton->isVisible());
    EXPECT_TRUE(AmountField()->rect().contains(pButton->geometry()));
    EXPECT_LT(pButton->geometry().right(), AmountField()->rect().right());
    EXPECT_GT(pButton->geometry().left(), AmountField()->width() / 2);
    // The text margin is at least as wide as the button, which keeps long text from running under
    // it.
    EXPECT_GE(AmountField()->textMargins().right(), pButton->width());
    EXPECT_FALSE(pButton->toolTip().isEmpty());

    // The button: the three modes in submenus named as the mouse button option dialog names them.
    const ShownChoices choices =
        ChooseQuickAmount([&] { QTest::mouseClick(pButton, Qt::LeftButton); }, "Serving portion", ".33");
    EXPECT_EQ(choices.name, "quickAmountChoices");
    EXPECT_EQ(choices.modes, (QStringList{"Serving portion", "Ounce", "Gram"}));
    ASSERT_EQ(choices.items.size(), 13);
    EXPECT_EQ(choices.items.back(), " units");
    // 0.33 x 244 = 80.52, stored as 80.
    EXPECT_EQ(m_day.GetMeal(0).At(0).GetAmount(), 80);
    EXPECT_EQ(AmountField()->text(), "80g");
    // Alt+Down in the field.
    AmountField()->setFocus();
    EXPECT_EQ(ChooseQuickAmount([&] { QTest::keyClick(AmountField(), Qt::Key_Down, Qt::AltModifier); },
                                "Gram", "150 g")
                  .items.size(),
              10);
    EXPECT_EQ(m_day.GetMeal(0).At(0).GetAmount(), 150);

    // A meal entry's context menu selects it and sets its amount.
    EatFood(MILK);
    // The entry just eaten is the second one, so the menu on row 0 has to move the selection
    // before it sets the amount. 3 oz. goes to entry 0, and entry 1 keeps its 244 g.
    ChooseQuickAmount([&] { OpenContextMenuAt(*EntryList(), 0); }, "Ounce", "3 oz.");
    EXPECT_EQ(EntryList()->GetSelectedIndex(), 0);
    EXPECT_EQ(m_day.GetMeal(0).At(0).GetAmount(), 85);
    EXPECT_EQ(m_day.GetMeal(0).At(1).GetAmount(), 244);

    // A food's context menu eats it, one serving or an amount chosen, as one step to undo.
    ASSERT_GT(FoodList()->count(), 1);
    const FoodId nSecond = FoodList()->GetLine(1).id;
    EXPECT_EQ(ChooseQuickAmount([&] { OpenContextMenuAt(*FoodList(), 1); }, {}, "I &Eat").modes.front(),
              "I &Eat");
    ASSERT_EQ(m_day.GetMeal(0).Count(), 3);
    EXPECT_EQ(m_day.GetMeal(0).At(2).GetId(), nSecond);
    // Amount 0 stands for one serving, so the weight computed for it is the serving size of
    // whatever food is in that row.
    EXPECT_EQ(m_day.GetMeal(0).At(2).GetAmount(), ComputeEntryNutrients(nSecond, 0)[NUTRIENT_WEIGHT]);
    ChooseQuickAmount([&] { OpenContextMenuAt(*FoodList(), 1); }, "Gram", "25 g");
    ASSERT_EQ(m_day.GetMeal(0).Count(), 4);
    EXPECT_EQ(m_day.GetMeal(0).At(3).GetAmount(), 25);
    EXPECT_EQ(view.GetCommandText(ID_EDIT_UNDO), "&Undo Add Food");
    // One undo takes the count from 4 back to 3, so adding the food and setting its 25 g form a
    // single step.
    view.HandleCommand(ID_EDIT_UNDO);
    EXPECT_EQ(m_day.GetMeal(0).Count(), 3);
    // Leaving the menu chooses nothing.
    ChooseQuickAmount([&] { OpenContextMenuAt(*FoodList(), 1); }, {}, {});
    EXPECT_EQ(m_day.GetMeal(0).Count(), 3);
}

TEST_F(TallyViewEdit, DeleteEmptiesTheFoodColumn)
{
    CTallyView& view = OpenView();
    EatFood(MILK);
    EatFood(MILK);
    SelectEntry(1);
    EXPECT_FALSE(FoodColumnIsEmpty());
    Click("deleteButton");
    EXPECT_EQ(m_day.GetMeal(0).Count(), 1);
    EXPECT_EQ(EntryList()->count(), 1);
    // The remaining entry does not take over the selection, which is why the Food column and the
    // amount field must be empty too.
    EXPECT_EQ(EntryList()->GetSelectedIndex(), -1);
    EXPECT_TRUE(FoodColumnIsEmpty());
    EXPECT_TRUE(AmountField()->text().isEmpty());
    EXPECT_EQ(view.focusWidget(), Find<QWidget>("deleteButton"));
    // "Amt. OK" does nothing until a line is selected again.
    m_day.SetModified(false);
    TypeAmount("50");
    EXPECT_EQ(m_day.GetMeal(0).At(0).GetAmount(), 244);
    EXPECT_FALSE(m_day.IsModified());
}

TEST_F(TallyViewEdit, ChangingTheMealClearsTheEntryDisplay)
{
    CTallyView& view = OpenView();
    EatFood(MILK);
    MealList()->setCurrentIndex(2);
    EXPECT_EQ(view.GetEditor().GetCurrentMeal(), 2);
    EXPECT_EQ(EntryList()->count(), 0);
    EXPECT_TRUE(FoodColumnIsEmpty());
    EXPECT_TRUE(AmountField()->text().isEmpty());
    // Goes into meal 2, so that coming back to meal 0 has to swap one list for another of the same
    // length, still without a selection.
    EatFood(MILK);
    MealList()->setCurrentIndex(0);
    EXPECT_EQ(EntryList()->count(), 1);
    EXPECT_EQ(EntryList()->GetSelectedIndex(), -1);
    EXPECT_FALSE(m_day.GetMeal(2).Count() == 0);
}

TEST_F(TallyViewEdit, SelectingAnEntryShowsItsAmountAndServings)
{
    CTallyView& view = OpenView();
    view.AddFoodToMeal(MILK, 122);
    // The generator's form neither shows the amount nor draws the Food column.
    EXPECT_TRUE(AmountField()->text().isEmpty());
    EXPECT_TRUE(FoodColumnIsEmpty());
    EXPECT_EQ(m_day.GetMeal(0).At(0).GetAmount(), 122);
    // Amount 0 asks for one serving, hence the 244 g.
    view.AddFoodToMeal(MILK, 0);
    EXPECT_EQ(m_day.GetMeal(0).At(1).GetAmount(), 244);
    SelectEntry(0);
    EXPECT_EQ(AmountField()->text(), "122g");
    EXPECT_TRUE(ServingsCellShows("0.5 units"));
    // 244 g of milk has 149 kcal; half of it, 74.5, counts as 74 for the 122 g entry. The day
    // equals the meal because the other meals are empty.
    EXPECT_EQ(view.GetCurrentMealEnergy(), 74 + 149);
    EXPECT_EQ(view.GetDayEnergy(), view.GetCurrentMealEnergy());
}

TEST_F(TallyViewEdit, AnEntryOfADeletedPersonalFoodStays)
{
    // The personal database has two lines: food 645 is gone.
    m_day.GetMeal(0).Append(PERSONAL_3_G + 1, 50);
    CTallyView& view = OpenView();
    ASSERT_EQ(EntryList()->count(), 1);
    // The list shows 9999 in place of the id, but the entry keeps its own: after the amount is
    // edited it is still food 645.
    EXPECT_EQ(EntryList()->GetItemText(0), "9999;Food has been deleted from personal database!");
    SelectEntry(0);
    EXPECT_EQ(AmountField()->text(), "50g");
    TypeAmount("80");
    EXPECT_EQ(m_day.GetMeal(0).At(0), CFood(PERSONAL_3_G + 1, 80));
    EXPECT_EQ(view.GetEditor().GetDayNutrients(), ComputeDayNutrients(m_day));
}

TEST_F(TallyViewEdit, RandomEditsKeepTheTotals)
{
    CTallyView& view = OpenView();
    RandomPick pick(7);
    // Adding a food and the seldom-used clearing take one case each out of nine, so meals have
    // time to fill; the other picks go to EditEntriesAtRandom.
    for (int step = 0; step < 300; ++step)
    {
        switch (pick(9))
        {
        case 0:
            view.AddFoodToMeal(static_cast<FoodId>(pick(BUILTIN_FOOD_COUNT)),
                               static_cast<std::uint16_t>(pick(400)));
            break;
        case 1:
            if (pick(20) == 0)
                view.ClearDay();
            break;
        default:
            EditEntriesAtRandom(pick);
            break;
        }
        // Checked after every step against sums made afresh from the entries. ASSERT ends the test
        // at the first difference, so the step printed is the one that caused it.
        for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
            ASSERT_EQ(view.GetEditor().GetMealNutrients(nMeal), ComputeMealNutrients(m_day.GetMeal(nMeal)))
                << "step " << step;
        ASSERT_EQ(view.GetEditor().GetDayNutrients(), ComputeDayNutrients(m_day)) << "step " << step;
        ASSERT_EQ(EntryList()->count(), m_day.GetMeal(view.GetEditor().GetCurrentMeal()).Count());
    }
}

TEST_F(TallyViewEdit, TotalsThatPassThe32BitRangeAreShownAndEdited)
{
    // Both the foods and the breakfast are in place before the view opens, so its first totals
    // already have to cope with the wrap.
    OpenPersonalFoodDatabase(m_folder.Write("userfood.txt", kWrappingPersonalFoods));
    AppendWrappingBreakfast(m_day);
    CTallyView& view = OpenView();
    view.grab(); // paints the pane with the wrapped totals
    // The sum goes one past the largest 32-bit value and wraps to the smallest. Without the third
    // entry it is the largest minus 1, so that entry adds 2: 2147483646 + 2 = 2147483648, which
    // reads as -2147483648.
    EXPECT_EQ(view.GetEditor().GetDayNutrients()[NUTRIENT_PROTEIN], std::numeric_limits<std::int32_t>::min());

    // Subtracting wraps back the same way, so deleting the entry restores the exact total of the
    // other two.
    SelectEntry(2);
    Click("deleteButton");
    view.grab();
    EXPECT_EQ(view.GetEditor().GetDayNutrients()[NUTRIENT_PROTEIN],
              std::numeric_limits<std::int32_t>::max() - 1);
    EXPECT_EQ(view.GetEditor().GetDayNutrients()[NUTRIENT_CARBOHYDRATE],
              std::numeric_limits<std::int32_t>::max() - 1);
}

TEST_F(TallyViewEdit, AQuickAmountIsStoredWholeUpToTheLargestAmount)
{
    // The first number after the name is the serving in grams, the second its energy. The lines
    // become foods 643 and 644.
    OpenPersonalFoodDatabase(m_folder.Write("userfood.txt", "\"Pot roast [1 pot]\",3000,4500\n"
                                                            "\"Hay [1 bale]\",20000,1000\n"));
    CTallyView& view = OpenView();
    EatPersonalFood(643);
    EXPECT_TRUE(view.HandleCommand(ID_FIVE_SERVINGS));
    EXPECT_EQ(m_day.GetMeal(0).At(0).GetAmount(), 15000);
    EXPECT_EQ(AmountField()->text(), "15000g");
    // Five servings of 4500 kcal.
    EXPECT_EQ(view.GetEditor().GetDayNutrients()[NUTRIENT_ENERGY], 22500);

    // Five servings of 20000 g is more than an entry holds: refused, and the entry stays as it was.
    EatPersonalFood(644);
    m_day.SetModified(false);
    EXPECT_TRUE(view.HandleCommand(ID_FIVE_SERVINGS));
    // Cut to 16 bits, 100000 would become 34464, so the amount has to be checked before it is
    // stored.
    EXPECT_EQ(MessageBox::LastText(),
              "100000 g is more than one food entry can hold (at most 65535 g). Choose a smaller amount.");
    EXPECT_EQ(m_day.GetMeal(0).At(1).GetAmount(), 20000);
    EXPECT_FALSE(m_day.IsModified());
}

TEST_F(TallyViewEdit, TotalsFollowAnEditOfThePersonalFoodFile)
{
    CTallyView& view = OpenView();
    EatPersonalFood(PERSONAL_240_G); // a cup of vegetable juice, 50 kcal
    // Another day eats two cups of it in a view of its own.
    CTallyDoc otherDay;
    otherDay.GetMeal(2).Append(PERSONAL_240_G, 480);
    CTallyView other(&otherDay, nullptr);
    other.resize(VIEW_WIDTH, VIEW_HEIGHT);
    other.show();
    // 480 g is two servings of 240 g, 2 x 50 = 100 kcal.
    EXPECT_EQ(other.GetEditor().GetDayNutrients()[NUTRIENT_ENERGY], 100);
    // A picture of its own, so that it still shows the old totals after the pane has been drawn
    // again.
    const QImage shownBefore = other.GetPaneImage().copy();

    // While the program runs the juice is given 400 kcal a cup; the next command sees it.
    m_folder.Write("userfood.txt", "\"Vegetable juice [1 cup]\",240,400,2,11,0,0,0,650,5\n"
                                   "\"Pepper, black [1 tsp]\",3,8,0,2,0,0,0,1,4\n");
    // Has the rewritten file take effect, as the start of a command would; the totals of both
    // views must then follow without an edit in either.
    GetPersonalFoodDatabase().BeginCommand();
    QCoreApplication::processEvents();
    EXPECT_EQ(view.GetEditor().GetDayNutrients()[NUTRIENT_ENERGY], 400);
    EXPECT_EQ(view.GetEditor().GetEntryNutrients()[NUTRIENT_ENERGY], 400);
    EXPECT_EQ(other.GetEditor().GetDayNutrients()[NUTRIENT_ENERGY], 800);
    EXPECT_NE(other.GetPaneImage(), shownBefore) << "the other day's pane shows its new totals";

    // Taking the entry out leaves nothing behind, not the difference between old and new values.
    SelectEntry(0);
    Click("deleteButton");
    // The total and the entry must both use the new value: 400 - 400 = 0. Had the total stayed at
    // 50, taking out 400 would leave -350.
    EXPECT_EQ(view.GetEditor().GetDayNutrients(), NutrientVector{});
}

TEST_F(TallyViewEdit, ListsShowAnEditOfThePersonalFoodFile)
{
    OpenView();
    EatPersonalFood(PERSONAL_240_G); // the food list shows the personal foods, the meal the juice
    // Handles the paints still due from opening and eating, to keep them out of the counters set
    // up below.
    QCoreApplication::processEvents();
    CFoodListBox* const lists[] = {FoodList(), EntryList()};
    // Measured before the name grows, as the height to compare with.
    const int nOneLine = RowHeight(*FoodList(), 0);
    // Item views paint on their viewport, so the counters watch that and not the list itself.
    CPaintCounter foodPaints(FoodList()->viewport());
    CPaintCounter entryPaints(EntryList()->viewport());

    // The juice gets a name that takes several lines; the pepper stays as it was.
    m_folder.Write("userfood.txt",
                   "\"Vegetable juice, low sodium, with added vitamin C and calcium, from concentrate, "
                   "bottled [1 cup]\",240,50,2,11,0,0,0,650,5\n"
                   "\"Pepper, black [1 tsp]\",3,8,0,2,0,0,0,1,4\n");
    GetPersonalFoodDatabase().BeginCommand();
    QCoreApplication::processEvents();

    // The window system asks for the paints a little later.
    EXPECT_TRUE(QTest::qWaitFor([&] { return foodPaints.Count() > 0 && entryPaints.Count() > 0; }))
        << "both lists are drawn again with the new name";
    for (CFoodListBox* pList : lists)
    {
        EXPECT_GT(RowHeight(*pList, 0), nOneLine) << pList->objectName().toStdString();
        // Each line is where a list filled afresh with the same lines puts it.
        CFoodListBox fresh(nullptr);
        // Line breaks depend on font and width, so the fresh list needs both to be the same before
        // the lines are compared.
        fresh.setFont(pList->font());
        fresh.resize(pList->size());
        fresh.SetLines(pList->GetLines());
        fresh.show();
        QCoreApplication::processEvents();
        // Comparing whole rectangles covers position as well as height: the pepper keeps its name,
        // but its line has to move down below the taller juice.
        for (int nRow = 0; nRow < pList->count(); ++nRow)
            EXPECT_EQ(pList->visualRect(pList->model()->index(nRow, 0)),
                      fresh.visualRect(fresh.model()->index(nRow, 0)))
                << pList->objectName().toStdString() << " line " << nRow;
    }
}
