/*
 * Fills the food list from a food group or from the personal foods, and keeps the buttons around
 * it in step. A position in the group list is turned into a group by GetGroupAtListPosition(),
 * both when the names are filled in and when the foods are looked up. The group order and the
 * sorted flag are globals, not members of the view. Each refill of the food list selects its first
 * line and clears the sort mark.
 */
#include "strings/StringIds.h"
#include "view/qt/CTallyView.h"

#include "fooddb/FoodTable.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "gui/qt/AppText.h"
#include "gui/qt/CWaitCursor.h"
#include "gui/qt/MessageBox.h"
#include "strings/StringTable.h"
#include "view/ButtonImages.h"
#include "view/ViewState.h"
#include "view/qt/CFoodListBox.h"
#include "view/qt/CPictureButton.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <numeric>

namespace
{
// Fills a drop-down list with the texts of the ids and selects the first, repainting once.
void FillDropDown(QComboBox* pList, const std::vector<int>& ids)
{
    // Clearing and refilling would otherwise signal changes of the selection halfway through. The
    // caller has to load whatever depends on the new selection itself.
    const QSignalBlocker blocker(pList);
    pList->setUpdatesEnabled(false);
    pList->clear();
    for (const int id : ids)
        pList->addItem(LoadQString(id));
    pList->setCurrentIndex(0);
    pList->setUpdatesEnabled(true);
}

// A first id of 5 and a count of 3 give 5, 6, 7; a count of 0 gives an empty list.
std::vector<FoodId> ConsecutiveIds(std::size_t nFirst, std::size_t nCount)
{
    std::vector<FoodId> ids(nCount);
    std::iota(ids.begin(), ids.end(), static_cast<FoodId>(nFirst));
    return ids;
}
} // namespace

void CTallyView::FillMealList()
{
    std::vector<int> ids;
    for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
        ids.push_back(IDS_MEAL_NAME + nMeal);
    FillDropDown(m_pMealList, ids);
}

void CTallyView::FillGroupList()
{
    std::vector<int> ids;
    for (int k = 0; k < FOOD_GROUP_COUNT; ++k)
        ids.push_back(GetFoodGroupNameId(GetGroupAtListPosition(k)));
    FillDropDown(m_pGroupList, ids);
}

void CTallyView::ShowGroupFoods()
{
    const int nPosition = m_pGroupList->currentIndex();
    // The drop-down list has index -1 when nothing is selected; the food list then stays as it is.
    if (nPosition < 0)
        return;
    const CWaitCursor waitCursor;
    const FoodGroupRange range = GetFoodGroupRange(GetGroupAtListPosition(nPosition));
    m_pFoodList->SetFoodIds(ConsecutiveIds(range.first, range.count));
    m_pFoodList->SelectIndex(0);
    SetSortIndicator(false);
}

// Leaves search mode: the search controls give their place to the group controls, and the foods of
// the group still selected replace what the list showed.
void CTallyView::ShowFoodGroups()
{
    m_pSearchField->hide();
    m_pGlobalSearchButton->hide();
    m_pLocalSearchButton->hide();
    m_pGroupList->show();
    m_pNormalOrderButton->show();
    m_pReverseOrderButton->show();
    ShowGroupFoods();
}

void CTallyView::ShowOrderImages()
{
    m_pNormalOrderButton->SetImage(GetNormalOrderImage(g_bNormalGroupOrder, m_nScreenHeight));
    m_pReverseOrderButton->SetImage(GetReverseOrderImage(!g_bNormalGroupOrder, m_nScreenHeight));
}

void CTallyView::SetNormalGroupOrder(bool bNormal)
{
    // Choosing the current order again returns here, which keeps the selected group and the foods
    // on show.
    if (g_bNormalGroupOrder == bNormal)
        return;
    // The flag changes first because ShowOrderImages() reads it. Refilling the group list selects
    // its first group without a signal, so ShowGroupFoods() must follow to bring the foods in
    // line.
    g_bNormalGroupOrder = bNormal;
    ShowOrderImages();
    FillGroupList();
    ShowGroupFoods();
}

void CTallyView::ShowPersonalFoods()
{
    if (!PersonalFoodOpened())
    {
        MessageBox::ShowMessage(this, LoadQString(IDS_NO_PERSONAL_DATABASE));
        return;
    }
    // The foods whose lines the file still has.
    const auto nFoods = static_cast<std::size_t>(GetPersonalFoodDatabase().CountListedFoods());
    // Personal foods are numbered from BUILTIN_FOOD_COUNT on, so 3 listed foods have the ids from
    // there to BUILTIN_FOOD_COUNT + 2.
    m_pFoodList->SetFoodIds(ConsecutiveIds(BUILTIN_FOOD_COUNT, nFoods));
    m_pFoodList->SelectIndex(0);
    SetSortIndicator(false);
}

void CTallyView::SetSortIndicator(bool bSorted)
{
    // The button of the direction sorted in shows its mark, the other one is idle; an unsorted
    // list leaves both idle, also when the direction was chosen again without a sort.
    g_bListSorted = bSorted;
    m_pSortAscendingButton->SetImage(GetSortAscendingImage(bSorted && g_bSortAscending, m_nScreenHeight));
    m_pSortDescendingButton->SetImage(GetSortDescendingImage(bSorted && !g_bSortAscending, m_nScreenHeight));
}
