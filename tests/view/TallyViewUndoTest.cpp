#include "MealEditTestSupport.h"

#include "document/DayFile.h"
#include "fooddb/NutrientMath.h"
#include "gui/CommandIds.h"
#include "menugen/MenuRandom.h"
#include "support/RecordingDayObserver.h"

#include <fstream>
#include <sstream>

namespace
{
constexpr int BREAKFAST = 0;
constexpr int LUNCH = 2;
constexpr int DINNER = 4;

// The number of random edits of the undo test: LIPOTRAK_UNDO_TEST_EDITS for a longer run by hand,
// else 400.
int GetRandomEditCount()
{
    const QByteArray count = qgetenv("LIPOTRAK_UNDO_TEST_EDITS");
    return count.isEmpty() ? 400 : count.toInt();
}

class TallyViewUndo : public MealEditViewTest
{
protected:
    // Opens the day of the file as the program does: read, unmodified.
    CTallyView& OpenDayFile(const std::string& path)
    {
        EXPECT_EQ(ReadDayFile(m_day, path), "");
        m_day.SetModified(false);
        return OpenView();
    }

    // The bytes the day is saved as.
    std::string SavedBytes()
    {
        // Each call overwrites the same file, so the bytes have to be kept in a string to be
        // compared later. Reading in binary mode keeps line ends untranslated.
        const std::string path = m_folder.PathOf("saved.dmy");
        EXPECT_EQ(WriteDayFile(m_day, path), "");
        std::ifstream file(path, std::ios::binary);
        std::ostringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

    // A failed ASSERT_TRUE leaves only this helper, not the test that called it; the caller's next
    // check of the day has to catch a step that was not taken.
    void Undo() { ASSERT_TRUE(m_pView->HandleCommand(ID_EDIT_UNDO)); }
    void Redo() { ASSERT_TRUE(m_pView->HandleCommand(ID_EDIT_REDO)); }
    bool CanUndo() const { return m_pView->IsCommandEnabled(ID_EDIT_UNDO); }
    bool CanRedo() const { return m_pView->IsCommandEnabled(ID_EDIT_REDO); }
};
} // namespace

TEST_F(TallyViewUndo, UndoingEveryEditRestoresTheOpenedDayAndRedoingGivesTheEditedOne)
{
    CTallyView& view = OpenDayFile(LIPOTRAK_TEST_DATA "/ten-foods.dmy");
    const std::string opened = SavedBytes();
    m_day.SetModified(false);

    // The day after each step of the history: an action that changes the day is one step, undo and
    // redo move between them.
    std::vector<std::string> states = {StoreDay(m_day)};
    std::size_t nState = 0;
    const auto expectState = [&](std::size_t nExpected)
    {
        nState = nExpected;
        ASSERT_LT(nState, states.size());
        ASSERT_EQ(StoreDay(m_day), states[nState]) << "state " << nState;
        ASSERT_NO_FATAL_FAILURE(ExpectViewFollowsDay(view, m_day));
    };

    RandomPick pick(11);
    const int nEdits = GetRandomEditCount();
    for (int step = 0; step < nEdits; ++step)
    {
        SCOPED_TRACE(step);
        switch (pick(13))
        {
        case 0:
            view.HandleCommand(ID_EDIT_COPY_MEAL);
            break;
        case 1:
            view.HandleCommand(pick(2) == 0 ? ID_EDIT_CUT_MEAL : ID_EDIT_CLEAR_MEAL);
            break;
        case 2:
            view.HandleCommand(ID_EDIT_PASTE_MEAL);
            break;
        case 3:
            // Undo and redo along the way: a new edit then drops what was undone.
            if (pick(3) == 0 && CanRedo())
            {
                Redo();
                ASSERT_NO_FATAL_FAILURE(expectState(nState + 1));
            }
            else if (CanUndo())
            {
                Undo();
                ASSERT_NO_FATAL_FAILURE(expectState(nState - 1));
            }
            continue;
        case 4:
            if (pick(20) == 0)
                view.HandleCommand(ID_PREPARE_MENU);
            break;
        default:
            EditEntriesAtRandom(pick);
            break;
        }
        if (StoreDay(m_day) != states[nState])
        {
            states.resize(nState + 1);
            states.push_back(StoreDay(m_day));
            ++nState;
        }
        ASSERT_EQ(CanRedo(), nState + 1 < states.size());
        ASSERT_NO_FATAL_FAILURE(ExpectViewFollowsDay(view, m_day));
    }
    // A last edit, so that nothing is left to redo.
    FoodList()->SelectIndex(0);
    Click("eatButton");
    states.resize(nState + 1);
    states.push_back(StoreDay(m_day));
    ASSERT_FALSE(CanRedo());
    const std::string edited = SavedBytes();
    m_day.SetModified();

    for (std::size_t nStep = states.size() - 1; nStep > 0; --nStep)
    {
        Undo();
        ASSERT_NO_FATAL_FAILURE(expectState(nStep - 1));
    }
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(m_day.IsModified());
    EXPECT_EQ(SavedBytes(), opened);

    for (std::size_t nStep = 1; nStep < states.size(); ++nStep)
    {
        Redo();
        ASSERT_NO_FATAL_FAILURE(expectState(nStep));
    }
    EXPECT_FALSE(CanRedo());
    EXPECT_TRUE(m_day.IsModified());
    EXPECT_EQ(SavedBytes(), edited);
}

TEST_F(TallyViewUndo, UndoShowsTheMealAndSelectsTheEntryConcerned)
{
    // The entries are all of the same food, so the amounts alone tell which one came back.
    for (const std::uint16_t nAmount : {100, 120, 140})
        m_day.GetMeal(LUNCH).Append(0, nAmount);
    CTallyView& view = OpenView();
    MealList()->setCurrentIndex(LUNCH);
    SelectEntry(1);
    TypeAmount("60");
    SelectEntry(2);
    Click("deleteButton");
    // Undo starts from another meal, so it has to switch back to LUNCH by itself.
    MealList()->setCurrentIndex(DINNER);

    // The entry deleted comes back in its place, selected and shown.
    Undo();
    EXPECT_EQ(MealList()->currentIndex(), LUNCH);
    EXPECT_EQ(view.GetEditor().GetCurrentMeal(), LUNCH);
    ASSERT_EQ(m_day.GetMeal(LUNCH).Count(), 3);
    EXPECT_EQ(EntryList()->GetSelectedIndex(), 2);
    EXPECT_EQ(AmountField()->text(), "140g");
    EXPECT_FALSE(FoodColumnIsEmpty());
    EXPECT_EQ(view.GetEditor().GetEntryNutrients(), ComputeEntryNutrients(0, 140));

    // The old amount comes back to its entry, which an amount typed next then changes.
    MealList()->setCurrentIndex(BREAKFAST);
    // The second undo reaches the typed amount and turns 60 back into 120.
    Undo();
    EXPECT_EQ(MealList()->currentIndex(), LUNCH);
    EXPECT_EQ(m_day.GetMeal(LUNCH).At(1).GetAmount(), 120);
    EXPECT_EQ(EntryList()->GetSelectedIndex(), 1);
    EXPECT_EQ(AmountField()->text(), "120g");
    // No entry is selected by hand here: the amount goes to the one undo selected. Being a new
    // edit, it also drops the two undone steps, hence no redo below.
    TypeAmount("90");
    EXPECT_EQ(m_day.GetMeal(LUNCH).At(1).GetAmount(), 90);
    ExpectViewFollowsDay(view, m_day);
    EXPECT_FALSE(CanRedo());

    // Redoing an addition selects the entry it puts back; undoing it selects none.
    FoodList()->SelectIndex(0);
    Click("eatButton");
    MealList()->setCurrentIndex(DINNER);
    Undo();
    EXPECT_EQ(MealList()->currentIndex(), LUNCH);
    EXPECT_EQ(EntryList()->GetSelectedIndex(), -1);
    EXPECT_TRUE(FoodColumnIsEmpty());
    Redo();
    // LUNCH held three entries, so the one added again has index 3.
    EXPECT_EQ(EntryList()->GetSelectedIndex(), 3);
    ExpectViewFollowsDay(view, m_day);
}

TEST_F(TallyViewUndo, AGeneratedMenuIsOneStep)
{
    m_day.GetMeal(1).Append(5, 100);
    m_day.GetMeal(DINNER).Append(7, 80);
    CTallyView& view = OpenView();
    MealList()->setCurrentIndex(DINNER);
    const std::string before = StoreDay(m_day);
    SeedMenuRandom(12);
    ASSERT_TRUE(view.HandleCommand(ID_PREPARE_MENU));
    const std::string generated = StoreDay(m_day);
    // Taken before the undo, because redo must return to the meal in which the menu ended, not to
    // DINNER, where the command was given.
    const int nMenuMeal = view.GetEditor().GetCurrentMeal();

    Undo();
    EXPECT_EQ(StoreDay(m_day), before);
    EXPECT_EQ(MealList()->currentIndex(), DINNER);
    // A single undo has used up the history, which shows that the menu was recorded as one step
    // however many entries it changed.
    EXPECT_FALSE(CanUndo());
    EXPECT_FALSE(m_day.IsModified());
    ExpectViewFollowsDay(view, m_day);
    Redo();
    EXPECT_EQ(StoreDay(m_day), generated);
    EXPECT_EQ(MealList()->currentIndex(), nMenuMeal);
    ExpectViewFollowsDay(view, m_day);
}

TEST_F(TallyViewUndo, AnObserverOfTheDayHearsOfEachEditOnceWithWhatItChanged)
{
    m_day.GetMeal(LUNCH).Append(0, 100);
    CTallyView& view = OpenView();
    CRecordingDayObserver observer;
    view.GetEditor().AddObserver(observer);
    // The meal, first entry, entries removed and entries put in of each change told.
    const auto told = [&observer]
    {
        std::vector<std::array<int, 4>> ranges;
        for (const MealChange& meal : observer.changes.back().meals)
            ranges.push_back({meal.nMeal, meal.nPosition, meal.nRemoved, meal.nInserted});
        return ranges;
    };
    using Ranges = std::vector<std::array<int, 4>>;

    FoodList()->SelectIndex(0);
    Click("eatButton");
    EXPECT_EQ(told(), (Ranges{{BREAKFAST, 0, 0, 1}}));
    TypeAmount("50");
    EXPECT_EQ(told(), (Ranges{{BREAKFAST, 0, 1, 1}}));
    // The same amount again changes nothing and is told to nobody.
    TypeAmount("50");
    Undo();
    EXPECT_EQ(observer.changes.size(), 3U);
    Redo();
    EXPECT_EQ(told(), (Ranges{{BREAKFAST, 0, 1, 1}}));
    MealList()->setCurrentIndex(LUNCH);
    view.HandleCommand(ID_EDIT_CUT_MEAL);
    EXPECT_EQ(told(), (Ranges{{LUNCH, 0, 1, 0}}));

    // A generated menu is one edit of several meals, with the day's totals after it.
    SeedMenuRandom(12);
    view.HandleCommand(ID_PREPARE_MENU);
    EXPECT_EQ(observer.changes.size(), 6U);
    EXPECT_GE(told().size(), 3U);
    EXPECT_EQ(observer.changes.back().dayNutrients, ComputeDayNutrients(m_day));
    view.GetEditor().RemoveObserver(observer);
}

TEST_F(TallyViewUndo, DuplicateEntryPutsACopyJustAfterTheSelectedEntryInOneStep)
{
    for (const std::uint16_t nAmount : {100, 120, 140})
        m_day.GetMeal(LUNCH).Append(0, nAmount);
    // The frame's menus ask before the view is first shown, when it has no entry list yet.
    EXPECT_FALSE(CTallyView(&m_day, nullptr).IsCommandEnabled(ID_EDIT_DUPLICATE_ENTRY));
    CTallyView& view = OpenView();
    MealList()->setCurrentIndex(LUNCH);
    EXPECT_FALSE(view.IsCommandEnabled(ID_EDIT_DUPLICATE_ENTRY));
    SelectEntry(1);
    ASSERT_TRUE(view.IsCommandEnabled(ID_EDIT_DUPLICATE_ENTRY));
    const std::string before = StoreDay(m_day);

    // The copy is selected and shown, and the totals count it.
    ASSERT_TRUE(view.HandleCommand(ID_EDIT_DUPLICATE_ENTRY));
    const std::string duplicated = StoreDay(m_day);
    ASSERT_EQ(m_day.GetMeal(LUNCH).Count(), 4);
    EXPECT_EQ(m_day.GetMeal(LUNCH).At(2), CFood(0, 120));
    EXPECT_EQ(m_day.GetMeal(LUNCH).At(3), CFood(0, 140));
    EXPECT_EQ(EntryList()->GetSelectedIndex(), 2);
    EXPECT_EQ(AmountField()->text(), "120g");
    EXPECT_EQ(view.GetEditor().GetEntryNutrients(), ComputeEntryNutrients(0, 120));
    ExpectViewFollowsDay(view, m_day);
    EXPECT_EQ(view.GetCommandText(ID_EDIT_UNDO), "&Undo Duplicate Entry");

    Undo();
    EXPECT_EQ(StoreDay(m_day), before);
    EXPECT_EQ(EntryList()->GetSelectedIndex(), -1);
    EXPECT_FALSE(view.IsCommandEnabled(ID_EDIT_DUPLICATE_ENTRY));
    Redo();
    EXPECT_EQ(StoreDay(m_day), duplicated);
    EXPECT_EQ(EntryList()->GetSelectedIndex(), 2);
    ExpectViewFollowsDay(view, m_day);
}
