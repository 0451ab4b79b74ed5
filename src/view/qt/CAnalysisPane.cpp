/*
 * Keeps a nutrient pane as a picture in memory and copies it to the window on each paint. LayOut
 * must run first, as it computes the layout and allocates the image; until then drawing and
 * painting do nothing. Drawing goes through DrawOnPane, which also asks for the repaint. The Food
 * column's values, servings text and pyramid are remembered so that the pane can be rebuilt at a
 * new size, while meal and day figures are read afresh from the editor. The table methods answer
 * from the same layout and content.
 */
#include "view/qt/CAnalysisPane.h"

#include "analysis/qt/AnalysisPaneTexts.h"
#include "analysis/qt/PaneDrawing.h"
#include "calculators/IntakeState.h"
#include "calculators/qt/CalculatorCommands.h"
#include "document/CDayEditor.h"
#include "gui/qt/AppText.h"
#include "pyramid/PyramidTip.h"
#include "pyramid/qt/PyramidPainter.h"
#include "strings/StringIds.h"
#include "view/ViewState.h"

#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QWidget>

#include <algorithm>

// Both references are kept, so the window and the editor must outlive the pane.
CAnalysisPane::CAnalysisPane(QWidget& window, const CDayEditor& editor) : m_window(window), m_editor(editor)
{
}

void CAnalysisPane::LayOut(int nWidth, int nHeight, int nLineHeight)
{
    m_layout = ComputeAnalysisLayout({0, 0, nWidth, nHeight}, nLineHeight);
    // A new QImage has undefined pixels, so the whole pane is drawn right after. A frame without
    // width or height gives a null image, which DrawOnPane and Paint skip.
    m_paneImage = QImage(m_layout.paneFrame.Width(), m_layout.paneFrame.Height(), QImage::Format_RGB32);
    DrawWholePane();
}

void CAnalysisPane::Paint(QPainter& painter) const
{
    if (!m_paneImage.isNull())
        painter.drawImage(m_layout.paneFrame.left, m_layout.paneFrame.top, m_paneImage);
}

void CAnalysisPane::DrawOnPane(const std::function<void(QPainter&)>& draw)
{
    if (m_paneImage.isNull())
        return;
    {
        QPainter painter(&m_paneImage);
        // Drawing code works in window coordinates; the shift maps the frame's corner to pixel (0,
        // 0) of the image. With a frame whose top is 300, something drawn at y 310 lands in image
        // row 10.
        painter.translate(-m_layout.paneFrame.left, -m_layout.paneFrame.top);
        painter.setFont(m_window.font());
        draw(painter);
    }
    m_window.update(ToQRect(m_layout.paneFrame));
    NotifyDrawnTableChanged(m_window);
}

void CAnalysisPane::RefreshRecommendedIntake()
{
    if (!RdaRecomputePending)
        return;
    g_recommendedIntake = GetRecommendedIntake(&m_window);
    // Cleared only once the new intake is stored; until the flag is set again, that value is
    // reused.
    RdaRecomputePending = false;
}

void CAnalysisPane::PaintAnalysisPane()
{
    // Dropped before DrawWholePane, which would otherwise draw the pyramid again; the remembered
    // entry values take its place.
    m_shownPyramid.reset();
    RefreshRecommendedIntake();
    DrawWholePane();
}

AnalysisPaneContent CAnalysisPane::GetContent() const
{
    AnalysisPaneContent content;
    content.selectedEntry = m_foodColumnNutrients;
    content.servingsText = m_foodServingsText;
    content.meal = m_editor.GetCurrentMealNutrients();
    content.nFatWarningPercent = g_nFatWarningPercent;
    content.rda = {m_editor.GetDayNutrients(), g_recommendedIntake, g_intakeLow, g_intakeHigh};
    return content;
}

void CAnalysisPane::DrawWholePane()
{
    const AnalysisPaneContent content = GetContent();
    // The :: picks the free function; the bare name would find the member of the same name.
    DrawOnPane([&](QPainter& painter) { ::PaintAnalysisPane(painter, m_layout, content); });
    if (m_shownPyramid)
        DrawFoodPyramid();
}

void CAnalysisPane::DrawAnalysisColumn(int nValueColumn, const NutrientVector& nutrients)
{
    // Only the Food column replaces the pyramid and needs remembering; the Meal and Day values can
    // be read from the editor again.
    if (nValueColumn == VALUE_FOOD)
    {
        m_shownPyramid.reset();
        m_foodColumnNutrients = nutrients;
    }
    DrawOnPane([&](QPainter& painter)
               { ::DrawAnalysisColumn(painter, m_layout, nValueColumn, nutrients, g_nFatWarningPercent); });
}

void CAnalysisPane::ClearFoodColumn()
{
    m_shownPyramid.reset();
    m_foodColumnNutrients.reset();
    m_foodServingsText.clear();
    DrawOnPane([&](QPainter& painter) { ::ClearFoodColumn(painter, m_layout); });
}

void CAnalysisPane::DrawServingsText(const std::string& text)
{
    m_foodServingsText = text;
    DrawOnPane([&](QPainter& painter) { ::DrawServingsText(painter, m_layout, text); });
}

void CAnalysisPane::DrawRdaColumn()
{
    RefreshRecommendedIntake();
    const RdaColumnInputs inputs{m_editor.GetDayNutrients(), g_recommendedIntake, g_intakeLow, g_intakeHigh};
    DrawOnPane([&](QPainter& painter) { ::DrawRdaColumn(painter, m_layout, inputs); });
}

void CAnalysisPane::DrawFoodPyramid()
{
    const PyramidServings servings = CountFatAsSweets(ComputeDayPyramidServings(m_editor.GetDay()),
                                                      m_editor.GetDayNutrients()[NUTRIENT_TOTAL_FAT]);
    const PyramidBands bands = ComputePyramidBands(m_layout, servings);
    DrawOnPane([&](QPainter& painter) { ::DrawFoodPyramid(painter, bands); });
    m_shownPyramid = ShownPyramid{bands, servings};
}

bool CAnalysisPane::ShowPyramidTip(const QHelpEvent& event)
{
    // Without a pyramid the group is -1, so the lines below reach into m_shownPyramid only when it
    // holds a value.
    const int nGroup =
        m_shownPyramid ? FindPyramidBand(m_shownPyramid->bands, event.pos().x(), event.pos().y()) : -1;
    if (nGroup < 0)
    {
        QToolTip::hideText();
        return false;
    }
    const std::string tip = BuildPyramidTip(nGroup, m_shownPyramid->servings[nGroup]);
    // Given the band's rectangle, Qt hides the tip once the pointer leaves the band.
    QToolTip::showText(event.globalPos(), QString::fromStdString(tip), &m_window,
                       ToQRect(m_shownPyramid->bands[static_cast<std::size_t>(nGroup)]));
    return true;
}

void CAnalysisPane::UpdateShownEntry(const NutrientVector& nutrients, const std::string& servingsText)
{
    if (!m_foodColumnNutrients)
        return;
    m_foodColumnNutrients = nutrients;
    m_foodServingsText = servingsText;
}

void CAnalysisPane::OnDayChanged(const DayChange& change)
{
    const int nCurrentMeal = m_editor.GetCurrentMeal();
    // One change can touch several meals; the Meal column is redrawn only when the current meal is
    // among them, the Day and % RDA columns in either case.
    if (std::ranges::any_of(change.meals,
                            [nCurrentMeal](const MealChange& meal) { return meal.nMeal == nCurrentMeal; }))
        DrawAnalysisColumn(VALUE_MEAL, m_editor.GetCurrentMealNutrients());
    DrawAnalysisColumn(VALUE_DAY, change.dayNutrients);
    DrawRdaColumn();
}

QString CAnalysisPane::GetTableName() const
{
    return LoadQString(IDS_ANALYSIS_TABLE_NAME);
}

QString CAnalysisPane::GetTableDescription() const
{
    if (!m_shownPyramid)
        return {};
    QStringList tips;
    for (int g = 0; g < PYRAMID_GROUP_COUNT; ++g)
        tips << QString::fromStdString(BuildPyramidTip(g, m_shownPyramid->servings[g]));
    return tips.join('\n');
}

QString CAnalysisPane::GetCellText(int nRow, int nColumn) const
{
    // The table leaves out the pane's column 0, so table column 0 is pane column 1. A negative row
    // still gets its text while the pyramid is shown.
    const int nPaneColumn = nColumn + 1;
    // The pyramid stands in the Food column in place of the entry's values.
    if (nPaneColumn == COLUMN_FOOD && nRow >= 0 && m_shownPyramid)
        return {};
    // Measured on the image the pane is drawn on, as its painter measures (a copy shares the image).
    QImage device = m_paneImage;
    const auto measure = [&](std::string_view text)
    { return MeasurePaneText(m_window.font(), &device, text); };
    return QString::fromStdString(GetAnalysisCellText(m_layout, GetContent(), nRow, nPaneColumn, measure))
        .trimmed();
}

QRect CAnalysisPane::GetCellRect(int nRow, int nColumn) const
{
    return ToQRect(GetAnalysisCellRect(m_layout, nRow, nColumn + 1));
}
