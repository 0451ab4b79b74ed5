#pragma once

#include "diary/IDiaryDayWindow.h"
#include "document/CDayEditor.h"
#include "gui/ICommandTarget.h"
#include "menugen/IMealEditor.h"
#include "nutrients/INutrientDayWindow.h"
#include "view/ViewGeometry.h"
#include "view/qt/CAnalysisPane.h"
#include "view/qt/CFoodBrowser.h"
#include "view/qt/CMealPanel.h"
#include "view/qt/undo/CDayEditHistory.h"

#include <QWidget>

#include <functional>
#include <string>
#include <vector>

class CTallyDoc;
class QAbstractButton;
class QKeyEvent;

// The window of one day: the meal panel on the left, the food browser on the right and the
// analysis pane below them. The window places the panels, wires them to the day's editor and
// history, routes the commands of the menus to them and moves the keyboard focus between them.
// A screen reader finds the analysis pane as a table after the window's controls.
class CTallyView : public QWidget,
                   public ICommandTarget,
                   public IMealEditor,
                   public INutrientDayWindow,
                   public IDiaryDayWindow,
                   public IDrawnTableWidget,
                   private IDayObserver
{
    Q_OBJECT

public:
    static constexpr char OBJECT_NAME[] = "tallyView";

    CTallyView(CTallyDoc* pDay, QWidget* pParent);
    ~CTallyView() override;

    // Creates and fills the controls and draws the pane; runs once, at the latest when the view is
    // first shown. From then on the controls and the pane follow the view's size.
    void OnInitialUpdate();

    bool HandleCommand(int nCommand) override;
    bool IsCommandEnabled(int nCommand) const override;
    std::string GetCommandText(int nCommand) const override;

    // The view's own dispatch of the commands its popups send (quick amounts, sort and find by a
    // nutrient). They never go to the frames, where some of the same numbers mean other commands.
    bool HandlePopupCommand(int nCommand);

    // The meal editing of the day, as tools drive it.
    void SelectMeal(int nMeal) override;
    void ClearDay() override;
    void AddFoodToMeal(FoodId id, std::uint16_t nGrams) override;
    std::int32_t GetDayEnergy() const override;
    std::int32_t GetCurrentMealEnergy() const override;
    std::int32_t GetDayTotalFat() const override;
    PyramidServings GetDayPyramidServings() const override;

    // The day as the nutrient windows see it.
    const CTallyDoc& GetDay() const override { return *m_pDay; }
    int GetCurrentMeal() const override { return m_editor.GetCurrentMeal(); }
    std::optional<int> GetSelectedEntry() const override;
    void AddWindowObserver(INutrientDayWindowObserver& observer) override;
    void RemoveWindowObserver(INutrientDayWindowObserver& observer) override;
    void EatFood(FoodId id) override { m_foodBrowser.EatFood(id, 0); }
    void AddUsdaFood(int nNdb) override { m_foodBrowser.ShowUsdaFoodDialog(nNdb); }

    // The diary saves the day after each edit.
    void AddDayObserver(IDayObserver& observer) override { m_editor.AddObserver(observer); }

    CMealPanel& GetMealPanel() { return m_mealPanel; }
    CFoodBrowser& GetFoodBrowser() { return m_foodBrowser; }
    CAnalysisPane& GetAnalysisPane() { return m_pane; }
    const IDrawnTable& GetDrawnTable() const override { return m_pane; }
    // The day's editor, whose observers learn of every edit the window makes.
    CDayEditor& GetEditor() { return m_editor; }
    const CDayEditor& GetEditor() const { return m_editor; }
    const QImage& GetPaneImage() const { return m_pane.GetPaneImage(); }
    const AnalysisLayout& GetAnalysisLayout() const { return m_pane.GetAnalysisLayout(); }

protected:
    bool event(QEvent* pEvent) override;
    void paintEvent(QPaintEvent* pEvent) override;
    void mousePressEvent(QMouseEvent* pEvent) override;
    void showEvent(QShowEvent* pEvent) override;
    void resizeEvent(QResizeEvent* pEvent) override;
    bool focusNextPrevChild(bool bNext) override;
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    // The window's observers learn of an edit after the panels have shown it.
    void OnDayChanged(const DayChange& change) override;
    void TellWindowChanged();
    void LayOutView();
    void PlaceControls();
    // Draws the whole pane for the view's size; until then the pane draws nothing.
    void LayOutPane();
    // Puts the panels' controls in the order of the view's tab stops and takes their keys.
    void ArrangeControls();
    void FollowPersonalFoodChanges();
    void ChooseScreenColor();
    void ShowCalculatorDialog(const std::function<void(QWidget*)>& showDialog);
    // Tools: the food pyramid of the day, drawn in the Food column until it is next painted over.
    void ShowFoodPyramid();
    // Replaces the day by a generated menu at the calorie level and draws its pyramid: one call,
    // one change of the day.
    void PrepareMenu();
    // Opens the balanced-day dialog; the day takes its plan in one change, and shows its pyramid.
    void PlanBalancedDay();
    void SaveMealAsPersonalFood();
    QAbstractButton* FindMnemonicButton(const QKeyEvent& event) const;
    // What a key pressed on one of the view's controls does there, if the view handles it.
    std::function<void()> FindKeyAction(QObject* pWatched, const QKeyEvent& key);
    // The controls in the order Tab goes through them, visible or not.
    std::vector<QWidget*> GetControlsInTabOrder() const;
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
    CAnalysisPane m_pane;
    CMealPanel m_mealPanel;
    CFoodBrowser m_foodBrowser;
    CDayEditHistory m_history;
    bool m_bInitialized = false;
    ViewMetrics m_metrics;
    // The personal foods' content that the totals were computed with.
    std::uint64_t m_nPersonalFoodGeneration = 0;
    std::vector<INutrientDayWindowObserver*> m_windowObservers;
};
