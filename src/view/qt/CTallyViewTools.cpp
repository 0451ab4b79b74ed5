#include "strings/StringIds.h"
#include "view/qt/CTallyView.h"

#include "analysis/qt/PaneDrawing.h"
#include "document/CTallyDoc.h"
#include "gui/CommandIds.h"
#include "gui/qt/CWaitCursor.h"
#include "gui/qt/ICommandSink.h"
#include "menugen/CMenuGenerator.h"
#include "menugen/qt/CCalorieLevelDlg.h"
#include "pyramid/PyramidTip.h"
#include "pyramid/qt/PyramidPainter.h"
#include "view/ViewState.h"

#include <QComboBox>
#include <QHelpEvent>
#include <QToolTip>

void CTallyView::ShowFoodPyramid()
{
    ClearEntryDisplay();
    DrawFoodPyramid();
}

void CTallyView::DrawFoodPyramid()
{
    const PyramidServings servings = CountFatAsSweets(GetDayPyramidServings(), GetDayTotalFat());
    const PyramidBands bands = ComputePyramidBands(m_layout, servings);
    DrawOnPane([&](QPainter& painter) { ::DrawFoodPyramid(painter, bands); });
    m_shownPyramid = ShownPyramid{bands, servings};
}

void CTallyView::PrepareMenu()
{
    // The whole run is one step of the history: its undo brings back the day it replaced.
    m_history.BeginDayEdit();
    std::optional<CWaitCursor> waitCursor;
    ::PrepareMenu(*this, g_nMenuCalories,
                  [this, &waitCursor]
                  {
                      SendCommandToWindow(*this, ID_SHOW_MENU_GENERATION);
                      waitCursor.emplace();
                      m_pMealList->setFocus();
                  });
    waitCursor.reset();
    m_history.EndDayEdit(IDS_STEP_PREPARE_MENU);
    DrawFoodPyramid();
    SendCommandToWindow(*this, ID_SHOW_MENU_READY);
}

void CTallyView::EditCalorieLevel()
{
    ::EditCalorieLevel(this);
}

bool CTallyView::event(QEvent* pEvent)
{
    if (pEvent->type() != QEvent::ToolTip)
        return QWidget::event(pEvent);
    const auto* pHelp = static_cast<QHelpEvent*>(pEvent);
    const int nGroup =
        m_shownPyramid ? FindPyramidBand(m_shownPyramid->bands, pHelp->pos().x(), pHelp->pos().y()) : -1;
    if (nGroup < 0)
    {
        QToolTip::hideText();
        pEvent->ignore();
        return true;
    }
    const std::string tip = BuildPyramidTip(nGroup, m_shownPyramid->servings[nGroup]);
    QToolTip::showText(pHelp->globalPos(), QString::fromStdString(tip), this,
                       ToQRect(m_shownPyramid->bands[static_cast<std::size_t>(nGroup)]));
    return true;
}

std::int32_t CTallyView::GetDayTotalFat() const
{
    return m_editor.GetDayNutrients()[NUTRIENT_TOTAL_FAT];
}

PyramidServings CTallyView::GetDayPyramidServings() const
{
    return ComputeDayPyramidServings(*m_pDay);
}
