/*
 * Shows one meal of the day as a list of entries with an amount field, and keeps it in step with
 * the editor and the analysis pane. A chosen meal or line goes to m_editor first; the nutrients,
 * amount and servings are then read back from it and shown. Edits of the day come back through
 * OnDayChanged, which patches only the lines concerned, and a replayed edit also brings back its
 * meal and line. CreateControls has to run before the other methods, since they use the controls
 * without checking them.
 */
#include "view/qt/CMealPanel.h"

#include "analysis/AnalysisLayout.h"
#include "calculators/CaloricEquivalence.h"
#include "document/CDayEditor.h"
#include "fooddb/NutrientMath.h"
#include "gui/CommandIds.h"
#include "gui/qt/AppText.h"
#include "gui/qt/ICommandSink.h"
#include "gui/qt/MessageBox.h"
#include "strings/StringIds.h"
#include "view/AmountInput.h"
#include "view/QuickAmounts.h"
#include "view/ViewGeometry.h"
#include "view/qt/CAnalysisPane.h"
#include "view/qt/CFoodListBox.h"
#include "view/qt/ViewControls.h"
#include "view/qt/ViewPopups.h"

#include <QComboBox>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>

namespace
{
FoodListLine GetEntryLine(const CFood& entry)
{
    // The grams are set even when the amount is 0, so a meal's line always shows an amount, unlike
    // a line of a plain food list.
    return {entry.GetId(), entry.GetAmount()};
}
} // namespace

CMealPanel::CMealPanel(QWidget& window, CDayEditor& editor, CDayEditHistory& history, CAnalysisPane& pane)
    : m_window(window), m_editor(editor), m_history(history), m_pane(pane)
{
}

void CMealPanel::CreateControls()
{
    Controls& c = m_controls;
    c.pMealList = new QComboBox(&m_window);
    c.pMealEntryList = new CFoodListBox(&m_window);
    c.pDeleteButton = new QPushButton(LoadQString(IDS_DELETE), &m_window);
    c.pAmountField = new QLineEdit(&m_window);
    c.pOkButton = new QPushButton(LoadQString(IDS_AMOUNT_OK), &m_window);
    const std::pair<QWidget*, const char*> names[] = {
        {c.pMealList, "mealList"},         {c.pMealEntryList, "mealEntryList"},
        {c.pDeleteButton, "deleteButton"}, {c.pAmountField, "amountField"},
        {c.pOkButton, "okButton"},
    };
    for (const auto& [pWidget, pszName] : names)
    {
        pWidget->setObjectName(pszName);
        pWidget->show();
    }
    c.pAmountField->setToolTip(LoadQString(IDS_AMOUNT_FIELD_TIP));
    c.pAmountField->setAccessibleName(LoadQString(IDS_AMOUNT_FIELD_NAME));
    c.pMealEntryList->setAccessibleName(LoadQString(IDS_MEAL_ENTRIES_NAME));
    CreateQuickAmountButton();
    // The drop-down is filled before its signals are connected, so an index change during the
    // filling does not run ShowMealEntries.
    FillMealList();
    ConnectControls();
}

void CMealPanel::FillMealList()
{
    std::vector<int> ids;
    // The name strings have consecutive ids in meal order. An item's index is therefore its meal
    // number, which ShowMealEntries and SelectMeal rely on.
    for (int nMeal = 0; nMeal < MEAL_COUNT; ++nMeal)
        ids.push_back(IDS_MEAL_NAME + nMeal);
    FillDropDown(m_controls.pMealList, ids);
}

void CMealPanel::ConnectControls()
{
    const Controls& c = m_controls;
    connect(c.pMealList, &QComboBox::currentIndexChanged, this, &CMealPanel::ShowMealEntries);
    connect(c.pMealEntryList, &CFoodListBox::SelectionChanged, this, &CMealPanel::SelectMealEntry);
    connect(c.pDeleteButton, &QPushButton::clicked, this, &CMealPanel::DeleteMealEntry);
    connect(c.pOkButton, &QPushButton::clicked, this, &CMealPanel::ApplyAmount);
    c.pMealEntryList->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(c.pMealEntryList, &CFoodListBox::customContextMenuRequested, this,
            &CMealPanel::ShowEntryContextMenu);
    // The selection the lines hold, however it changes: chosen, set by an edit, or gone with lines.
    connect(c.pMealEntryList->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &CMealPanel::NoteSelection);
    const QAbstractItemModel* pLines = c.pMealEntryList->model();
    connect(pLines, &QAbstractItemModel::modelReset, this, &CMealPanel::NoteSelection);
    connect(pLines, &QAbstractItemModel::rowsInserted, this, &CMealPanel::NoteSelection);
    connect(pLines, &QAbstractItemModel::rowsRemoved, this, &CMealPanel::NoteSelection);
}

// Several signals can report one change, so the meal and line are compared with the pair reported
// last and only a difference is passed on. The meal is part of the pair because going from meal 0
// to meal 1 with no line selected in either is a change as well. m_selection is replaced before
// the signal goes out, so a handler that leads back here finds the new pair.
void CMealPanel::NoteSelection()
{
    const std::pair selection{m_editor.GetCurrentMeal(), m_controls.pMealEntryList->GetSelectedIndex()};
    if (std::exchange(m_selection, selection) != selection)
        emit SelectionChanged();
}

void CMealPanel::PlaceControls(const ViewGeometry& geometry, int nAverageCharWidth)
{
    PlaceDropDown(m_controls.pMealList, geometry.mealList);
    PlaceWidget(m_controls.pMealEntryList, geometry.mealEntryList);
    PlaceWidget(m_controls.pDeleteButton, geometry.deleteButton);
    PlaceWidget(m_controls.pOkButton, geometry.okButton);
    PlaceWidget(m_controls.pAmountField, geometry.amountField);
    PlaceQuickAmountButton(nAverageCharWidth);
}

// Returns the action instead of running it; an empty function means the key has no meaning here
// for that control. Enter and Delete go through click(), so a disabled button ignores its key just
// as it ignores the mouse.
std::function<void()> CMealPanel::FindKeyAction(QObject* pWatched, const QKeyEvent& key)
{
    const Controls& c = m_controls;
    // Enter applies a typed amount, Escape shows the stored one again, Alt+Down opens the field's
    // quick amounts as it opens a drop-down list.
    if (pWatched == c.pAmountField)
    {
        if (IsEnterKey(key))
            return [this] { m_controls.pOkButton->click(); };
        if (IsPlainKey(key, Qt::Key_Escape))
            return [this] { RestoreEntryAmount(); };
        if (IsAltKey(key, Qt::Key_Down))
            return [this] { ShowFieldQuickAmounts(); };
    }
    if (pWatched == c.pMealEntryList && IsPlainKey(key, Qt::Key_Delete))
        return [this]
        {
            m_controls.pDeleteButton->click();
            m_controls.pMealEntryList->setFocus();
        };
    return {};
}

void CMealPanel::ShowMealEntries()
{
    const int nMeal = m_controls.pMealList->currentIndex();
    if (nMeal < 0)
        return;
    // The editor has to know the meal before the lines are replaced: the model's reset runs
    // NoteSelection, which pairs the editor's current meal with the selected line.
    m_editor.SetCurrentMeal(nMeal);
    // The new lines start with none selected, so the old entry's column and amount must not stay
    // behind.
    ClearEntryDisplay();
    const CMeal& meal = m_editor.GetDay().GetMeal(nMeal);
    std::vector<FoodListLine> lines;
    lines.reserve(static_cast<std::size_t>(meal.Count()));
    for (int i = 0; i < meal.Count(); ++i)
        lines.push_back(GetEntryLine(meal.At(i)));
    m_controls.pMealEntryList->SetLines(std::move(lines));
    m_pane.DrawAnalysisColumn(VALUE_MEAL, m_editor.GetCurrentMealNutrients());
    NoteSelection();
}

void CMealPanel::SelectMeal(int nMeal)
{
    {
        // With the signal blocked, ShowMealEntries runs exactly once, from the call below. It also
        // runs when nMeal is already the current item, where the drop-down would have sent no
        // signal at all.
        const QSignalBlocker blocker(m_controls.pMealList);
        m_controls.pMealList->setCurrentIndex(nMeal);
    }
    ShowMealEntries();
}

// Runs on the user's choice and is also called directly after SelectIndex, which does not notify.
void CMealPanel::SelectMealEntry()
{
    if (m_controls.pMealEntryList->GetSelectedIndex() < 0)
        return;
    // GetEntryNutrients takes no index, so the editor is told the entry before anything is shown
    // for it.
    m_editor.SelectEntry(m_controls.pMealEntryList->GetSelectedIndex());
    ShowSelectedEntry();
    // Stored before the command is sent, so that the value is already this entry's when the
    // command is handled.
    g_nSelectedEntryEnergy = m_editor.GetEntryNutrients()[NUTRIENT_ENERGY];
    SendCommandToWindow(m_window, ID_SHOW_CALORIC_EQUIVALENCE);
}

// Needs a selected line: the index goes on to GetEntry unchecked, and -1 names no entry.
// GetSelectedServingsText has the same precondition, and their callers test for it first.
void CMealPanel::ShowSelectedEntry()
{
    const int nEntry = m_controls.pMealEntryList->GetSelectedIndex();
    ShowEntryAmount(GetEntry(nEntry).GetAmount());
    m_pane.DrawAnalysisColumn(VALUE_FOOD, m_editor.GetEntryNutrients());
    m_pane.DrawServingsText(GetSelectedServingsText());
}

std::string CMealPanel::GetSelectedServingsText() const
{
    const CFood& entry = GetEntry(m_controls.pMealEntryList->GetSelectedIndex());
    return FormatServingCount(ComputeServingCount(entry.GetId(), entry.GetAmount())) + LoadString(IDS_UNITS);
}

const CFood& CMealPanel::GetEntry(int nEntry) const
{
    return m_editor.GetDay().GetMeal(m_editor.GetCurrentMeal()).At(nEntry);
}

void CMealPanel::ShowEntryAmount(std::uint16_t nGrams)
{
    m_controls.pAmountField->setText(QString::fromStdString(FormatAmountText(nGrams)));
}

void CMealPanel::RestoreEntryAmount()
{
    const int nEntry = m_controls.pMealEntryList->GetSelectedIndex();
    if (nEntry < 0)
        m_controls.pAmountField->clear();
    else
        ShowEntryAmount(GetEntry(nEntry).GetAmount());
}

void CMealPanel::ClearEntryDisplay()
{
    m_pane.ClearFoodColumn();
    m_controls.pAmountField->clear();
}

void CMealPanel::OnDayChanged(const DayChange& change)
{
    // Changes to other meals need nothing here, because ShowMealEntries reads all of a meal's
    // entries from the day when that meal is chosen.
    for (const MealChange& meal : change.meals)
        if (meal.nMeal == m_editor.GetCurrentMeal())
            ShowMealLines(meal);
}

void CMealPanel::ShowMealLines(const MealChange& change)
{
    CFoodListBox& list = *m_controls.pMealEntryList;
    const CMeal& meal = m_editor.GetDay().GetMeal(change.nMeal);
    const auto keepsFood = [&](int i)
    { return list.GetLine(change.nPosition + i).id == meal.At(change.nPosition + i).GetId(); };
    // Foods are compared only when the counts match, so both indexes name the same place in the
    // list and the meal. A new amount for one entry arrives as 1 removed and 1 inserted with the
    // same id, and ends as a single SetLineGrams.
    bool bSameFoods = change.nRemoved == change.nInserted;
    for (int i = 0; bSameFoods && i < change.nInserted; ++i)
        bSameFoods = keepsFood(i);
    // Entries that keep their foods change the grams of their lines, which stay selected.
    if (bSameFoods)
    {
        for (int i = change.nPosition; i < change.nPosition + change.nInserted; ++i)
            list.SetLineGrams(i, meal.At(i).GetAmount());
        return;
    }
    // Removing first leaves nPosition as the place to insert at; when the removed lines were the
    // last ones, it equals count() and the new lines are appended.
    list.RemoveLines(change.nPosition, change.nRemoved);
    std::vector<FoodListLine> lines;
    lines.reserve(static_cast<std::size_t>(change.nInserted));
    for (int i = change.nPosition; i < change.nPosition + change.nInserted; ++i)
        lines.push_back(GetEntryLine(meal.At(i)));
    list.InsertLines(change.nPosition, lines);
}

// A meal already shown is not loaded again, which keeps its lines and their measured heights. A
// negative nEntry stands for no entry: the selection is dropped and the display emptied.
void CMealPanel::ShowReplayedEdit(int nMeal, int nEntry)
{
    if (nMeal != m_editor.GetCurrentMeal())
        SelectMeal(nMeal);
    m_controls.pMealEntryList->SelectIndex(nEntry);
    if (nEntry >= 0)
        SelectMealEntry();
    else
        ClearEntryDisplay();
}

void CMealPanel::ShowFindMenu(bool bHighest)
{
    QMenu menu(&m_window);
    menu.setObjectName("findMenu");
    AddTextItem(menu, LoadQString(bHighest ? IDS_FIND_HIGHEST : IDS_FIND_LOWEST), true);
    AddNutrientItems(menu, ID_FIND_BY_NUTRIENT);
    // The popup sets the direction as it opens, chosen or not: opening the other direction's popup
    // starts the next find at the first meal.
    m_entryFinder.SetMode(bHighest);
    if (const std::optional<int> nNutrient =
            GetFindNutrient(ChooseCommand(menu, GetLeftMiddle(m_controls.pMealEntryList))))
        FindExtremeFood(*nNutrient);
}

void CMealPanel::FindExtremeFood(int nNutrient)
{
    // The values are collected anew for each find, so edits made since the last one count, while
    // m_entryFinder lives on between calls.
    const std::optional<FoundEntry> found =
        m_entryFinder.FindNext(GetDayEntryValues(m_editor.GetDay(), nNutrient));
    if (!found)
    {
        MessageBox::ShowMessage(&m_window, LoadQString(IDS_NO_FOOD_IN_DAY));
        return;
    }
    // The meal comes first, because the entry's index counts within the meal shown and loading a
    // meal drops the selection.
    SelectMeal(found->nMeal);
    m_controls.pMealEntryList->SelectIndex(found->nEntry);
    SelectMealEntry();
    // Ready for a new amount.
    m_controls.pAmountField->selectAll();
    m_controls.pAmountField->setFocus();
}

// Updates the pane without going through ShowSelectedEntry, so an amount typed but not yet applied
// stays in the field. With no line selected, only the texts in the list are renewed.
void CMealPanel::FollowPersonalFoodChanges()
{
    if (m_controls.pMealEntryList->GetSelectedIndex() >= 0)
    {
        m_editor.SelectEntry(m_controls.pMealEntryList->GetSelectedIndex());
        m_pane.UpdateShownEntry(m_editor.GetEntryNutrients(), GetSelectedServingsText());
    }
    m_controls.pMealEntryList->ShowChangedPersonalFoods();
}

QString CMealPanel::GetMealName() const
{
    return m_controls.pMealList->currentText();
}
