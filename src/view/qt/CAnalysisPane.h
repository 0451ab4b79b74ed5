#pragma once

#include "analysis/AnalysisLayout.h"
#include "analysis/qt/AnalysisPainter.h"
#include "document/IDayObserver.h"
#include "gui/qt/AccessibleDrawnTable.h"
#include "pyramid/FoodPyramid.h"

#include <QImage>

#include <functional>
#include <optional>
#include <string>

class CDayEditor;
class QHelpEvent;
class QPainter;
class QWidget;

// The analysis pane of a day window: the nutrients of the selected entry (the Food column), of the
// current meal and of the day, their share bars, the % RDA column and, in the Food column, the
// day's food pyramid. It draws into a backing image that the window paints, and follows every
// edit of the day with the Meal, Day and % RDA columns. To a screen reader it is a table of the
// nutrients' rows and the Food, Meal, Day, % RDA and Unit columns, whose cells read as drawn.
class CAnalysisPane : public IDayObserver, public IDrawnTable
{
public:
    CAnalysisPane(QWidget& window, const CDayEditor& editor);

    // Places the pane at the bottom of a window of that size and draws it there as it stood.
    void LayOut(int nWidth, int nHeight, int nLineHeight);
    // Paints the backing image where the pane lies.
    void Paint(QPainter& painter) const;

    // Draws all of the pane as it stands, with the recommended intake brought up to date first.
    void PaintAnalysisPane();
    // The same, keeping the pyramid if it is shown and leaving the recommended intake alone.
    void DrawWholePane();
    void DrawAnalysisColumn(int nValueColumn, const NutrientVector& nutrients);
    void ClearFoodColumn();
    void DrawServingsText(const std::string& text);
    void DrawRdaColumn();

    // The pyramid of the day, drawn in the Food column until it is next drawn or cleared.
    void DrawFoodPyramid();
    // The tip of the pyramid band under the help event's point; false when there is none.
    bool ShowPyramidTip(const QHelpEvent& event);

    // While the Food column shows an entry's values, these are shown from its next drawing on.
    void UpdateShownEntry(const NutrientVector& nutrients, const std::string& servingsText);

    void OnDayChanged(const DayChange& change) override;

    // What a full repaint draws.
    AnalysisPaneContent GetContent() const;

    QString GetTableName() const override;
    // The pyramid's servings while it is shown.
    QString GetTableDescription() const override;
    int GetRowCount() const override { return NUTRIENT_COUNT; }
    int GetColumnCount() const override { return ANALYSIS_COLUMN_COUNT - 1; }
    QString GetCellText(int nRow, int nColumn) const override;
    QRect GetCellRect(int nRow, int nColumn) const override;

    const QImage& GetPaneImage() const { return m_paneImage; }
    const AnalysisLayout& GetAnalysisLayout() const { return m_layout; }

private:
    void RefreshRecommendedIntake();
    void DrawOnPane(const std::function<void(QPainter&)>& draw);

    QWidget& m_window;
    const CDayEditor& m_editor;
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
};
