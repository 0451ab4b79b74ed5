#pragma once

#include "analysis/AnalysisLayout.h"
#include "document/CDayEditor.h"
#include "fooddb/PersonalFoodWriter.h"
#include "gui/ICommandTarget.h"
#include "menugen/IMealEditor.h"
#include "pyramid/FoodPyramid.h"
#include "view/NutrientRanking.h"
#include "view/ViewGeometry.h"
#include "view/qt/undo/CDayEditHistory.h"
#include "view/undo/IDayEntryEditor.h"

#include <QImage>
#include <QWidget>

#include <functional>
#include <optional>
#include <string>
#include <vector>

class CFoodListBox;
struct FoodListLine;
class CPersonalFoodDlg;
class QAbstractButton;
class CPictureButton;
class CTallyDoc;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPainter;
class QPushButton;
class QToolButton;

// The window of one day: the meal list and its entries on the left, the food groups and their
// foods on the right, the buttons and amount field between them, and the analysis pane below.
class CTallyView : public QWidget, public ICommandTarget, public IMealEditor, public IDayEntryEditor
{
    Q_OBJECT

public:
    static constexpr char OBJECT_NAME[] = "tallyView";

    CTallyView(CTallyDoc* pDay, QWidget* pParent);

    // Creates and fills the controls and draws the pane; runs once, at the latest when the view is
    // first shown. From then on the controls and the pane follow the view's size.
    void OnInitialUpdate();

    bool HandleCommand(int nCommand) override;
    bool IsCommandEnabled(int nCommand) const override;
    std::string GetCommandText(int nCommand) const override;

    void SelectMeal(int nMeal) override;
    void ClearDay() override;
    void AddFoodToMeal(FoodId id, std::uint16_t nGrams) override;
    std::int32_t GetDayEnergy() const override;
    std::int32_t GetCurrentMealEnergy() const override;
    std::int32_t GetDayTotalFat() const override;
    PyramidServings GetDayPyramidServings() const override;

    // Browsing the food groups and the personal foods.
    void ShowGroupFoods();
    void ShowFoodGroups();
    void SetNormalGroupOrder(bool bNormal);
    void ShowPersonalFoods();
    void SetSortIndicator(bool bSorted);

    // Making personal foods: typed in, from the USDA table, or from the current meal.
    void ShowNewPersonalFoodDialog();
    void ShowUsdaFoodDialog();
    void SaveMealAsPersonalFood();

    // Searching the foods by a part of their names.
    void ShowSearchMode();
    // The search field with its text selected, in search mode, which it enters when needed.
    void GoToSearchField();
    bool IsInSearchMode() const;
    void SearchFoods();
    void FilterFoodList();

    // Ranking by a nutrient: the food list per 100 g, the day's entries with their own amounts.
    void SortFoodList(int nNutrient);
    void FindExtremeFood(int nNutrient);

    // The view's own dispatch of the commands its popups send (quick amounts, sort and find by a
    // nutrient). They never go to the frames, where some of the same numbers mean other commands.
    bool HandlePopupCommand(int nCommand);

    // Editing the current meal.
    void ShowMealEntries();
    void AddSelectedFoodToMeal();
    void SelectMealEntry();
    void DeleteMealEntry();
    void ApplyAmount();
    void ShowEntryAmount(std::uint16_t nGrams);
    // Shows the selected entry's stored amount again, or nothing without a selection.
    void RestoreEntryAmount();
    void ClearEntryDisplay();
    void ShowQuickAmountMenu(int nButton, const QPoint& point);
    // The quick amounts of every mode, from the drop-down button in the amount field (or Alt+Down
    // there) and the context menus of the meal entries and of the foods.
    void ShowFieldQuickAmounts();
    void ShowEntryContextMenu(const QPoint& point);
    void ShowFoodContextMenu(const QPoint& point);

    // The meal clipboard, shared by every open day, and emptying the current meal.
    void CopyMeal();
    void CutMeal();
    void PasteMeal();
    void ClearMeal();
    void ClearCurrentMeal();

    // The day's undo history of meal edits.
    void UndoEdit();
    void RedoEdit();
    void ReplaceEntries(int nMeal, int nPosition, int nRemoved, std::span<const CFood> entries) override;

    // The analysis pane, drawn into its backing image and shown by the next paint.
    // PaintAnalysisPane redraws all of it as it stands, with the recommended intake brought up to
    // date first.
    void PaintAnalysisPane();
    void DrawAnalysisColumn(int nValueColumn, const NutrientVector& nutrients);
    void ClearFoodColumn();
    void DrawServingsText(const std::string& text);
    void DrawRdaColumn();

    // Tools: the food pyramid of the day, drawn in the Food column until it is next painted over.
    void ShowFoodPyramid();
    void DrawFoodPyramid();
    // Replaces the day by a generated menu at the calorie level and draws its pyramid: one call,
    // one change of the day.
    void PrepareMenu();
    void EditCalorieLevel();

    const CDayEditor& GetEditor() const { return m_editor; }
    const QImage& GetPaneImage() const { return m_paneImage; }
    const AnalysisLayout& GetAnalysisLayout() const { return m_layout; }

protected:
    bool event(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    bool focusNextPrevChild(bool bNext) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    void LayOutView();
    void CreateControls();
    void SetPictureTips();
    void PlaceControls();
    void ConnectControls();
    void FillMealList();
    void FillGroupList();
    void ShowOrderImages();
    void RunPersonalFoodDialog(CPersonalFoodDlg& dialog);
    // Whether "I Eat" may add the food: the food a dialog of this view added last is refused, once
    // and with a message, when another program has put another food in its line since.
    bool CheckAddedFoodInPlace(FoodId id);
    void FocusSearchField();
    // The steps a search and a filter share: collect gathers lines under the wait cursor and show
    // puts them into the food list, told whether collect finished before memory ran out. Then a
    // message tells of memory that ran out (or, when given, of a list left empty), the first line is
    // selected and the search field has the focus again.
    void ListSearchResult(const std::function<void(std::vector<FoodListLine>&)>& collect,
                          const std::function<void(std::vector<FoodListLine>, bool bComplete)>& show,
                          std::optional<int> nEmptyListMessage);
    void ShowSortMenu(bool bAscending);
    // While the list is sorted, the selected food's value in the nutrient it is sorted by.
    void ShowSortedValue();
    void ShowFindMenu(bool bHighest);
    void ChooseScreenColor();
    void ShowCalculatorDialog(const std::function<void(QWidget*)>& showDialog);
    void CreateQuickAmountControls();
    void PlaceQuickAmountButton();
    // A menu of the serving portions, ounces and grams, each mode in a submenu, after a first item
    // of that text if one is given. The quick-amount command chosen, 0 for the first item.
    std::optional<int> ChooseQuickAmount(const QPoint& globalTopLeft, const QString& firstChoice);
    // Eats the selected food, with the quick amount when the command is not 0.
    void EatSelectedFood(int nQuickAmountCommand);
    void ApplyQuickAmount(int nCommand);
    bool CopyCurrentMeal();
    void RemoveCurrentMeal(int nStepName);
    void InsertEntryLines(int nPosition, std::span<const CFood> entries);
    void StoreEntryAmount(int nEntry, std::uint16_t nAmount);
    // Stores an amount an entry can hold; for a larger one says so and stores nothing (false).
    bool StoreAmountIfItFits(int nEntry, std::int32_t nGrams);
    std::int32_t GetEntryServingWeight(int nEntry) const;
    void AddEntry(FoodId id, std::uint16_t nAmount, bool bFromList);
    void FollowPersonalFoodChanges();
    void DrawChangedTotals();
    std::string GetSelectedServingsText() const;
    void RefreshRecommendedIntake();
    void DrawWholePane();
    void DrawOnPane(const std::function<void(QPainter&)>& draw);
    QAbstractButton* FindMnemonicButton(const QKeyEvent& event) const;
    // What a key pressed on one of the view's controls does there, if the view handles it.
    std::function<void()> FindKeyAction(QObject* pWatched, const QKeyEvent& key);
    std::vector<QWidget*> GetTabStops() const;
    void FocusNextArea(bool bNext);

    // A command of the menus and the toolbar that the view carries out, and when it is available.
    struct ViewCommand
    {
        int nCommand;
        void (*run)(CTallyView& view);
        // Null: always.
        bool (*isEnabled)(const CTallyView& view) = nullptr;
    };
    static const ViewCommand* FindViewCommand(int nCommand);

    CTallyDoc* m_pDay;
    CDayEditor m_editor;
    CDayEditHistory m_history;
    CExtremeEntryFinder m_entryFinder;
    bool m_bInitialized = false;
    int m_nScreenHeight = 0;
    ViewMetrics m_metrics;
    ViewGeometry m_geometry;
    AnalysisLayout m_layout;
    QImage m_paneImage;
    // The pyramid on the pane, for the tips of its bands; none once the Food column is redrawn.
    struct ShownPyramid
    {
        PyramidBands bands;
        PyramidServings servings;
    };
    std::optional<ShownPyramid> m_shownPyramid;
    // What the Food column shows, so that the pane can be drawn again at another size.
    std::optional<NutrientVector> m_foodColumnNutrients;
    std::string m_foodServingsText;
    // The personal foods' content that the totals were computed with.
    std::uint64_t m_nPersonalFoodGeneration = 0;
    // The personal food a dialog of this view added last.
    std::optional<AddedPersonalFood> m_addedPersonalFood;

    QComboBox* m_pMealList = nullptr;
    QComboBox* m_pGroupList = nullptr;
    CFoodListBox* m_pMealEntryList = nullptr;
    CFoodListBox* m_pFoodList = nullptr;
    QPushButton* m_pDeleteButton = nullptr;
    QLineEdit* m_pSearchField = nullptr;
    QPushButton* m_pEatButton = nullptr;
    QLineEdit* m_pAmountField = nullptr;
    QToolButton* m_pQuickAmountButton = nullptr; // in the amount field, at its end
    QPushButton* m_pOkButton = nullptr;
    CPictureButton* m_pGlobalSearchButton = nullptr;
    CPictureButton* m_pLocalSearchButton = nullptr;
    CPictureButton* m_pNormalOrderButton = nullptr;
    CPictureButton* m_pReverseOrderButton = nullptr;
    CPictureButton* m_pSortAscendingButton = nullptr;
    CPictureButton* m_pSortDescendingButton = nullptr;
};
