/*
 * Builds the food choosing controls on a window and keeps the food list in step with the group,
 * order and personal food chosen. CreateControls must run before the other methods, since they use
 * the control pointers unchecked. User actions arrive through the connections of ConnectControls
 * or through FindKeyAction, refill the list by food ids, and end in EatFood, which emits FoodEaten
 * for a food that passes its check. The group order and the sort state live in globals of the
 * view, not in the browser.
 */
#include "view/qt/CFoodBrowser.h"

#include "fooddb/FoodTable.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "gui/qt/AppText.h"
#include "gui/qt/CWaitCursor.h"
#include "gui/qt/MessageBox.h"
#include "strings/StringIds.h"
#include "view/ButtonImages.h"
#include "view/ViewGeometry.h"
#include "view/ViewState.h"
#include "view/qt/CFoodListBox.h"
#include "view/qt/CPictureButton.h"
#include "view/qt/ViewControls.h"
#include "view/qt/ViewPopups.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <numeric>

namespace
{
// Builds a run of ids counting up from nFirst: first 5 and count 3 give 5, 6, 7, and a count of 0
// gives an empty list. It serves lists whose foods lie side by side in the numbering.
std::vector<FoodId> ConsecutiveIds(std::size_t nFirst, std::size_t nCount)
{
    std::vector<FoodId> ids(nCount);
    std::iota(ids.begin(), ids.end(), static_cast<FoodId>(nFirst));
    return ids;
}

void PlacePicture(CPictureButton* pButton, const PixelPoint& point)
{
    pButton->move(point.x, point.y);
}
} // namespace

CFoodBrowser::CFoodBrowser(QWidget& window) : m_window(window) {}

void CFoodBrowser::CreateControls(int nScreenHeight)
{
    // Stored before anything else, because the sort and order images below are chosen by this
    // height.
    m_nScreenHeight = nScreenHeight;
    Controls& c = m_controls;
    // The window is the Qt parent and deletes the controls; the browser only holds pointers to
    // them.
    c.pGroupList = new QComboBox(&m_window);
    c.pFoodList = new CFoodListBox(&m_window);
    c.pSearchField = new QLineEdit(&m_window);
    c.pEatButton = new QPushButton(LoadQString(IDS_EAT), &m_window);
    c.pGlobalSearchButton = new CPictureButton("&Global", &m_window);
    c.pLocalSearchButton = new CPictureButton("&Local", &m_window);
    c.pNormalOrderButton = new CPictureButton("&Normal", &m_window);
    c.pReverseOrderButton = new CPictureButton("&Reverse", &m_window);
    c.pSortAscendingButton = new CPictureButton(QString(), &m_window);
    c.pSortDescendingButton = new CPictureButton(QString(), &m_window);
    // Browse mode: the search field and its buttons start hidden.
    const struct
    {
        QWidget* pWidget;
        const char* pszName;
        bool bVisible;
    } controls[] = {
        {c.pGroupList, "groupList", true},
        {c.pFoodList, "foodList", true},
        {c.pSearchField, "searchField", false},
        {c.pEatButton, "eatButton", true},
        {c.pGlobalSearchButton, "globalSearchButton", false},
        {c.pLocalSearchButton, "localSearchButton", false},
        {c.pNormalOrderButton, "normalOrderButton", true},
        {c.pReverseOrderButton, "reverseOrderButton", true},
        {c.pSortAscendingButton, "sortAscendingButton", true},
        {c.pSortDescendingButton, "sortDescendingButton", true},
    };
    for (const auto& control : controls)
    {
        control.pWidget->setObjectName(control.pszName);
        control.pWidget->setVisible(control.bVisible);
    }

    SetPictureTips();
    c.pSearchField->setToolTip(LoadQString(IDS_SEARCH_FIELD_TIP));
    c.pSearchField->setAccessibleName(LoadQString(IDS_SEARCH_FIELD_NAME));
    c.pFoodList->setAccessibleName(LoadQString(IDS_FOOD_LIST_NAME));
    c.pSortAscendingButton->SetImage(GetSortAscendingImage(false, m_nScreenHeight));
    c.pSortDescendingButton->SetImage(GetSortDescendingImage(false, m_nScreenHeight));
    c.pGlobalSearchButton->SetImage(IMAGE_GLOBAL_SEARCH);
    c.pLocalSearchButton->SetImage(IMAGE_LOCAL_SEARCH);
    ShowOrderImages();
    FillGroupList();
    ConnectControls();
}

void CFoodBrowser::SetPictureTips()
{
    // The pictures carry no words: their tips name what they do, and the key of their mnemonic.
    const Controls& c = m_controls;
    const std::pair<CPictureButton*, int> tips[] = {
        {c.pSortAscendingButton, IDS_SORT_ASCENDING_TIP}, {c.pSortDescendingButton, IDS_SORT_DESCENDING_TIP},
        {c.pNormalOrderButton, IDS_NORMAL_ORDER_TIP},     {c.pReverseOrderButton, IDS_REVERSE_ORDER_TIP},
        {c.pGlobalSearchButton, IDS_GLOBAL_SEARCH_TIP},   {c.pLocalSearchButton, IDS_LOCAL_SEARCH_TIP},
    };
    // The mnemonic comes from the button's own text, so the tip and the key cannot drift apart:
    // "&Global" gives a tip ending in "(Alt+G)". The two sort buttons have empty texts, hence no
    // mnemonic and a plain tip.
    for (const auto& [pButton, nTip] : tips)
    {
        const QChar mnemonic = GetMnemonic(pButton->text());
        pButton->setToolTip(mnemonic.isNull() ? LoadQString(nTip)
                                              : QString("%1 (Alt+%2)").arg(LoadQString(nTip)).arg(mnemonic));
    }
}

// Passing this as the receiver ends the connections when the browser is destroyed, which also
// keeps the lambdas from running on a dead object.
void CFoodBrowser::ConnectControls()
{
    const Controls& c = m_controls;
    connect(c.pGroupList, &QComboBox::currentIndexChanged, this, &CFoodBrowser::ShowGroupFoods);
    connect(c.pFoodList, &CFoodListBox::doubleClicked, this, &CFoodBrowser::AddSelectedFoodToMeal);
    connect(c.pEatButton, &QPushButton::clicked, this, &CFoodBrowser::AddSelectedFoodToMeal);
    connect(c.pNormalOrderButton, &CPictureButton::clicked, this, [this] { SetNormalGroupOrder(true); });
    connect(c.pReverseOrderButton, &CPictureButton::clicked, this, [this] { SetNormalGroupOrder(false); });
    connect(c.pGlobalSearchButton, &CPictureButton::clicked, this, &CFoodBrowser::SearchFoods);
    connect(c.pLocalSearchButton, &CPictureButton::clicked, this, &CFoodBrowser::FilterFoodList);
    connect(c.pSortAscendingButton, &CPictureButton::clicked, this, [this] { ShowSortMenu(true); });
    connect(c.pSortDescendingButton, &CPictureButton::clicked, this, [this] { ShowSortMenu(false); });
    connect(c.pFoodList, &CFoodListBox::SelectionChanged, this, &CFoodBrowser::ShowSortedValue);
    // Without this policy the list would not emit customContextMenuRequested, and the quick
    // amounts would never be offered.
    c.pFoodList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(c.pFoodList, &CFoodListBox::customContextMenuRequested, this, &CFoodBrowser::ShowFoodContextMenu);
}

void CFoodBrowser::PlaceControls(const ViewGeometry& geometry)
{
    const Controls& c = m_controls;
    PlaceDropDown(c.pGroupList, geometry.groupList);
    PlaceWidget(c.pSearchField, geometry.searchField);
    PlaceWidget(c.pFoodList, geometry.foodList);
    PlaceWidget(c.pEatButton, geometry.eatButton);
    // The order buttons and the search buttons share two places: normal order with global search,
    // reverse order with local search. This works because ShowSearchMode and ShowFoodGroups show
    // one pair and hide the other.
    PlacePicture(c.pNormalOrderButton, geometry.normalOrderButton);
    PlacePicture(c.pGlobalSearchButton, geometry.normalOrderButton);
    PlacePicture(c.pReverseOrderButton, geometry.reverseOrderButton);
    PlacePicture(c.pLocalSearchButton, geometry.reverseOrderButton);
    PlacePicture(c.pSortAscendingButton, geometry.sortAscendingButton);
    PlacePicture(c.pSortDescendingButton, geometry.sortDescendingButton);
}

// Returns the action instead of running it; an empty function means that the key is not handled
// here. Enter goes through the button's click, so it takes the same path as the mouse and does
// nothing while the button is disabled.
std::function<void()> CFoodBrowser::FindKeyAction(QObject* pWatched, const QKeyEvent& key)
{
    const Controls& c = m_controls;
    // Enter eats the food picked in the list and searches all foods for the text typed.
    if (IsEnterKey(key) && pWatched == c.pFoodList)
        return [this] { m_controls.pEatButton->click(); };
    if (IsEnterKey(key) && pWatched == c.pSearchField)
        return [this] { m_controls.pGlobalSearchButton->click(); };
    if (IsPlainKey(key, Qt::Key_Escape) && pWatched == c.pSearchField)
        return [this]
        {
            // Leaving search mode hides the search field, so the focus is handed to the group list
            // that takes over.
            ShowFoodGroups();
            m_controls.pGroupList->setFocus();
        };
    return {};
}

void CFoodBrowser::FillGroupList()
{
    std::vector<int> ids;
    // Row k names the group that GetGroupAtListPosition gives for k. ShowGroupFoods translates the
    // chosen row back with the same function, so the two must keep using one mapping.
    for (int k = 0; k < FOOD_GROUP_COUNT; ++k)
        ids.push_back(GetFoodGroupNameId(GetGroupAtListPosition(k)));
    FillDropDown(m_controls.pGroupList, ids);
}

void CFoodBrowser::ShowGroupFoods()
{
    const int nPosition = m_controls.pGroupList->currentIndex();
    // A combo box without a current item reports -1, which is no list position.
    if (nPosition < 0)
        return;
    const CWaitCursor waitCursor;
    const FoodGroupRange range = GetFoodGroupRange(GetGroupAtListPosition(nPosition));
    // A group's foods are stored as one run, so a first id and a count describe them fully.
    m_controls.pFoodList->SetFoodIds(ConsecutiveIds(range.first, range.count));
    m_controls.pFoodList->SelectIndex(0);
    SetSortIndicator(false);
}

void CFoodBrowser::ShowFoodGroups()
{
    const Controls& c = m_controls;
    c.pSearchField->hide();
    c.pGlobalSearchButton->hide();
    c.pLocalSearchButton->hide();
    c.pGroupList->show();
    c.pNormalOrderButton->show();
    c.pReverseOrderButton->show();
    // Called directly, because showing the group list again does not change its index and so sends
    // no signal. It replaces the search results with the foods of the group still chosen.
    ShowGroupFoods();
}

void CFoodBrowser::ShowOrderImages()
{
    m_controls.pNormalOrderButton->SetImage(GetNormalOrderImage(g_bNormalGroupOrder, m_nScreenHeight));
    m_controls.pReverseOrderButton->SetImage(GetReverseOrderImage(!g_bNormalGroupOrder, m_nScreenHeight));
}

void CFoodBrowser::SetNormalGroupOrder(bool bNormal)
{
    // Choosing the order already in force leaves the list and its selection untouched.
    if (g_bNormalGroupOrder == bNormal)
        return;
    // Set before the calls below, as ShowOrderImages reads it to mark the active button.
    g_bNormalGroupOrder = bNormal;
    ShowOrderImages();
    FillGroupList();
    // The row that is current now may stand for another group than before, so the foods are listed
    // anew.
    ShowGroupFoods();
}

void CFoodBrowser::ShowPersonalFoods()
{
    if (!PersonalFoodOpened())
    {
        MessageBox::ShowMessage(&m_window, LoadQString(IDS_NO_PERSONAL_DATABASE));
        return;
    }
    // The foods whose lines the file still has.
    const auto nFoods = static_cast<std::size_t>(GetPersonalFoodDatabase().CountListedFoods());
    // Personal foods are numbered after the built-in ones: with 3 listed foods the ids run from
    // BUILTIN_FOOD_COUNT to BUILTIN_FOOD_COUNT + 2.
    m_controls.pFoodList->SetFoodIds(ConsecutiveIds(BUILTIN_FOOD_COUNT, nFoods));
    m_controls.pFoodList->SelectIndex(0);
    SetSortIndicator(false);
}

void CFoodBrowser::SetSortIndicator(bool bSorted)
{
    // The button of the direction sorted in shows its mark, the other one is idle; an unsorted
    // list leaves both idle, also when the direction was chosen again without a sort.
    g_bListSorted = bSorted;
    m_controls.pSortAscendingButton->SetImage(
        GetSortAscendingImage(bSorted && g_bSortAscending, m_nScreenHeight));
    m_controls.pSortDescendingButton->SetImage(
        GetSortDescendingImage(bSorted && !g_bSortAscending, m_nScreenHeight));
}

void CFoodBrowser::AddSelectedFoodToMeal()
{
    EatSelectedFood(0);
}

void CFoodBrowser::ShowFoodContextMenu(const QPoint& point)
{
    const int nRow = m_controls.pFoodList->indexAt(point).row();
    // A point beside the lines gives an invalid index, whose row is -1; no menu opens then.
    if (nRow < 0)
        return;
    // The clicked line is selected first because EatSelectedFood works on the selection, not on
    // the point.
    m_controls.pFoodList->SelectIndex(nRow);
    // The point is relative to the list's viewport, so the viewport maps it to the screen. The
    // result is tested for being present, so a command of 0 would still eat, as one serving.
    if (const std::optional<int> chosen = ChooseQuickAmount(
            &m_window, m_controls.pFoodList->viewport()->mapToGlobal(point), m_controls.pEatButton->text()))
        EatSelectedFood(*chosen);
}

bool CFoodBrowser::EatFood(FoodId id, int nQuickAmountCommand)
{
    // The check comes before the signal, so receivers never hear of a refused food. True means
    // that the signal was sent, not that a receiver did something with it.
    if (!CheckAddedFoodInPlace(id))
        return false;
    emit FoodEaten(id, nQuickAmountCommand);
    return true;
}

void CFoodBrowser::EatSelectedFood(int nQuickAmountCommand)
{
    const int nSelected = m_controls.pFoodList->GetSelectedIndex();
    if (nSelected < 0)
        return;
    // A refused food leaves the focus where it is; only an eaten one leads back to the search
    // field.
    if (!EatFood(m_controls.pFoodList->GetLine(nSelected).id, nQuickAmountCommand))
        return;
    // Ready for the next search.
    if (IsInSearchMode())
        FocusSearchField();
}

void CFoodBrowser::FollowPersonalFoodChanges()
{
    m_controls.pFoodList->ShowChangedPersonalFoods();
}
