/*
 * Sorts the listed foods by a nutrient and shows the selected food's value in it. ShowSortMenu
 * sets the direction and SortFoodList the nutrient, both in globals that ShowSortedValue and the
 * sort buttons rely on later. ShowSortedValue runs on each selection change that the list reports
 * and stays silent unless the list is marked as sorted.
 */
#include "view/qt/CFoodBrowser.h"

#include "gui/qt/AppText.h"
#include "gui/qt/CWaitCursor.h"
#include "gui/qt/MessageBox.h"
#include "strings/StringIds.h"
#include "view/NutrientRanking.h"
#include "view/ViewState.h"
#include "view/qt/CFoodListBox.h"
#include "view/qt/ViewPopups.h"

#include <QMenu>

#include <new>

void CFoodBrowser::ShowSortMenu(bool bAscending)
{
    QMenu menu(&m_window);
    menu.setObjectName("sortMenu");
    AddTextItem(menu, LoadQString(bAscending ? IDS_SORT_ASCENDING : IDS_SORT_DESCENDING), true);
    AddTextItem(menu, LoadQString(IDS_PER_100_G), false);
    AddNutrientItems(menu, ID_SORT_BY_NUTRIENT);
    const std::optional<int> nNutrient =
        GetSortNutrient(ChooseCommand(menu, GetLeftMiddle(m_controls.pFoodList)));
    if (!nNutrient)
        return;
    // Stored only after a nutrient was chosen, so a dismissed menu keeps the old direction, and
    // before SortFoodList, which reads it.
    g_bSortAscending = bAscending;
    SortFoodList(*nNutrient);
}

void CFoodBrowser::SortFoodList(int nNutrient)
{
    CFoodListBox& foods = *m_controls.pFoodList;
    const int nCount = foods.count();
    // With no line or a single one there is nothing to order, and the sort marks stay as they are.
    if (nCount <= 1)
        return;
    g_nSortNutrient = static_cast<std::int16_t>(nNutrient);
    bool bOutOfMemory = false;
    {
        const CWaitCursor waitCursor;
        try
        {
            // The sort works on a copy of the ids, so memory running out while copying or sorting
            // leaves the shown lines alone.
            std::vector<FoodId> ids;
            ids.reserve(static_cast<std::size_t>(nCount));
            for (const FoodListLine& line : foods.GetLines())
                ids.push_back(line.id);
            SortFoodsByNutrient(ids, nNutrient, g_bSortAscending);
            foods.SetFoodIds(ids);
        }
        catch (const std::bad_alloc&)
        {
            bOutOfMemory = true;
        }
    }
    // Reported after the block above, so that the wait cursor is gone before the message waits for
    // the user.
    if (bOutOfMemory)
    {
        // The list stays as it was.
        MessageBox::ShowMessage(&m_window, QString::fromStdString(FormatString(IDS_NOT_ENOUGH_MEMORY_TO_SORT,
                                                                               {std::to_string(nCount)})));
        return;
    }
    SetSortIndicator(true);
}

void CFoodBrowser::ShowSortedValue()
{
    const CFoodListBox& foods = *m_controls.pFoodList;
    const int nSelected = foods.GetSelectedIndex();
    if (!g_bListSorted || nSelected < 0)
        return;
    const std::int32_t nValue = GetNutrientPer100g(foods.GetLine(nSelected).id, g_nSortNutrient);
    // Shown without a loop of its own, so that the selection change that opens it ends first.
    auto* pMenu = new QMenu(&m_window);
    pMenu->setObjectName("sortedValueMenu");
    pMenu->setAttribute(Qt::WA_DeleteOnClose);
    // The nutrients' names have consecutive string ids in nutrient order, so the number serves as
    // an offset.
    AddTextItem(*pMenu, LoadQString(IDS_NUTRIENT_NAME + g_nSortNutrient) + ":", true);
    AddTextItem(*pMenu, QString::fromStdString(FormatRankedValue(nValue, g_nSortNutrient)), false);
    // Its right edge at the food list's left edge.
    const QPoint anchor = GetLeftMiddle(&foods);
    // A list edge at x 400 and a menu 150 wide put the menu at x 250.
    pMenu->popup(QPoint(anchor.x() - pMenu->sizeHint().width(), anchor.y()));
}
