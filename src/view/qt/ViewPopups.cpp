/*
 * Builds the popup menus of a day window and turns the item picked into a command number. The
 * number travels as the data of its action: the functions that add items store it, and those that
 * show a menu block until it closes and read it back. Since 0 stands for no command, an item
 * without data reads the same as one that carries 0.
 */
#include "view/qt/ViewPopups.h"

#include "calculators/IntakeState.h"
#include "fooddb/FoodId.h"
#include "gui/qt/AppText.h"
#include "strings/StringIds.h"
#include "view/NutrientRanking.h"
#include "view/QuickAmounts.h"

#include <QLabel>
#include <QMenu>
#include <QWidgetAction>

namespace
{
// The modes whose amounts the quick-amount button and the lists' context menus offer.
constexpr int QUICK_AMOUNT_MODES[] = {MOUSE_OPTION_SERVING, MOUSE_OPTION_OUNCE, MOUSE_OPTION_GRAM};
} // namespace

void AddTextItem(QMenu& menu, const QString& text, bool bTitle)
{
    auto* pLabel = new QLabel(text);
    // Left to detect the format itself, the label would take text holding tags for markup.
    pLabel->setTextFormat(Qt::PlainText);
    // Measured before the bold font is set, so titles and plain lines share one margin: a width of
    // 7 gives 7 at the sides and 3 above and below.
    const int nMargin = pLabel->fontMetrics().averageCharWidth();
    pLabel->setContentsMargins(nMargin, nMargin / 2, nMargin, nMargin / 2);
    if (bTitle)
    {
        QFont font = pLabel->font();
        font.setBold(true);
        pLabel->setFont(font);
    }
    // The menu owns the item, and the item takes over the label.
    auto* pItem = new QWidgetAction(&menu);
    pItem->setText(text);
    pItem->setDefaultWidget(pLabel);
    menu.addAction(pItem);
}

void AddNutrientItems(QMenu& menu, int nBaseCommand)
{
    for (int nNutrient = FIRST_RANKED_NUTRIENT; nNutrient < NUTRIENT_COUNT; ++nNutrient)
        menu.addAction(LoadQString(IDS_NUTRIENT_NAME + nNutrient))->setData(nBaseCommand + nNutrient);
}

int ChooseCommand(QMenu& menu, const QPoint& globalPoint)
{
    const QAction* pChosen = menu.exec(globalPoint);
    return pChosen ? pChosen->data().toInt() : 0;
}

QPoint GetLeftMiddle(const QWidget* pWidget)
{
    return pWidget->mapToGlobal(QPoint(0, pWidget->height() / 2));
}

void AddQuickAmountItems(QMenu& menu, int nMode)
{
    for (const QuickAmountItem& item : GetQuickAmountItems(nMode))
        menu.addAction(QString::fromStdString(item.text))->setData(item.nCommand);
}

std::optional<int> ChooseQuickAmount(QWidget* pParent, const QPoint& globalTopLeft,
                                     const QString& firstChoice)
{
    QMenu menu(pParent);
    menu.setObjectName("quickAmountChoices");
    QAction* pFirst = firstChoice.isEmpty() ? nullptr : menu.addAction(firstChoice);
    if (pFirst)
        menu.addSeparator();
    for (const int nMode : QUICK_AMOUNT_MODES)
    {
        QMenu* pModeMenu =
            menu.addMenu(QString::fromUtf8(MOUSE_OPTION_NAMES[static_cast<std::size_t>(nMode)]));
        AddQuickAmountItems(*pModeMenu, nMode);
    }
    // The menu reports the items of its submenus as its own.
    std::optional<int> chosen;
    // The lambda may hold chosen by reference because exec below returns only once the menu has
    // closed.
    QObject::connect(&menu, &QMenu::triggered, &menu,
                     [&chosen, pFirst](const QAction* pAction)
                     {
                         // The first item carries no data and would read as 0, so it is told apart
                         // by its pointer. A command of 0 leaves the result empty, as dismissing
                         // the menu does.
                         if (pAction == pFirst)
                             chosen = 0;
                         else if (const int nCommand = pAction->data().toInt(); nCommand != 0)
                             chosen = nCommand;
                     });
    menu.exec(globalTopLeft);
    return chosen;
}
