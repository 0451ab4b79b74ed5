#include "view/qt/CTallyView.h"

#include "view/qt/CFoodListBox.h"
#include "view/qt/CPictureButton.h"
#include "view/qt/ViewControls.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include <algorithm>
#include <iterator>

std::vector<QWidget*> CTallyView::GetTabStops() const
{
    // The picture buttons take the focus by mouse or mnemonic only: they are no tab stops.
    const auto isTabStop = [this](const QWidget* pWidget)
    { return (pWidget->focusPolicy() & Qt::TabFocus) && pWidget->isVisibleTo(this) && pWidget->isEnabled(); };
    std::vector<QWidget*> stops;
    std::ranges::copy_if(GetControlsInTabOrder(), std::back_inserter(stops), isTabStop);
    return stops;
}

bool CTallyView::focusNextPrevChild(bool bNext)
{
    // Tab and Shift+Tab, and the arrow keys on a button, cycle through the view's tab stops as in a
    // dialog.
    const std::vector<QWidget*> stops = GetTabStops();
    if (stops.empty())
        return false;
    const auto count = static_cast<int>(stops.size());
    const auto found = std::find(stops.begin(), stops.end(), focusWidget());
    const int current = found == stops.end() ? (bNext ? -1 : 0) : static_cast<int>(found - stops.begin());
    const int next = (current + (bNext ? 1 : count - 1)) % count;
    stops[static_cast<std::size_t>(next)]->setFocus(bNext ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void CTallyView::FocusNextArea(bool bNext)
{
    // F6 and Shift+F6 move between the view's areas in the order of an edit, wrapping round: the
    // food group (or search) selector, the foods, the amount, the meal selector, the meal's entries.
    // The focus goes to the first visible control of an area; the others around it count as in it.
    const CMealPanel::Controls& meal = m_mealPanel.GetControls();
    const CFoodBrowser::Controls& foods = m_foodBrowser.GetControls();
    const std::initializer_list<QWidget*> areas[] = {
        {foods.pGroupList, foods.pSearchField, foods.pNormalOrderButton, foods.pReverseOrderButton,
         foods.pGlobalSearchButton, foods.pLocalSearchButton},
        {foods.pFoodList, foods.pEatButton, foods.pSortAscendingButton, foods.pSortDescendingButton},
        {meal.pAmountField, meal.pDeleteButton, meal.pOkButton},
        {meal.pMealList},
        {meal.pMealEntryList},
    };
    const int nCount = static_cast<int>(std::size(areas));
    const auto holdsFocus = [this](std::initializer_list<QWidget*> area)
    { return std::ranges::find(area, focusWidget()) != area.end(); };
    const auto found = std::ranges::find_if(areas, holdsFocus);
    // From outside every area, forwards starts at the first one and backwards at the last.
    const int nCurrent =
        found == std::end(areas) ? (bNext ? -1 : 0) : static_cast<int>(found - std::begin(areas));
    const std::initializer_list<QWidget*>& next = areas[(nCurrent + (bNext ? 1 : nCount - 1)) % nCount];
    const auto target =
        std::ranges::find_if(next, [this](QWidget* pWidget) { return pWidget->isVisibleTo(this); });
    if (target != next.end())
        (*target)->setFocus(bNext ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

QAbstractButton* CTallyView::FindMnemonicButton(const QKeyEvent& event) const
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::AltModifier || event.key() < Qt::Key_A || event.key() > Qt::Key_Z)
        return nullptr;
    const QChar letter(event.key());
    const CMealPanel::Controls& meal = m_mealPanel.GetControls();
    const CFoodBrowser::Controls& foods = m_foodBrowser.GetControls();
    for (QAbstractButton* pButton : std::initializer_list<QAbstractButton*>{
             meal.pDeleteButton, foods.pEatButton, meal.pOkButton, foods.pGlobalSearchButton,
             foods.pLocalSearchButton, foods.pNormalOrderButton, foods.pReverseOrderButton})
        if (pButton->isVisibleTo(this) && pButton->isEnabled() && GetMnemonic(pButton->text()) == letter)
            return pButton;
    return nullptr;
}

std::function<void()> CTallyView::FindKeyAction(QObject* pWatched, const QKeyEvent& key)
{
    // Alt+mnemonic presses the view's control before any menu of the frame sees the key; Enter
    // presses the button that has the focus, as in a dialog. The panels handle the other keys of
    // their controls.
    if (QAbstractButton* pButton = FindMnemonicButton(key))
        return [pButton] { pButton->click(); };
    if (auto* pButton = qobject_cast<QAbstractButton*>(pWatched); pButton && IsEnterKey(key))
        return [pButton] { pButton->click(); };
    if (std::function<void()> action = m_mealPanel.FindKeyAction(pWatched, key))
        return action;
    return m_foodBrowser.FindKeyAction(pWatched, key);
}

bool CTallyView::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::ShortcutOverride && pEvent->type() != QEvent::KeyPress)
        return QWidget::eventFilter(pWatched, pEvent);
    const std::function<void()> action = FindKeyAction(pWatched, *static_cast<QKeyEvent*>(pEvent));
    if (!action)
        return QWidget::eventFilter(pWatched, pEvent);
    pEvent->accept();
    if (pEvent->type() == QEvent::KeyPress)
        action();
    return true;
}
