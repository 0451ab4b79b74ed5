/*
 * Copies, cuts, clears and pastes whole meals through the commands of the day view, and compares
 * the stored day, the list, the totals and the clipboard afterwards. The commands act on the
 * current meal, and a paste puts its entries after the selected line, or at the top when none is
 * selected. All views share one clipboard, which is how a meal gets from one day into another. The
 * totals are kept up to date change by change, so they are checked against totals computed afresh.
 */
#include "MealEditTestSupport.h"

#include "document/DayFile.h"
#include "gui/CommandIds.h"
#include "support/WrappingDay.h"

#include <QApplication>
#include <QClipboard>

#include <vector>

namespace
{
// The number of a meal in the day is also its position in the "mealList" combo box.
constexpr int BREAKFAST = 0;
constexpr int LUNCH = 2;

class TallyViewClipboard : public MealEditViewTest
{
protected:
    void ChooseMeal(int nMeal) const { MealList()->setCurrentIndex(nMeal); }

    static const std::vector<CFood> kBreakfast;
    static const std::vector<CFood> kLunch;
};

// All foods and amounts differ, so an entry that is lost, doubled or out of order shows up in a
// comparison.
const std::vector<CFood> TallyViewClipboard::kBreakfast = {CFood(10, 100), CFood(11, 120), CFood(12, 30),
                                                           CFood(13, 45), CFood(14, 200)};
// One food from the built-in table and one personal food, so that both kinds go through the
// clipboard.
const std::vector<CFood> TallyViewClipboard::kLunch = {CFood(0, 244), CFood(PERSONAL_240_G, 480)};

// Appends straight to the day and before a view opens on it. The day still counts as unmodified
// afterwards, which the tests rely on when they check IsModified().
void FillMeal(CTallyDoc& day, int nMeal, const std::vector<CFood>& entries)
{
    for (const CFood& entry : entries)
        day.GetMeal(nMeal).Append(entry.GetId(), entry.GetAmount());
}

std::vector<CFood> Concatenate(std::initializer_list<std::vector<CFood>> parts)
{
    std::vector<CFood> all;
    for (const auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}
} // namespace

TEST_F(TallyViewClipboard, PasteInsertsTheBlockAfterTheSelectedLineOrAtTheTop)
{
    FillMeal(m_day, BREAKFAST, kBreakfast);
    FillMeal(m_day, LUNCH, kLunch);
    CTallyView& view = OpenView();
    ChooseMeal(LUNCH);
    ASSERT_TRUE(view.HandleCommand(ID_EDIT_COPY_MEAL));
    EXPECT_FALSE(m_day.IsModified());

    // Between the third and the fourth line of the five.
    ChooseMeal(BREAKFAST);
    SelectEntry(2);
    ASSERT_TRUE(view.HandleCommand(ID_EDIT_PASTE_MEAL));
    const std::vector<CFood> first(kBreakfast.begin(), kBreakfast.begin() + 3);
    const std::vector<CFood> rest(kBreakfast.begin() + 3, kBreakfast.end());
    EXPECT_EQ(CopyMealEntries(m_day.GetMeal(BREAKFAST)), Concatenate({first, kLunch, rest}));
    EXPECT_TRUE(m_day.IsModified());
    ExpectViewFollowsDay(view, m_day);
    // The paste leaves no line selected and clears the fields that showed one. The next paste
    // depends on this: without a selection it goes to the top.
    EXPECT_EQ(EntryList()->GetSelectedIndex(), -1);
    EXPECT_TRUE(FoodColumnIsEmpty());
    EXPECT_EQ(AmountField()->text(), "");
    EXPECT_EQ(view.focusWidget(), Find<QWidget>("eatButton"));

    // With no line selected, at the top; the clipboard still holds the block.
    ASSERT_TRUE(view.HandleCommand(ID_EDIT_PASTE_MEAL));
    EXPECT_EQ(CopyMealEntries(m_day.GetMeal(BREAKFAST)), Concatenate({kLunch, first, kLunch, rest}));
    ExpectViewFollowsDay(view, m_day);
    EXPECT_EQ(CopyMealEntries(g_mealClipboard), kLunch);
    EXPECT_EQ(CopyMealEntries(m_day.GetMeal(LUNCH)), kLunch);
}

TEST_F(TallyViewClipboard, CutEmptiesTheMealAndPasteBringsItBack)
{
    FillMeal(m_day, BREAKFAST, kBreakfast);
    FillMeal(m_day, LUNCH, kLunch);
    CTallyView& view = OpenView();
    // Selecting a line fills the food column, so the check after the cut shows that it was really
    // cleared.
    SelectEntry(1);
    ASSERT_FALSE(FoodColumnIsEmpty());
    for (const int nCommand : {ID_EDIT_COPY_MEAL, ID_EDIT_CUT_MEAL, ID_EDIT_CLEAR_MEAL})
        EXPECT_TRUE(view.IsCommandEnabled(nCommand)) << nCommand;
    EXPECT_FALSE(view.IsCommandEnabled(ID_EDIT_PASTE_MEAL));

    ASSERT_TRUE(view.HandleCommand(ID_EDIT_CUT_MEAL));
    EXPECT_EQ(m_day.GetMeal(BREAKFAST).Count(), 0);
    EXPECT_TRUE(m_day.IsModified());
    EXPECT_TRUE(FoodColumnIsEmpty());
    EXPECT_EQ(view.GetEditor().GetMealNutrients(BREAKFAST), NutrientVector{});
    ExpectViewFollowsDay(view, m_day);
    EXPECT_EQ(MessageBox::ShownCount(), 0);
    // Other programs get the cut meal as text.
    EXPECT_TRUE(QApplication::clipboard()->text().startsWith("Food\tGrams\tkcal\n"));
    // One line for the heading and one for each of the five entries, each with its line feed.
    EXPECT_EQ(QApplication::clipboard()->text().count('\n'), 1 + static_cast<int>(kBreakfast.size()));

    // Copy, cut and clear wait for an entry; paste does not.
    for (const int nCommand : {ID_EDIT_COPY_MEAL, ID_EDIT_CUT_MEAL, ID_EDIT_CLEAR_MEAL})
        EXPECT_FALSE(view.IsCommandEnabled(nCommand)) << nCommand;
    EXPECT_TRUE(view.IsCommandEnabled(ID_EDIT_PASTE_MEAL));

    ASSERT_TRUE(view.HandleCommand(ID_EDIT_PASTE_MEAL));
    EXPECT_EQ(CopyMealEntries(m_day.GetMeal(BREAKFAST)), kBreakfast);
    ExpectViewFollowsDay(view, m_day);
    EXPECT_TRUE(view.IsCommandEnabled(ID_EDIT_COPY_MEAL));

    // Clear takes the meal away without touching the clipboard.
    ChooseMeal(LUNCH);
    ASSERT_TRUE(view.HandleCommand(ID_EDIT_CLEAR_MEAL));
    EXPECT_EQ(m_day.GetMeal(LUNCH).Count(), 0);
    ExpectViewFollowsDay(view, m_day);
    EXPECT_EQ(CopyMealEntries(g_mealClipboard), kBreakfast);
}

TEST_F(TallyViewClipboard, BreakfastOfOneDayPastesIntoLunchOfAnother)
{
    FillMeal(m_day, BREAKFAST, kBreakfast);
    CTallyView& view = OpenView();
    // The stored form is taken before the copy and compared at the end, which covers everything
    // the day file holds and not just the entries.
    const std::string firstDayBytes = StoreDay(m_day);
    ASSERT_TRUE(view.HandleCommand(ID_EDIT_COPY_MEAL));

    // The day is declared before its view, so the view is destroyed first and does not outlive the
    // document it points to.
    CTallyDoc otherDay;
    FillMeal(otherDay, LUNCH, kLunch);
    CTallyView other(&otherDay, nullptr);
    other.resize(VIEW_WIDTH, VIEW_HEIGHT);
    other.show();
    EXPECT_TRUE(other.IsCommandEnabled(ID_EDIT_PASTE_MEAL));
    other.findChild<QComboBox*>("mealList")->setCurrentIndex(LUNCH);
    ASSERT_TRUE(other.HandleCommand(ID_EDIT_PASTE_MEAL));

    // The new view has no line selected in this meal, so the block goes in front of the lunch
    // already there.
    EXPECT_EQ(CopyMealEntries(otherDay.GetMeal(LUNCH)), Concatenate({kBreakfast, kLunch}));
    EXPECT_EQ(otherDay.GetMeal(BREAKFAST).Count(), 0);
    EXPECT_TRUE(otherDay.IsModified());
    ExpectViewFollowsDay(other, otherDay);
    EXPECT_EQ(StoreDay(m_day), firstDayBytes);
    EXPECT_FALSE(m_day.IsModified());
}

TEST_F(TallyViewClipboard, ChangesToTheCopiedMealDoNotReachALaterPaste)
{
    FillMeal(m_day, BREAKFAST, kBreakfast);
    CTallyView& view = OpenView();
    ASSERT_TRUE(view.HandleCommand(ID_EDIT_COPY_MEAL));
    // The copied meal is changed in two ways, a new amount in its first entry and the removal of
    // its last. A clipboard that referred to the meal would show either one in the paste below.
    SelectEntry(0);
    TypeAmount("77");
    SelectEntry(4);
    Click("deleteButton");
    ASSERT_EQ(m_day.GetMeal(BREAKFAST).At(0).GetAmount(), 77);

    ChooseMeal(LUNCH);
    ASSERT_TRUE(view.HandleCommand(ID_EDIT_PASTE_MEAL));
    EXPECT_EQ(CopyMealEntries(m_day.GetMeal(LUNCH)), kBreakfast);
    ExpectViewFollowsDay(view, m_day);
}

TEST_F(TallyViewClipboard, EmptyMealAndEmptyClipboardChangeNothing)
{
    CTallyView& view = OpenView();
    for (const int nCommand : {ID_EDIT_COPY_MEAL, ID_EDIT_CUT_MEAL, ID_EDIT_CLEAR_MEAL, ID_EDIT_PASTE_MEAL})
        EXPECT_FALSE(view.IsCommandEnabled(nCommand)) << nCommand;

    // Sent all the same, as a key may be, each says why and leaves the day as it was.
    const std::pair<int, const char*> cases[] = {
        {ID_EDIT_COPY_MEAL, "Meal is empty!"},
        {ID_EDIT_CUT_MEAL, "Meal is empty!"},
        {ID_EDIT_CLEAR_MEAL, "Meal is empty!"},
        {ID_EDIT_PASTE_MEAL, "Clipboard is empty! Nothing to paste."},
    };
    for (const auto& [nCommand, message] : cases)
    {
        // Three cases share one message, so the text alone could be left over from the case
        // before. The count proves that a new one was shown.
        const int nShownBefore = MessageBox::ShownCount();
        // Moves the focus away from "I Eat" each time, so that finding it there after the loop is
        // the work of the paste.
        Find<QWidget>("mealList")->setFocus();
        ASSERT_TRUE(view.HandleCommand(nCommand));
        EXPECT_EQ(MessageBox::LastText(), message) << nCommand;
        EXPECT_EQ(MessageBox::ShownCount(), nShownBefore + 1) << nCommand;
        EXPECT_FALSE(m_day.IsModified()) << nCommand;
    }
    EXPECT_EQ(g_mealClipboard.Count(), 0);
    // The paste that found nothing still hands the focus to "I Eat".
    EXPECT_EQ(view.focusWidget(), Find<QWidget>("eatButton"));
}

TEST_F(TallyViewClipboard, CuttingAMealWhoseTotalPassedThe32BitRangeLeavesTheDayExact)
{
    // The meal's own total has wrapped to a negative value, which would be skipped if the day
    // subtracted it as one vector.
    OpenPersonalFoodDatabase(m_folder.Write("userfood.txt", kWrappingPersonalFoods));
    AppendWrappingBreakfast(m_day);
    m_day.GetMeal(LUNCH).Append(0, 244);
    CTallyView& view = OpenView();
    // Makes sure that the total has really wrapped, since the test would prove nothing otherwise.
    ASSERT_LT(view.GetEditor().GetMealNutrients(BREAKFAST)[NUTRIENT_PROTEIN], 0);

    ASSERT_TRUE(view.HandleCommand(ID_EDIT_CUT_MEAL));
    ExpectViewFollowsDay(view, m_day);
    // With breakfast gone, the day must come to exactly what lunch alone adds up to. Any remainder
    // of the wrapped total would show here.
    EXPECT_EQ(view.GetEditor().GetDayNutrients(), ComputeMealNutrients(m_day.GetMeal(LUNCH)));
    // Adding the entries again has to wrap in the same way as computing the totals afresh.
    ASSERT_TRUE(view.HandleCommand(ID_EDIT_PASTE_MEAL));
    ExpectViewFollowsDay(view, m_day);
}

TEST_F(TallyViewClipboard, APasteThatWouldOverfillTheMealIsRefused)
{
    // A meal counts at most 32767 entries; its day file could not hold more.
    for (int i = 0; i < 32760; ++i)
        m_day.GetMeal(BREAKFAST).Append(0, 1);
    // 5 + 2 + 1 = 8 entries, and 32760 + 8 = 32768 is just one more than a meal may hold.
    FillMeal(m_day, LUNCH, Concatenate({kBreakfast, kLunch, {CFood(0, 2)}}));
    CTallyView& view = OpenView();
    ChooseMeal(LUNCH);
    ASSERT_TRUE(view.HandleCommand(ID_EDIT_COPY_MEAL));
    ChooseMeal(BREAKFAST);

    ASSERT_TRUE(view.HandleCommand(ID_EDIT_PASTE_MEAL));
    EXPECT_EQ(MessageBox::LastText(), "A meal holds at most 32767 entries: the 8 entries on the clipboard do "
                                      "not fit in this one.");
    // The paste is all or nothing: the entries that would have fit are not inserted either.
    EXPECT_EQ(m_day.GetMeal(BREAKFAST).Count(), 32760);
    EXPECT_FALSE(m_day.IsModified());

    // Seven fit.
    ChooseMeal(LUNCH);
    SelectEntry(7);
    Click("deleteButton");
    // Copied again because the clipboard still holds all eight entries; deleting one from the meal
    // does not change it.
    ASSERT_TRUE(view.HandleCommand(ID_EDIT_COPY_MEAL));
    ChooseMeal(BREAKFAST);
    ASSERT_TRUE(view.HandleCommand(ID_EDIT_PASTE_MEAL));
    EXPECT_EQ(m_day.GetMeal(BREAKFAST).Count(), 32767);
    ExpectViewFollowsDay(view, m_day);
}
