#pragma once

#include "fooddb/PersonalFoodWriter.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class CFoodListBox;
class CMeal;
class CPersonalFoodDlg;
class CPictureButton;
class QComboBox;
class QKeyEvent;
class QLineEdit;
class QPoint;
class QPushButton;
class QWidget;
struct FoodListLine;
struct ViewGeometry;

// The right half of a day window, the foods to choose from: the food groups or the search field
// above the food list, the personal foods, sorting by a nutrient, "I &Eat" and the dialogs that
// make personal foods. What it offers to eat goes to the meal (FoodEaten).
class CFoodBrowser : public QObject
{
    Q_OBJECT

public:
    // The browser's controls, which it creates on the window.
    struct Controls
    {
        QComboBox* pGroupList = nullptr;
        CFoodListBox* pFoodList = nullptr;
        QLineEdit* pSearchField = nullptr;
        QPushButton* pEatButton = nullptr;
        CPictureButton* pGlobalSearchButton = nullptr;
        CPictureButton* pLocalSearchButton = nullptr;
        CPictureButton* pNormalOrderButton = nullptr;
        CPictureButton* pReverseOrderButton = nullptr;
        CPictureButton* pSortAscendingButton = nullptr;
        CPictureButton* pSortDescendingButton = nullptr;
    };

    explicit CFoodBrowser(QWidget& window);

    // Creates the controls in browse mode, with the images for the screen's height and the foods
    // of the first group listed.
    void CreateControls(int nScreenHeight);
    void PlaceControls(const ViewGeometry& geometry);
    const Controls& GetControls() const { return m_controls; }
    // What a key pressed on one of the browser's controls does there, if the browser handles it.
    std::function<void()> FindKeyAction(QObject* pWatched, const QKeyEvent& key);

    // Browsing the food groups and the personal foods.
    void ShowGroupFoods();
    void ShowFoodGroups();
    void SetNormalGroupOrder(bool bNormal);
    void ShowPersonalFoods();
    void SetSortIndicator(bool bSorted);

    // Making personal foods: typed in, from the USDA table (with a food of it chosen first, when
    // given), or from a meal.
    void ShowNewPersonalFoodDialog();
    void ShowUsdaFoodDialog(std::optional<int> nNdb = std::nullopt);
    void SaveMealAsPersonalFood(const CMeal& meal, const QString& mealName);

    // Searching the foods by a part of their names.
    void ShowSearchMode();
    // The search field with its text selected, in search mode, which it enters when needed.
    void GoToSearchField();
    bool IsInSearchMode() const;
    void SearchFoods();
    void FilterFoodList();

    // The food list per 100 g of a nutrient.
    void ShowSortMenu(bool bAscending);
    void SortFoodList(int nNutrient);

    // "I Eat": one serving of the selected food.
    void AddSelectedFoodToMeal();
    // Offers the food to the meal as "I Eat" does, with the quick amount of the command when it is
    // not 0; false when it is refused (CheckAddedFoodInPlace).
    bool EatFood(FoodId id, int nQuickAmountCommand);
    void ShowFoodContextMenu(const QPoint& point);

    // The personal food file changed: the lines of personal foods show what it holds now.
    void FollowPersonalFoodChanges();

signals:
    // The user chose to eat the food: one serving, or the quick amount of the command when it is
    // not 0.
    void FoodEaten(FoodId id, int nQuickAmountCommand);

private:
    void FillGroupList();
    void ConnectControls();
    void SetPictureTips();
    void ShowOrderImages();
    // Offers the selected food to the meal, with the quick amount of the command when it is not 0.
    void EatSelectedFood(int nQuickAmountCommand);
    void RunPersonalFoodDialog(CPersonalFoodDlg& dialog);
    // Whether "I Eat" may add the food: the food a dialog of this window added last is refused,
    // once and with a message, when another program has put another food in its line since.
    bool CheckAddedFoodInPlace(FoodId id);
    void FocusSearchField();
    // The steps a search and a filter share: collect gathers lines under the wait cursor and show
    // puts them into the food list, told whether collect finished before memory ran out. Then a
    // message tells of memory that ran out (or, when given, of a list left empty), the first line
    // is selected and the search field has the focus again.
    void ListSearchResult(const std::function<void(std::vector<FoodListLine>&)>& collect,
                          const std::function<void(std::vector<FoodListLine>, bool bComplete)>& show,
                          std::optional<int> nEmptyListMessage);
    // While the list is sorted, the selected food's value in the nutrient it is sorted by.
    void ShowSortedValue();

    QWidget& m_window;
    int m_nScreenHeight = 0;
    Controls m_controls;
    // The personal food a dialog of this window added last.
    std::optional<AddedPersonalFood> m_addedPersonalFood;
};
