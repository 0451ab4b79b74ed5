#pragma once

#include "nutrients/INutrientDayWindow.h"
#include "nutrients/NutrientDetails.h"
#include "nutrients/ReferenceIntakes.h"

#include <QDockWidget>

class CNutrientDetailsTable;
class QLabel;
class QScrollArea;

// "Nutrient Details", docked beside the days: the tracked nutrients of the selected food of the day
// window it follows, of that food's meal and of the whole day, against the person's reference
// intakes, with how much of each the known amounts cover. It shows them anew after every edit and
// every change of the selection.
class CNutrientDetailsDock : public QDockWidget, public INutrientDayWindowObserver
{
    Q_OBJECT

public:
    explicit CNutrientDetailsDock(QWidget* pParent);
    ~CNutrientDetailsDock() override;

    // Follows the window from now on; null follows none.
    void Follow(INutrientDayWindow* pWindow);
    // Shows what the window holds now, while the dock is visible.
    void ShowWindowNutrients();

    const CNutrientDetailsTable& GetTable() const { return *m_pTable; }

    void OnDayChanged(const DayChange& change) override;
    void OnWindowChanged() override;
    void OnWindowClosed() override;

protected:
    void showEvent(QShowEvent* pEvent) override;

private:
    QLabel* CreateLabel(const char* pszName);
    // What the details are of: the selected entry (null for none), its meal, the day and the person.
    void ShowCaptions(const NutrientDetails& details, const CFood* pEntry, int nMeal,
                      const ReferenceIntakes& reference);
    // The details, or the note that no day window is followed.
    void ShowDetailWidgets(bool bShown);
    void ApplyScreenColor();

    INutrientDayWindow* m_pWindow = nullptr;
    QWidget* m_pContents;
    QLabel* m_pNoWindowLabel;
    QLabel* m_pFoodLabel;
    QLabel* m_pMealLabel;
    QLabel* m_pDayLabel;
    QLabel* m_pReferenceLabel;
    QScrollArea* m_pScroller;
    CNutrientDetailsTable* m_pTable;
};
