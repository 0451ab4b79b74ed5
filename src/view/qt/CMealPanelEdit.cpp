/*
 * Adds, deletes and duplicates entries of the current meal and changes their amounts, typed or
 * picked from a quick-amount popup. Each edit runs through m_history, the list follows it, and the
 * code here then sets the selected line or the display to match. Changed amounts, whatever their
 * source, pass through StoreAmountIfItFits, which holds them to MAX_ENTRY_AMOUNT before they are
 * narrowed to 16 bits. Grams of 0 passed to AddEntry mean one serving. The popups act on the
 * selected entry, so a line has to be selected before an amount is applied.
 */
#include "view/qt/CMealPanel.h"

#include "analysis/AnalysisLayout.h"
#include "calculators/IntakeState.h"
#include "document/CDayEditor.h"
#include "fooddb/FoodTable.h"
#include "fooddb/NutrientMath.h"
#include "gui/qt/AppText.h"
#include "gui/qt/MessageBox.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"
#include "view/AmountInput.h"
#include "view/QuickAmounts.h"
#include "view/qt/CAnalysisPane.h"
#include "view/qt/CFoodListBox.h"
#include "view/qt/ViewPopups.h"
#include "view/qt/undo/CDayEditHistory.h"

#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

namespace
{
// The amount field's drop-down button is two characters wide, inside the field's frame.
constexpr int QUICK_AMOUNT_BUTTON_CHARACTERS = 2;

// Keeps every mouse button but the left one away from a popup: the left button's popup is chosen
// from with the left button only.
class CLeftButtonOnly : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returning true stops the event before it reaches the menu, so presses, releases and double
    // clicks of other buttons do nothing there. Left-button events give false and go on as usual.
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override
    {
        const QEvent::Type type = pEvent->type();
        if (type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
            type == QEvent::MouseButtonDblClick)
            return static_cast<QMouseEvent*>(pEvent)->button() != Qt::LeftButton;
        return QObject::eventFilter(pWatched, pEvent);
    }
};
} // namespace

void CMealPanel::AddFoodToMeal(FoodId id, std::uint16_t nGrams)
{
    // The entry takes the id its food text begins with, as a list line's would.
    AddEntry(GetFoodIdFromText(GetFoodText(id)), nGrams, false);
}

void CMealPanel::EatFood(FoodId id, int nQuickAmountCommand)
{
    // Empty for command 0, and also when GetQuickAmountGrams has no grams for the command; in both
    // cases the food is added with one serving and no message.
    const std::optional<std::int32_t> nGrams =
        nQuickAmountCommand == 0 ? std::nullopt
                                 : GetQuickAmountGrams(nQuickAmountCommand, GetServingWeight(id));
    if (nGrams && *nGrams <= MAX_ENTRY_AMOUNT)
    {
        // Added without display, because AddEntry's own display is worded for one serving.
        // ShowSelectedEntry then shows the entry with the amount it was given.
        AddEntry(id, static_cast<std::uint16_t>(*nGrams), false);
        ShowSelectedEntry();
        return;
    }
    // One serving, and a quick amount that an entry cannot hold is refused as a typed one is.
    AddEntry(id, 0, true);
    // The message comes after the entry was added, so the food stays in the meal with one serving.
    if (nGrams)
        ShowAmountTooLarge(*nGrams);
}

void CMealPanel::AddEntry(FoodId id, std::uint16_t nAmount, bool bShown)
{
    CFoodListBox& list = *m_controls.pMealEntryList;
    const int nAdded = list.count();
    // Painting is held back until the new line is also selected, so the list doesn't flicker
    // between the two changes.
    list.setUpdatesEnabled(false);
    m_history.EditMeal(IDS_STEP_ADD_FOOD,
                       [id, nAmount](CDayEditor& editor) { return editor.AddFood(id, nAmount); });
    list.SelectIndex(nAdded);
    list.setUpdatesEnabled(true);
    if (!bShown)
        return;
    const NutrientVector& entry = m_editor.GetEntryNutrients();
    // The amount handed in may be 0 for one serving, so the field takes its grams from the weight
    // among the computed values.
    ShowEntryAmount(static_cast<std::uint16_t>(entry[NUTRIENT_WEIGHT]));
    m_pane.DrawAnalysisColumn(VALUE_FOOD, entry);
    m_pane.DrawServingsText(LoadString(IDS_ONE_UNIT));
}

void CMealPanel::DeleteMealEntry()
{
    const int nEntry = m_controls.pMealEntryList->GetSelectedIndex();
    if (nEntry < 0)
        return;
    m_history.EditMeal(IDS_STEP_DELETE_FOOD,
                       [nEntry](CDayEditor& editor) { return editor.DeleteEntry(nEntry); });
    // No line is selected afterwards.
    ClearEntryDisplay();
    m_controls.pDeleteButton->setFocus();
}

bool CMealPanel::CanDuplicateEntry() const
{
    // The frame's menus may ask before the controls are made.
    const CFoodListBox* pList = m_controls.pMealEntryList;
    // The pointer is tested first because the other two conditions use it. A meal one short of
    // MAX_MEAL_ENTRIES still has room for the copy; a full one has none.
    return pList != nullptr && pList->GetSelectedIndex() >= 0 && pList->count() < MAX_MEAL_ENTRIES;
}

void CMealPanel::DuplicateMealEntry()
{
    // This test also ensures that nEntry below is a real line and not -1.
    if (!CanDuplicateEntry())
        return;
    const int nEntry = m_controls.pMealEntryList->GetSelectedIndex();
    m_history.EditMeal(IDS_STEP_DUPLICATE_ENTRY,
                       [nEntry](CDayEditor& editor) { return editor.DuplicateEntry(nEntry); });
    m_controls.pMealEntryList->SelectIndex(nEntry + 1);
    SelectMealEntry();
}

void CMealPanel::ApplyAmount()
{
    const int nEntry = m_controls.pMealEntryList->GetSelectedIndex();
    if (nEntry < 0)
        return;
    const FoodId id = GetEntry(nEntry).GetId();
    const std::string typed = m_controls.pAmountField->text().toStdString();
    // A refused amount stays in the field, selected whole, so that the next typing replaces it.
    if (!StoreAmountIfItFits(nEntry, ParseAmountInput(typed, GetServingWeight(id))))
        m_controls.pAmountField->selectAll();
}

void CMealPanel::ApplyQuickAmount(int nCommand)
{
    const int nEntry = m_controls.pMealEntryList->GetSelectedIndex();
    if (nEntry < 0)
        return;
    const FoodId id = GetEntry(nEntry).GetId();
    // The chosen amount is stored whole, not read back from the four characters a typed one gets.
    if (const std::optional<std::int32_t> nGrams = GetQuickAmountGrams(nCommand, GetServingWeight(id)))
        StoreAmountIfItFits(nEntry, *nGrams);
}

std::int32_t CMealPanel::GetServingWeight(FoodId id) const
{
    // Amount 0 means one serving, so the weight computed for it is the grams of one serving.
    return ComputeEntryNutrients(id, 0)[NUTRIENT_WEIGHT];
}

bool CMealPanel::StoreAmountIfItFits(int nEntry, std::int32_t nGrams)
{
    // The comparison is made on the 32-bit value: narrowed first, 65636 would turn into 100 and
    // pass. An amount equal to the limit is still stored.
    if (nGrams > MAX_ENTRY_AMOUNT)
    {
        ShowAmountTooLarge(nGrams);
        return false;
    }
    StoreEntryAmount(nEntry, static_cast<std::uint16_t>(nGrams));
    return true;
}

void CMealPanel::ShowAmountTooLarge(std::int32_t nGrams)
{
    MessageBox::ShowMessage(
        &m_window, QString::fromStdString(FormatString(
                       IDS_AMOUNT_TOO_LARGE, {std::to_string(nGrams), std::to_string(MAX_ENTRY_AMOUNT)})));
}

void CMealPanel::StoreEntryAmount(int nEntry, std::uint16_t nAmount)
{
    m_history.EditMeal(IDS_STEP_NEW_AMOUNT, [nEntry, nAmount](CDayEditor& editor)
                       { return editor.ChangeAmount(nEntry, nAmount); });
    // The display is refreshed after the edit, so the field shows the stored amount in place of
    // the typed text.
    ShowSelectedEntry();
}

void CMealPanel::CreateQuickAmountButton()
{
    // A drop-down arrow at the end of the amount field, as a drop-down list has; the field's text
    // ends before it. The keyboard opens it with Alt+Down in the field.
    m_pQuickAmountButton = new QToolButton(m_controls.pAmountField);
    m_pQuickAmountButton->setObjectName("quickAmountButton");
    m_pQuickAmountButton->setArrowType(Qt::DownArrow);
    m_pQuickAmountButton->setAutoRaise(true);
    // Clicking the arrow leaves the keyboard focus where it was.
    m_pQuickAmountButton->setFocusPolicy(Qt::NoFocus);
    // Without its own cursor the button would inherit the text cursor of the field it sits in.
    m_pQuickAmountButton->setCursor(Qt::ArrowCursor);
    m_pQuickAmountButton->setToolTip(LoadQString(IDS_QUICK_AMOUNT_TIP));
    m_pQuickAmountButton->show();
    connect(m_pQuickAmountButton, &QToolButton::clicked, this, &CMealPanel::ShowFieldQuickAmounts);
}

void CMealPanel::PlaceQuickAmountButton(int nAverageCharWidth)
{
    QLineEdit* pField = m_controls.pAmountField;
    const int nFrame = pField->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, pField);
    const QRect inside = pField->rect().marginsRemoved(QMargins(nFrame, nFrame, nFrame, nFrame));
    const int nWidth = QUICK_AMOUNT_BUTTON_CHARACTERS * nAverageCharWidth;
    // QRect::right() is the last column inside, hence the + 1. With an inside from column 2 to 97
    // and characters 8 wide, the button is 16 wide and starts at 97 + 1 - 16 = 82, ending at 97.
    m_pQuickAmountButton->setGeometry(inside.right() + 1 - nWidth, inside.top(), nWidth, inside.height());
    // The margin equals the button's width and has to change with it, or long text would run under
    // the arrow.
    pField->setTextMargins(0, 0, nWidth, 0);
}

void CMealPanel::ShowQuickAmountMenu(int nButton, const QPoint& point)
{
    const int nMode = g_nMouseOption.at(static_cast<std::size_t>(nButton));
    if (GetQuickAmountItems(nMode).empty())
        return;
    QMenu menu(&m_window);
    menu.setObjectName("quickAmountMenu");
    AddQuickAmountItems(menu, nMode);
    // installEventFilter takes no ownership, so the filter has to live until ChooseCommand
    // returns.
    CLeftButtonOnly leftButtonOnly;
    if (nButton == LEFT_BUTTON)
        menu.installEventFilter(&leftButtonOnly);
    // Top edge at the point, centred on it.
    const QPoint origin(point.x() - menu.sizeHint().width() / 2, point.y());
    if (const int nCommand = ChooseCommand(menu, m_window.mapToGlobal(origin)); nCommand != 0)
        ApplyQuickAmount(nCommand);
}

void CMealPanel::ShowFieldQuickAmounts()
{
    // Below the field, at its left edge.
    QLineEdit* pField = m_controls.pAmountField;
    if (const std::optional<int> chosen =
            ChooseQuickAmount(&m_window, pField->mapToGlobal(QPoint(0, pField->height())), {}))
        ApplyQuickAmount(*chosen);
}

void CMealPanel::ShowEntryContextMenu(const QPoint& point)
{
    CFoodListBox& list = *m_controls.pMealEntryList;
    // Where there is no line, indexAt gives an invalid index whose row is -1, and no menu opens.
    const int nRow = list.indexAt(point).row();
    if (nRow < 0)
        return;
    // The clicked line becomes the selected one before the menu opens, since ApplyQuickAmount
    // changes the selected entry and not the clicked one.
    if (nRow != list.GetSelectedIndex())
    {
        list.SelectIndex(nRow);
        SelectMealEntry();
    }
    // The point is in the viewport's coordinates, as indexAt expects, so it is mapped from the
    // viewport and not from the list with its frame.
    if (const std::optional<int> chosen =
            ChooseQuickAmount(&m_window, list.viewport()->mapToGlobal(point), {}))
        ApplyQuickAmount(*chosen);
}
