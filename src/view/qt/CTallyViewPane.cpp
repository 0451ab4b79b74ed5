/*
 * Paints the analysis pane into m_paneImage, whole or one column at a time, and asks for a repaint
 * of its area. The drawing methods hand DrawOnPane a function that paints their part. The food
 * column's nutrients and servings text are kept in members, so that DrawWholePane can rebuild the
 * pane without being given them.
 */
#include "view/qt/CTallyView.h"

#include "analysis/qt/AnalysisPainter.h"
#include "analysis/qt/PaneDrawing.h"
#include "calculators/IntakeState.h"
#include "calculators/qt/CalculatorCommands.h"

#include <QPainter>

void CTallyView::DrawOnPane(const std::function<void(QPainter&)>& draw)
{
    // Without an image nothing is painted, but the food column's members are already set, and a
    // later DrawWholePane shows them.
    if (m_paneImage.isNull())
        return;
    {
        QPainter painter(&m_paneImage);
        // The painting functions use the view's coordinates: with the frame's left edge at 300, x
        // 310 lands at 10 in the image.
        painter.translate(-m_layout.paneFrame.left, -m_layout.paneFrame.top);
        painter.setFont(font());
        draw(painter);
    }
    update(ToQRect(m_layout.paneFrame));
}

void CTallyView::RefreshRecommendedIntake()
{
    if (!RdaRecomputePending)
        return;
    g_recommendedIntake = GetRecommendedIntake(this);
    RdaRecomputePending = false;
}

void CTallyView::PaintAnalysisPane()
{
    // Reset here and not in DrawWholePane, because FollowPersonalFoodChanges needs the pyramid to
    // survive that call.
    m_shownPyramid.reset();
    RefreshRecommendedIntake();
    DrawWholePane();
}

void CTallyView::DrawWholePane()
{
    AnalysisPaneContent content;
    content.selectedEntry = m_foodColumnNutrients;
    content.servingsText = m_foodServingsText;
    content.meal = m_editor.GetCurrentMealNutrients();
    content.nFatWarningPercent = g_nFatWarningPercent;
    content.rda = {m_editor.GetDayNutrients(), g_recommendedIntake, g_intakeLow, g_intakeHigh};
    DrawOnPane([&](QPainter& painter) { ::PaintAnalysisPane(painter, m_layout, content); });
}

void CTallyView::DrawAnalysisColumn(int nValueColumn, const NutrientVector& nutrients)
{
    if (nValueColumn == VALUE_FOOD)
    {
        // Only the food column is remembered; the meal's and day's values can be read from the
        // editor again.
        m_shownPyramid.reset();
        m_foodColumnNutrients = nutrients;
    }
    DrawOnPane([&](QPainter& painter)
               { ::DrawAnalysisColumn(painter, m_layout, nValueColumn, nutrients, g_nFatWarningPercent); });
}

void CTallyView::ClearFoodColumn()
{
    m_shownPyramid.reset();
    m_foodColumnNutrients.reset();
    m_foodServingsText.clear();
    DrawOnPane([&](QPainter& painter) { ::ClearFoodColumn(painter, m_layout); });
}

void CTallyView::DrawServingsText(const std::string& text)
{
    m_foodServingsText = text;
    DrawOnPane([&](QPainter& painter) { ::DrawServingsText(painter, m_layout, text); });
}

void CTallyView::DrawRdaColumn()
{
    RefreshRecommendedIntake();
    const RdaColumnInputs inputs{m_editor.GetDayNutrients(), g_recommendedIntake, g_intakeLow, g_intakeHigh};
    DrawOnPane([&](QPainter& painter) { ::DrawRdaColumn(painter, m_layout, inputs); });
}
