#pragma once

#include "document/IDayObserver.h"
#include "view/NutrientRanking.h"
#include "view/undo/IReplayedEditDisplay.h"

#include <QObject>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

class CAnalysisPane;
class CFood;
class CDayEditHistory;
class CDayEditor;
class CFoodListBox;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPoint;
class QPushButton;
class QToolButton;
class QWidget;
struct ViewGeometry;

// The left half of a day window: the meal list, the entries of the current meal, the amount field
// with its quick amounts, "&Delete" and "Amt. O&K". Its edits of the day go through the day's
// history; the list follows every edit of the current meal, whoever makes it.
class CMealPanel : public QObject, public IDayObserver, public IReplayedEditDisplay
{
    Q_OBJECT

public:
    // The panel's controls, which it creates on the window.
    struct Controls
    {
        QComboBox* pMealList = nullptr;
        CFoodListBox* pMealEntryList = nullptr;
        QPushButton* pDeleteButton = nullptr;
        QLineEdit* pAmountField = nullptr;
        QPushButton* pOkButton = nullptr;
    };

    CMealPanel(QWidget& window, CDayEditor& editor, CDayEditHistory& history, CAnalysisPane& pane);

    // Creates the controls, filled with the six meals and the entries of the first.
    void CreateControls();
    void PlaceControls(const ViewGeometry& geometry, int nAverageCharWidth);
    const Controls& GetControls() const { return m_controls; }
    // What a key pressed on one of the panel's controls does there, if the panel handles it.
    std::function<void()> FindKeyAction(QObject* pWatched, const QKeyEvent& key);

    // Editing the current meal.
    void ShowMealEntries();
    // Makes the meal (0..5) current, as choosing it in the meal list does.
    void SelectMeal(int nMeal);
    // Adds the food with the grams, 0 for one serving, as the menu generator does: the entry is
    // selected, but neither its amount nor its values are shown.
    void AddFoodToMeal(FoodId id, std::uint16_t nGrams);
    // Adds the food the user chose with one serving, or with the quick amount of the command when
    // it is not 0, and shows the entry.
    void EatFood(FoodId id, int nQuickAmountCommand);
    void SelectMealEntry();
    void DeleteMealEntry();
    // A copy of the selected entry just after it, selected, while the meal has room for it.
    bool CanDuplicateEntry() const;
    void DuplicateMealEntry();
    void ApplyAmount();
    void ShowEntryAmount(std::uint16_t nGrams);
    // Shows the selected entry's stored amount again, or nothing without a selection.
    void RestoreEntryAmount();
    void ClearEntryDisplay();
    void ApplyQuickAmount(int nCommand);
    // The mouse buttons of the quick-amount popup, as g_nMouseOption counts them.
    static constexpr int LEFT_BUTTON = 0;
    static constexpr int RIGHT_BUTTON = 1;
    // The popup of the button's quick-input mode at the point of the window, if the mode is not Off.
    void ShowQuickAmountMenu(int nButton, const QPoint& point);
    // The quick amounts of every mode, from the drop-down button in the amount field (or Alt+Down
    // there) and the context menu of the meal entries.
    void ShowFieldQuickAmounts();
    void ShowEntryContextMenu(const QPoint& point);
    void ClearDay();

    // The meal clipboard, shared by every open day, and emptying the current meal.
    void CopyMeal();
    void CutMeal();
    void PasteMeal();
    void ClearMeal();
    void ClearCurrentMeal();

    // The day's entry highest or lowest in a nutrient, with its own amount.
    void ShowFindMenu(bool bHighest);
    void FindExtremeFood(int nNutrient);

    // The personal food file changed: the selected entry and the lines show its new values.
    void FollowPersonalFoodChanges();
    QString GetMealName() const;

    void OnDayChanged(const DayChange& change) override;
    void ShowReplayedEdit(int nMeal, int nEntry) override;

signals:
    // Another meal is current, or another entry of it (or none) is selected, whatever made it so.
    void SelectionChanged();

private:
    void FillMealList();
    void ConnectControls();
    // Tells of a change of the current meal or of the selected line since it last told.
    void NoteSelection();
    void CreateQuickAmountButton();
    void PlaceQuickAmountButton(int nAverageCharWidth);
    void ShowMealLines(const MealChange& change);
    // Adds the entry and selects its line; bShown also shows its amount and values.
    void AddEntry(FoodId id, std::uint16_t nAmount, bool bShown);
    std::int32_t GetServingWeight(FoodId id) const;
    // Stores an amount an entry can hold; for a larger one says so and stores nothing (false).
    bool StoreAmountIfItFits(int nEntry, std::int32_t nGrams);
    void ShowAmountTooLarge(std::int32_t nGrams);
    void StoreEntryAmount(int nEntry, std::uint16_t nAmount);
    // The selected entry's amount, values and servings in the amount field and the Food column.
    void ShowSelectedEntry();
    std::string GetSelectedServingsText() const;
    // Entry i of the current meal.
    const CFood& GetEntry(int nEntry) const;
    bool CopyCurrentMeal();
    void RemoveCurrentMeal(int nStepName);

    QWidget& m_window;
    CDayEditor& m_editor;
    CDayEditHistory& m_history;
    CAnalysisPane& m_pane;
    CExtremeEntryFinder m_entryFinder;
    Controls m_controls;
    QToolButton* m_pQuickAmountButton = nullptr; // in the amount field, at its end
    // The current meal and the selected line (-1 for none) as last told.
    std::pair<int, int> m_selection{-1, -1};
};
