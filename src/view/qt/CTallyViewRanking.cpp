#include "strings/StringIds.h"
#include "view/qt/CTallyView.h"

#include "fooddb/FoodId.h"
#include "gui/qt/AppText.h"
#include "gui/qt/CWaitCursor.h"
#include "gui/qt/MessageBox.h"
#include "view/NutrientRanking.h"
#include "view/ViewState.h"
#include "view/qt/CFoodListBox.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QWidgetAction>

#include <new>

namespace
{
// A line of a popup that sends no command and cannot be chosen: a title in bold, or a plain line.
void AddTextItem(QMenu& menu, const QString& text, bool bTitle)
{
    auto* pLabel = new QLabel(text);
    pLabel->setTextFormat(Qt::PlainText);
    const int nMargin = pLabel->fontMetrics().averageCharWidth();
    pLabel->setContentsMargins(nMargin, nMargin / 2, nMargin, nMargin / 2);
    if (bTitle)
    {
        QFont font = pLabel->font();
        font.setBold(true);
        pLabel->setFont(font);
    }
    auto* pItem = new QWidgetAction(&menu);
    pItem->setText(text);
    pItem->setDefaultWidget(pLabel);
    menu.addAction(pItem);
}

// One item per ranked nutrient, Energy to Sodium, sending the base command plus the nutrient.
void AddNutrientItems(QMenu& menu, int nBaseCommand)
{
    for (int nNutrient = FIRST_RANKED_NUTRIENT; nNutrient < NUTRIENT_COUNT; ++nNutrient)
        menu.addAction(LoadQString(IDS_NUTRIENT_NAME + nNutrient))->setData(nBaseCommand + nNutrient);
}

// Shows the popup with its top left corner at the point and returns the command chosen, 0 for none.
int ChooseCommand(QMenu& menu, const QPoint& globalPoint)
{
    const QAction* pChosen = menu.exec(globalPoint);
    return pChosen ? pChosen->data().toInt() : 0;
}

// The point at the left edge of the widget, half-way down it.
QPoint GetLeftMiddle(const QWidget* pWidget)
{
    return pWidget->mapToGlobal(QPoint(0, pWidget->height() / 2));
}
} // namespace

void CTallyView::ShowSortMenu(bool bAscending)
{
    QMenu menu(this);
    menu.setObjectName("sortMenu");
    AddTextItem(menu, LoadQString(bAscending ? IDS_SORT_ASCENDING : IDS_SORT_DESCENDING), true);
    AddTextItem(menu, LoadQString(IDS_PER_100_G), false);
    AddNutrientItems(menu, ID_SORT_BY_NUTRIENT);
    const int nCommand = ChooseCommand(menu, GetLeftMiddle(m_pFoodList));
    if (nCommand == 0)
        return;
    g_bSortAscending = bAscending;
    HandlePopupCommand(nCommand);
}

void CTallyView::SortFoodList(int nNutrient)
{
    const int nCount = m_pFoodList->count();
    if (nCount <= 1)
        return;
    g_nSortNutrient = static_cast<std::int16_t>(nNutrient);
    bool bOutOfMemory = false;
    {
        const CWaitCursor waitCursor;
        try
        {
            std::vector<FoodId> ids;
            ids.reserve(static_cast<std::size_t>(nCount));
            for (const FoodListLine& line : m_pFoodList->GetLines())
                ids.push_back(line.id);
            SortFoodsByNutrient(ids, nNutrient, g_bSortAscending);
            m_pFoodList->SetFoodIds(ids);
        }
        catch (const std::bad_alloc&)
        {
            bOutOfMemory = true;
        }
    }
    if (bOutOfMemory)
    {
        // The list stays as it was.
        MessageBox::ShowMessage(this, QString::fromStdString(FormatString(IDS_NOT_ENOUGH_MEMORY_TO_SORT,
                                                                          {std::to_string(nCount)})));
        return;
    }
    SetSortIndicator(true);
}

void CTallyView::ShowSortedValue()
{
    const int nSelected = m_pFoodList->GetSelectedIndex();
    if (!g_bListSorted || nSelected < 0)
        return;
    const std::int32_t nValue = GetNutrientPer100g(m_pFoodList->GetLine(nSelected).id, g_nSortNutrient);
    // Shown without a loop of its own, so that the selection change that opens it ends first.
    auto* pMenu = new QMenu(this);
    pMenu->setObjectName("sortedValueMenu");
    pMenu->setAttribute(Qt::WA_DeleteOnClose);
    AddTextItem(*pMenu, LoadQString(IDS_NUTRIENT_NAME + g_nSortNutrient) + ":", true);
    AddTextItem(*pMenu, QString::fromStdString(FormatRankedValue(nValue, g_nSortNutrient)), false);
    // Its right edge at the food list's left edge.
    const QPoint anchor = GetLeftMiddle(m_pFoodList);
    pMenu->popup(QPoint(anchor.x() - pMenu->sizeHint().width(), anchor.y()));
}

void CTallyView::ShowFindMenu(bool bHighest)
{
    QMenu menu(this);
    menu.setObjectName("findMenu");
    AddTextItem(menu, LoadQString(bHighest ? IDS_FIND_HIGHEST : IDS_FIND_LOWEST), true);
    AddNutrientItems(menu, ID_FIND_BY_NUTRIENT);
    // The popup sets the direction as it opens, chosen or not: opening the other direction's popup
    // starts the next find at the first meal.
    m_entryFinder.SetMode(bHighest);
    const int nCommand = ChooseCommand(menu, GetLeftMiddle(m_pMealEntryList));
    if (nCommand != 0)
        HandlePopupCommand(nCommand);
}

void CTallyView::FindExtremeFood(int nNutrient)
{
    const std::optional<FoundEntry> found = m_entryFinder.FindNext(GetDayEntryValues(*m_pDay, nNutrient));
    if (!found)
    {
        MessageBox::ShowMessage(this, LoadQString(IDS_NO_FOOD_IN_DAY));
        return;
    }
    SelectMeal(found->nMeal);
    m_pMealEntryList->SelectIndex(found->nEntry);
    SelectMealEntry();
    // Ready for a new amount.
    m_pAmountField->selectAll();
    m_pAmountField->setFocus();
}
