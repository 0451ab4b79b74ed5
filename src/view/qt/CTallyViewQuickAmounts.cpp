#include "strings/StringIds.h"
#include "view/qt/CTallyView.h"

#include "calculators/IntakeState.h"
#include "gui/qt/AppText.h"
#include "view/QuickAmounts.h"
#include "view/qt/CFoodListBox.h"

#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace
{
constexpr int LEFT_BUTTON = 0;
constexpr int RIGHT_BUTTON = 1;
// The amount field's drop-down button is two characters wide, inside the field's frame.
constexpr int QUICK_AMOUNT_BUTTON_CHARACTERS = 2;
// The modes whose amounts the quick-amount button and the lists' context menus offer.
constexpr int QUICK_AMOUNT_MODES[] = {MOUSE_OPTION_SERVING, MOUSE_OPTION_OUNCE, MOUSE_OPTION_GRAM};

// Keeps every mouse button but the left one away from a popup: the left button's popup is chosen
// from with the left button only.
class CLeftButtonOnly : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        const QEvent::Type type = pEvent->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
            type == QEvent::MouseButtonDblClick)
            return static_cast<QMouseEvent*>(pEvent)->button() != Qt::LeftButton;
        return QObject::eventFilter(pWatched, pEvent);
    }
};

// The items of a mode's popup, each carrying its command (0 for the one that sends none).
void AddQuickAmountItems(QMenu& menu, int nMode)
{
    for (const QuickAmountItem& item : GetQuickAmountItems(nMode))
        menu.addAction(QString::fromStdString(item.text))->setData(item.nCommand);
}

// The row of the list under a point of its viewport, -1 for none.
int GetRowAt(const CFoodListBox& list, const QPoint& point)
{
    return list.indexAt(point).row();
}
} // namespace

void CTallyView::CreateQuickAmountControls()
{
    // A drop-down arrow at the end of the amount field, as a drop-down list has; the field's text
    // ends before it. The keyboard opens it with Alt+Down in the field.
    m_pQuickAmountButton = new QToolButton(m_pAmountField);
    m_pQuickAmountButton->setObjectName("quickAmountButton");
    m_pQuickAmountButton->setArrowType(Qt::DownArrow);
    m_pQuickAmountButton->setAutoRaise(true);
    m_pQuickAmountButton->setFocusPolicy(Qt::NoFocus);
    m_pQuickAmountButton->setCursor(Qt::ArrowCursor);
    m_pQuickAmountButton->setToolTip(LoadQString(IDS_QUICK_AMOUNT_TIP));
    m_pQuickAmountButton->show();
    connect(m_pQuickAmountButton, &QToolButton::clicked, this, &CTallyView::ShowFieldQuickAmounts);
    for (CFoodListBox* pList : {m_pMealEntryList, m_pFoodList})
        pList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_pMealEntryList, &CFoodListBox::customContextMenuRequested, this,
            &CTallyView::ShowEntryContextMenu);
    connect(m_pFoodList, &CFoodListBox::customContextMenuRequested, this, &CTallyView::ShowFoodContextMenu);
}

void CTallyView::PlaceQuickAmountButton()
{
    const int nFrame =
        m_pAmountField->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, m_pAmountField);
    const QRect inside = m_pAmountField->rect().marginsRemoved(QMargins(nFrame, nFrame, nFrame, nFrame));
    const int nWidth = QUICK_AMOUNT_BUTTON_CHARACTERS * m_metrics.nAverageCharWidth;
    m_pQuickAmountButton->setGeometry(inside.right() + 1 - nWidth, inside.top(), nWidth, inside.height());
    m_pAmountField->setTextMargins(0, 0, nWidth, 0);
}

void CTallyView::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton || pEvent->button() == Qt::RightButton)
        ShowQuickAmountMenu(pEvent->button() == Qt::LeftButton ? LEFT_BUTTON : RIGHT_BUTTON,
                            pEvent->position().toPoint());
    else
        QWidget::mousePressEvent(pEvent);
}

void CTallyView::ShowQuickAmountMenu(int nButton, const QPoint& point)
{
    const int nMode = g_nMouseOption.at(static_cast<std::size_t>(nButton));
    if (GetQuickAmountItems(nMode).empty())
        return;
    QMenu menu(this);
    menu.setObjectName("quickAmountMenu");
    AddQuickAmountItems(menu, nMode);
    CLeftButtonOnly leftButtonOnly;
    if (nButton == LEFT_BUTTON)
        menu.installEventFilter(&leftButtonOnly);
    // Top edge at the point, centred on it.
    const QPoint origin(point.x() - menu.sizeHint().width() / 2, point.y());
    const QAction* pChosen = menu.exec(mapToGlobal(origin));
    if (pChosen && pChosen->data().toInt() != 0)
        HandlePopupCommand(pChosen->data().toInt());
}

std::optional<int> CTallyView::ChooseQuickAmount(const QPoint& globalTopLeft, const QString& firstChoice)
{
    QMenu menu(this);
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
    connect(&menu, &QMenu::triggered, &menu,
            [&chosen, pFirst](const QAction* pAction)
            {
                if (pAction == pFirst)
                    chosen = 0;
                else if (const int nCommand = pAction->data().toInt(); nCommand != 0)
                    chosen = nCommand;
            });
    menu.exec(globalTopLeft);
    return chosen;
}

void CTallyView::ShowFieldQuickAmounts()
{
    // Below the field, at its left edge.
    const std::optional<int> chosen =
        ChooseQuickAmount(m_pAmountField->mapToGlobal(QPoint(0, m_pAmountField->height())), {});
    if (chosen)
        HandlePopupCommand(*chosen);
}

void CTallyView::ShowEntryContextMenu(const QPoint& point)
{
    const int nRow = GetRowAt(*m_pMealEntryList, point);
    if (nRow < 0)
        return;
    if (nRow != m_pMealEntryList->GetSelectedIndex())
    {
        m_pMealEntryList->SelectIndex(nRow);
        SelectMealEntry();
    }
    if (const std::optional<int> chosen =
            ChooseQuickAmount(m_pMealEntryList->viewport()->mapToGlobal(point), {}))
        HandlePopupCommand(*chosen);
}

void CTallyView::ShowFoodContextMenu(const QPoint& point)
{
    const int nRow = GetRowAt(*m_pFoodList, point);
    if (nRow < 0)
        return;
    m_pFoodList->SelectIndex(nRow);
    const std::optional<int> chosen =
        ChooseQuickAmount(m_pFoodList->viewport()->mapToGlobal(point), m_pEatButton->text());
    if (chosen)
        EatSelectedFood(*chosen);
}

void CTallyView::EatSelectedFood(int nQuickAmountCommand)
{
    // One serving, then the amount chosen: one step to undo.
    m_history.BeginDayEdit();
    AddSelectedFoodToMeal();
    if (nQuickAmountCommand != 0)
        ApplyQuickAmount(nQuickAmountCommand);
    m_history.EndDayEdit(IDS_STEP_ADD_FOOD);
}

void CTallyView::ApplyQuickAmount(int nCommand)
{
    const int nEntry = m_pMealEntryList->GetSelectedIndex();
    if (nEntry < 0)
        return;
    const std::optional<std::int32_t> nGrams = GetQuickAmountGrams(nCommand, GetEntryServingWeight(nEntry));
    // The chosen amount is stored whole, not read back from the four characters a typed one gets.
    if (nGrams)
        StoreAmountIfItFits(nEntry, *nGrams);
}
