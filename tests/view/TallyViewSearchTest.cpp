#include "ViewTestSupport.h"

#include "gui/CommandIds.h"
#include "view/NutrientRanking.h"
#include "view/qt/CPictureButton.h"

#include <QApplication>

#include <algorithm>
#include <cctype>

namespace
{
constexpr int ID_SORT_DESCENDING_BY_ENERGY = ID_SORT_BY_NUTRIENT + NUTRIENT_ENERGY;
constexpr FoodId MILK = 0;

// Personal foods with and without "milk" and "cup" in their names.
constexpr char kSearchedPersonalFoods[] = "\"Soy MILK, home-made [1 cup]\",240,100,7,6,4,1,0,100,2\n"
                                          "\"Oat porridge\",250,150\n"
                                          "\"Ayran, 1 glass\",200,70\n";

class TallyViewSearch : public TallyViewTest
{
protected:
    void SetUp() override
    {
        TallyViewTest::SetUp();
        OpenPersonalFoodDatabase(m_folder.Write("userfood.txt", kSearchedPersonalFoods));
    }

    QLineEdit* SearchField() const { return Find<QLineEdit>("searchField"); }

    CTallyView& OpenSearchMode()
    {
        CTallyView& view = OpenView();
        EXPECT_TRUE(view.HandleCommand(ID_SEARCH_FOOD));
        return view;
    }

    // Types the text into the search field and presses "&Global" or "&Local".
    void Search(const QString& text, const char* button) const
    {
        SearchField()->setText(text);
        Click(button);
    }

    std::vector<FoodId> ListedIds() const
    {
        std::vector<FoodId> ids;
        for (const FoodListLine& line : FoodList()->GetLines())
            ids.push_back(line.id);
        return ids;
    }

    std::vector<FoodId> GlobalHits(const QString& text) const
    {
        Search(text, "globalSearchButton");
        return ListedIds();
    }

    // The food's name as the user sees it, in lower case, without the serving of a built-in food
    // when asked.
    static std::string NameOf(FoodId id, bool bWithServing)
    {
        std::string text = GetFoodText(id);
        text = text.substr(text.find(';') + 1);
        if (!bWithServing && IsBuiltinFood(id))
            text = text.substr(0, text.find('['));
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        return text;
    }

    // Checks that the search field has the focus with all of its text selected.
    void ExpectSearchFieldReady() const
    {
        EXPECT_EQ(m_pView->focusWidget(), SearchField());
        EXPECT_EQ(SearchField()->selectedText(), SearchField()->text());
    }
};
} // namespace

TEST_F(TallyViewSearch, SearchModeAndBackToBrowsing)
{
    CTallyView& view = OpenView();
    const std::vector<FoodId> groupFoods = ListedIds();
    EXPECT_TRUE(view.IsCommandEnabled(ID_SEARCH_FOOD));
    ASSERT_TRUE(view.HandleCommand(ID_SEARCH_FOOD));
    for (const auto& [name, bVisible] :
         std::initializer_list<std::pair<const char*, bool>>{{"groupList", false},
                                                             {"normalOrderButton", false},
                                                             {"reverseOrderButton", false},
                                                             {"searchField", true},
                                                             {"globalSearchButton", true},
                                                             {"localSearchButton", true}})
        EXPECT_EQ(Find<QWidget>(name)->isVisible(), bVisible) << name;
    EXPECT_EQ(SearchField()->text(), "Enter text to be searched");
    ExpectSearchFieldReady();
    EXPECT_EQ(ListedIds(), groupFoods);

    // The prompt left as it is is searched for itself.
    Click("globalSearchButton");
    EXPECT_EQ(MessageBox::LastText(), "No entry found!");
    EXPECT_EQ(FoodList()->count(), 0);
    ExpectSearchFieldReady();

    // Empty text, or only "!", does nothing.
    MessageBox::ResetRecord();
    EatFood(MILK);
    view.HandleCommand(ID_SHOW_FOOD_GROUPS);
    view.HandleCommand(ID_SEARCH_FOOD);
    for (const char* text : {"", "!"})
        for (const char* button : {"globalSearchButton", "localSearchButton"})
        {
            Search(text, button);
            EXPECT_EQ(ListedIds(), groupFoods) << text << button;
        }
    EXPECT_EQ(MessageBox::ShownCount(), 0);

    ASSERT_TRUE(view.HandleCommand(ID_SHOW_FOOD_GROUPS));
    EXPECT_TRUE(GroupList()->isVisible());
    EXPECT_FALSE(SearchField()->isVisible());
    EXPECT_EQ(ListedIds(), groupFoods);
}

TEST_F(TallyViewSearch, GlobalSearchIgnoresCaseAndListsBuiltinThenPersonalFoods)
{
    OpenSearchMode();
    const std::vector<FoodId> lower = GlobalHits("milk");
    EXPECT_EQ(GlobalHits("MILK"), lower);
    EXPECT_EQ(GlobalHits("mIlK"), lower);
    ASSERT_GT(lower.size(), 10u);
    EXPECT_EQ(lower.front(), MILK);
    EXPECT_EQ(lower.back(), 643); // Soy MILK
    EXPECT_TRUE(std::is_sorted(lower.begin(), lower.end()));
    for (const FoodId id : lower)
        EXPECT_NE(NameOf(id, false).find("milk"), std::string::npos) << id;
    EXPECT_EQ(FoodList()->GetSelectedIndex(), 0);
    EXPECT_EQ(FoodList()->GetItemText(static_cast<int>(lower.size()) - 1), "643;Soy MILK, home-made [1 cup]");
    ExpectSearchFieldReady();
    EXPECT_EQ(MessageBox::ShownCount(), 0);
}

TEST_F(TallyViewSearch, NegatedSearchListsEveryOtherFoodInIdOrder)
{
    OpenSearchMode();
    const std::vector<FoodId> hits = GlobalHits("!milk");
    std::vector<FoodId> expected;
    for (int id = 0; id < BUILTIN_FOOD_COUNT + 3; ++id)
        if (NameOf(static_cast<FoodId>(id), false).find("milk") == std::string::npos)
            expected.push_back(static_cast<FoodId>(id));
    EXPECT_EQ(hits, expected);
    EXPECT_EQ(std::vector<FoodId>(hits.end() - 2, hits.end()), (std::vector<FoodId>{644, 645}));
}

TEST_F(TallyViewSearch, ServingsAndIdsTakePartOnlyWhereTheyShould)
{
    OpenSearchMode();
    // "cup" finds no built-in food by its "[1 cup]" serving, but the personal food that has it in
    // its name.
    const std::vector<FoodId> cup = GlobalHits("cup");
    EXPECT_EQ(std::count(cup.begin(), cup.end(), MILK), 0);
    EXPECT_EQ(cup.back(), 643);
    for (const FoodId id : cup)
        EXPECT_NE(NameOf(id, false).find("cup"), std::string::npos) << id;

    // A digit never matches the id: food 1 is "Milk, reduced fat, 2%"; the personal "Ayran, 1
    // glass" has a 1 in its name.
    const std::vector<FoodId> one = GlobalHits("1");
    EXPECT_EQ(std::count(one.begin(), one.end(), 1), 0);
    EXPECT_EQ(std::count(one.begin(), one.end(), 100), 0);
    EXPECT_EQ(one.back(), 645);
    for (const FoodId id : one)
        EXPECT_NE(NameOf(id, false).find('1'), std::string::npos) << id;
    EXPECT_EQ(GlobalHits(";"), std::vector<FoodId>{});

    // The local filter tests the listed line with its serving: "cup" keeps the milks of a cup.
    m_pView->HandleCommand(ID_SHOW_FOOD_GROUPS);
    m_pView->HandleCommand(ID_SEARCH_FOOD);
    Search("CUP", "localSearchButton");
    const std::vector<FoodId> cupMilks = ListedIds();
    EXPECT_EQ(cupMilks.front(), MILK);
    for (const FoodId id : cupMilks)
        EXPECT_NE(NameOf(id, true).find("cup"), std::string::npos) << id;
    EXPECT_LT(cupMilks.size(), GetFoodGroupRange(0).count);
    // Nor does the local filter match ids.
    Search("0", "localSearchButton");
    EXPECT_EQ(FoodList()->count(), 0);
}

TEST_F(TallyViewSearch, LocalFilterKeepsTheMatchingLines)
{
    OpenSearchMode();
    GlobalHits("milk");
    const std::vector<FoodId> milks = ListedIds();
    FoodList()->SelectIndex(3);

    Search("!fat", "localSearchButton");
    const std::vector<FoodId> kept = ListedIds();
    ASSERT_FALSE(kept.empty());
    ASSERT_LT(kept.size(), milks.size());
    for (const FoodId id : milks)
        EXPECT_EQ(std::count(kept.begin(), kept.end(), id), NameOf(id, true).find("fat") == std::string::npos)
            << id;
    EXPECT_EQ(FoodList()->GetSelectedIndex(), 0);
    ExpectSearchFieldReady();

    // The same filter again changes nothing.
    FoodList()->SelectIndex(2);
    Search("!fat", "localSearchButton");
    EXPECT_EQ(ListedIds(), kept);
    EXPECT_EQ(FoodList()->GetSelectedIndex(), 0);

    // No line left: no message, and on an empty list the filter does nothing at all.
    Search("no food is called so", "localSearchButton");
    EXPECT_EQ(FoodList()->count(), 0);
    Search("", "localSearchButton");
    Search("milk", "localSearchButton");
    EXPECT_EQ(FoodList()->count(), 0);
    EXPECT_EQ(MessageBox::ShownCount(), 0);
}

TEST_F(TallyViewSearch, KeysOfTheSearchField)
{
    CTallyView& view = OpenSearchMode();
    QApplication::setActiveWindow(&view);
    // Enter searches all foods; Alt+L filters them, also from the field.
    SearchField()->setText("yogurt");
    QTest::keyClick(SearchField(), Qt::Key_Return);
    ASSERT_EQ(ListedIds(), (std::vector<FoodId>{5, 6, 7, 9, 484, 485}));
    SearchField()->setText("fruit");
    QTest::keyClick(SearchField(), Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(ListedIds(), (std::vector<FoodId>{9, 485}));
    SearchField()->setText("cream");
    QTest::keyClick(SearchField(), Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(ListedIds().front(), 8);
}

TEST_F(TallyViewSearch, EatingAHitReturnsToTheFieldAndEscapeLeavesSearchMode)
{
    CTallyView& view = OpenView();
    QApplication::setActiveWindow(&view);
    const std::vector<FoodId> groupFoods = ListedIds();
    // From browse mode the field comes with the prompt; in search mode it keeps what was typed.
    ASSERT_TRUE(view.HandleCommand(ID_GO_TO_SEARCH_FIELD));
    EXPECT_TRUE(SearchField()->isVisible());
    EXPECT_EQ(SearchField()->text(), "Enter text to be searched");
    ExpectSearchFieldReady();
    QTest::keyClicks(SearchField(), "yogurt");
    QTest::keyClick(SearchField(), Qt::Key_Return);
    ASSERT_EQ(ListedIds().front(), 5);

    // I Eat, by the button or by Enter in the list, leaves the field ready for the next search.
    Click("eatButton");
    EXPECT_EQ(view.GetEditor().GetDay().GetMeal(0).Count(), 1);
    ExpectSearchFieldReady();
    EXPECT_EQ(SearchField()->text(), "yogurt");
    FoodList()->setFocus();
    QTest::keyClick(FoodList(), Qt::Key_Return);
    EXPECT_EQ(view.GetEditor().GetDay().GetMeal(0).Count(), 2);
    ExpectSearchFieldReady();
    AmountField()->setFocus();
    view.HandleCommand(ID_GO_TO_SEARCH_FIELD);
    EXPECT_EQ(SearchField()->text(), "yogurt");
    ExpectSearchFieldReady();

    QTest::keyClick(SearchField(), Qt::Key_Escape);
    EXPECT_FALSE(SearchField()->isVisible());
    EXPECT_TRUE(GroupList()->isVisible());
    EXPECT_EQ(view.focusWidget(), GroupList());
    EXPECT_EQ(ListedIds(), groupFoods);
    // In browse mode I Eat leaves the focus where it was.
    Click("eatButton");
    EXPECT_EQ(view.focusWidget(), Find<QWidget>("eatButton"));
}

TEST_F(TallyViewSearch, GlobalSearchEndsTheSortButTheFilterKeepsIt)
{
    CTallyView& view = OpenSearchMode();
    g_bSortAscending = false;
    view.HandlePopupCommand(ID_SORT_DESCENDING_BY_ENERGY);
    ASSERT_TRUE(g_bListSorted);
    Search("!zzz", "localSearchButton");
    EXPECT_TRUE(g_bListSorted);
    EXPECT_EQ(Find<CPictureButton>("sortDescendingButton")->GetImage(), 147);
    GlobalHits("milk");
    EXPECT_FALSE(g_bListSorted);
    EXPECT_EQ(Find<CPictureButton>("sortDescendingButton")->GetImage(), 143);
}

TEST_F(TallyViewSearch, FindsWhatThePersonalFoodFileHoldsNow)
{
    OpenSearchMode();
    EXPECT_EQ(GlobalHits("porridge"), std::vector<FoodId>{644});
    // An edit of the file counts from the next command on.
    m_folder.Write("userfood.txt", "\"Rice porridge\",250,150\n\"Oat porridge\",250,150\n\"Ayran\",200,70\n");
    GetPersonalFoodDatabase().BeginCommand();
    EXPECT_EQ(GlobalHits("porridge"), (std::vector<FoodId>{643, 644}));
    EXPECT_EQ(FoodList()->GetItemText(0), "643;Rice porridge");

    // Without a file no personal food is found.
    GetPersonalFoodDatabase().Close();
    EXPECT_EQ(GlobalHits("porridge"), std::vector<FoodId>{});
    EXPECT_EQ(MessageBox::LastText(), "No entry found!");
}
