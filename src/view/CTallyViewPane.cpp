/*
 * Paints the analysis pane into the image m_paneImage, whole or one part at a time. The nutrient
 * figures come from m_editor and the recommended intake from a global that is brought up to date
 * just before it is used. Each drawing goes through DrawOnPane, which also asks for the repaint.
 * Redrawing the whole pane or the food column first resets m_shownPyramid.
 */
#include "view/CTallyView.h"

#include "analysis/AnalysisPainter.h"
#include "analysis/PaneDrawing.h"
#include "calculators/CalculatorCommands.h"
#include "calculators/IntakeState.h"
#include "view/CFoodListBox.h"

#include <QPainter>

void CTallyView::DrawOnPane(const std::function<void(QPainter&)>& draw)
{
    // With no image yet there is nothing to paint on, so the drawing is dropped and no repaint is
    // asked for.
    if (m_paneImage.isNull())
        return;
    {
        QPainter painter(&m_paneImage);
        // Drawing code uses view coordinates; the shift puts the frame's top-left corner at image
        // pixel (0, 0).
        painter.translate(-m_layout.paneFrame.left, -m_layout.paneFrame.top);
        painter.setFont(font());
        draw(painter);
    }
    // The inner block has ended the painter by now, so the image is complete before the repaint.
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
    m_shownPyramid.reset();
    RefreshRecommendedIntake();
    AnalysisPaneContent content;
    // Without a selected entry the content keeps its default entry and servings text.
    if (m_pMealEntryList->GetSelectedIndex() >= 0)
    {
        content.selectedEntry = m_editor.GetEntryNutrients();
        content.servingsText = GetSelectedServingsText();
    }
    content.meal = m_editor.GetCurrentMealNutrients();
    content.nFatWarningPercent = g_nFatWarningPercent;
    content.rda = {m_editor.GetDayNutrients(), g_recommendedIntake, g_intakeLow, g_intakeHigh};
    DrawOnPane([&](QPainter& painter) { ::PaintAnalysisPane(painter, m_layout, content); });
}

void CTallyView::DrawAnalysisColumn(int nValueColumn, const NutrientVector& nutrients)
{
    if (nValueColumn == VALUE_FOOD)
        m_shownPyramid.reset();
    DrawOnPane([&](QPainter& painter)
               { ::DrawAnalysisColumn(painter, m_layout, nValueColumn, nutrients, g_nFatWarningPercent); });
}

void CTallyView::ClearFoodColumn()
{
    m_shownPyramid.reset();
    DrawOnPane([&](QPainter& painter) { ::ClearFoodColumn(painter, m_layout); });
}

void CTallyView::DrawServingsText(const std::string& text)
{
    DrawOnPane([&](QPainter& painter) { ::DrawServingsText(painter, m_layout, text); });
}

void CTallyView::DrawRdaColumn()
{
    RefreshRecommendedIntake();
    const RdaColumnInputs inputs{m_editor.GetDayNutrients(), g_recommendedIntake, g_intakeLow, g_intakeHigh};
    DrawOnPane([&](QPainter& painter) { ::DrawRdaColumn(painter, m_layout, inputs); });
}
