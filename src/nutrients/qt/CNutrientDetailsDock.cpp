/*
 * Keeps a dock in step with the one day window it observes. Every notification, whatever changed,
 * leads to ShowWindowNutrients, which computes the nutrients anew from the window's day, meal and
 * selected entry and hands them to the captions and the table. That refresh does nothing while the
 * dock is hidden, so showing the dock runs it again to catch up. Follow is where observers are
 * registered and removed, and a null window means that only a note is shown.
 */
#include "nutrients/qt/CNutrientDetailsDock.h"

#include "fooddb/FoodTable.h"
#include "gui/qt/AppText.h"
#include "gui/qt/Colours.h"
#include "nutrients/NutrientDetails.h"
#include "nutrients/qt/CNutrientDetailsTable.h"
#include "nutrients/qt/NutrientAsset.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"
#include "view/qt/ScreenColor.h"

#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <initializer_list>

namespace
{
// Puts the name into the caption's placeholder and adds the coverage as a sentence of its own, or
// nothing when there is none.
QString DescribeScope(int nCaptionId, const std::string& caption, const std::string& coverage)
{
    const QString text = LoadQString(nCaptionId).arg(QString::fromStdString(caption));
    return coverage.empty() ? text : text + ". " + QString::fromStdString(coverage);
}
} // namespace

// The members are initialised in the order of their declaration: the contents widget has to come
// before the labels, since CreateLabel makes them its children, and the scroll area before the
// table.
CNutrientDetailsDock::CNutrientDetailsDock(QWidget* pParent)
    : QDockWidget(LoadQString(IDS_NUTRIENT_DETAILS_TITLE), pParent), m_pContents(new QWidget(this)),
      m_pNoWindowLabel(CreateLabel("noDayWindow")), m_pFoodLabel(CreateLabel("detailsFood")),
      m_pMealLabel(CreateLabel("detailsMeal")), m_pDayLabel(CreateLabel("detailsDay")),
      m_pReferenceLabel(CreateLabel("detailsReference")), m_pScroller(new QScrollArea(m_pContents)),
      m_pTable(new CNutrientDetailsTable(m_pScroller))
{
    setObjectName("nutrientDetailsDock");
    setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    m_pNoWindowLabel->setText(LoadQString(IDS_NO_DAY_WINDOW));
    m_pScroller->setWidget(m_pTable);
    m_pScroller->setAccessibleName(windowTitle());
    m_pScroller->setFrameShape(QFrame::NoFrame);
    m_pScroller->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    auto* pLayout = new QVBoxLayout(m_pContents);
    for (QLabel* pLabel : {m_pNoWindowLabel, m_pFoodLabel, m_pMealLabel, m_pDayLabel, m_pReferenceLabel})
        pLayout->addWidget(pLabel);
    // The stretch of 1 gives the table all the height the captions leave.
    pLayout->addWidget(m_pScroller, 1);
    setWidget(m_pContents);
    // As wide as the table, so that no column is hidden at first.
    m_pContents->setMinimumWidth(m_pTable->sizeHint().width() +
                                 m_pScroller->verticalScrollBar()->sizeHint().width() +
                                 pLayout->contentsMargins().left() + pLayout->contentsMargins().right());
    ShowDetailWidgets(false);
}

CNutrientDetailsDock::~CNutrientDetailsDock()
{
    // Unregisters, so the window does not notify a destroyed dock. The labels and the table are
    // child widgets and still exist here, so the refresh that Follow ends with can use them.
    Follow(nullptr);
}

QLabel* CNutrientDetailsDock::CreateLabel(const char* pszName)
{
    auto* pLabel = new QLabel(m_pContents);
    pLabel->setObjectName(pszName);
    // Food names are shown as typed; with automatic detection, text that looks like markup would
    // be rendered as rich text.
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setWordWrap(true);
    return pLabel;
}

void CNutrientDetailsDock::Follow(INutrientDayWindow* pWindow)
{
    // Following the same window again must not register the dock a second time.
    if (pWindow == m_pWindow)
        return;
    if (m_pWindow != nullptr)
        m_pWindow->RemoveWindowObserver(*this);
    m_pWindow = pWindow;
    if (m_pWindow != nullptr)
        m_pWindow->AddWindowObserver(*this);
    ShowWindowNutrients();
}

void CNutrientDetailsDock::OnDayChanged(const DayChange&)
{
    ShowWindowNutrients();
}

void CNutrientDetailsDock::OnWindowChanged()
{
    ShowWindowNutrients();
}

void CNutrientDetailsDock::OnWindowClosed()
{
    // The closing window is forgotten without a call back into it. This comes before the refresh,
    // which would otherwise still read from that window.
    m_pWindow = nullptr;
    ShowWindowNutrients();
}

void CNutrientDetailsDock::showEvent(QShowEvent* pEvent)
{
    QDockWidget::showEvent(pEvent);
    // By now Qt counts the widget as visible, so the refresh is no longer skipped.
    ShowWindowNutrients();
}

void CNutrientDetailsDock::ShowDetailWidgets(bool bShown)
{
    m_pNoWindowLabel->setVisible(!bShown);
    // The list's type is spelled out because labels and scroll area have different pointer types,
    // from which none could be deduced.
    for (QWidget* pWidget : std::initializer_list<QWidget*>{m_pFoodLabel, m_pMealLabel, m_pDayLabel,
                                                            m_pReferenceLabel, m_pScroller})
        pWidget->setVisible(bShown);
}

void CNutrientDetailsDock::ShowWindowNutrients()
{
    if (!isVisible())
        return;
    // Comes before the test for a window, so the note gets the screen colour as well.
    ApplyScreenColor();
    if (m_pWindow == nullptr)
    {
        ShowDetailWidgets(false);
        return;
    }
    const CTallyDoc& day = m_pWindow->GetDay();
    const int nMeal = m_pWindow->GetCurrentMeal();
    const std::optional<int> nEntry = m_pWindow->GetSelectedEntry();
    // The whole day is computed first; the meal and the entry are then picked out of that result.
    const NutrientDetails details =
        CollectNutrientDetails(ComputeDayNutrients(day, GetFoodNutrients()), nMeal, nEntry);
    // Read at each refresh, so changed personal settings take effect with the next one.
    const ReferenceIntakes reference = ReadStoredReferenceIntakes();
    // The entry is dereferenced only when the details hold a food, which relies on food being set
    // just for a selected entry. The pointer leads into the day's own data and is used only during
    // this call.
    ShowCaptions(details, details.food ? &day.GetMeal(nMeal).At(*nEntry) : nullptr, nMeal, reference);
    m_pTable->ShowDetails(details, reference);
    ShowDetailWidgets(true);
}

void CNutrientDetailsDock::ShowCaptions(const NutrientDetails& details, const CFood* pEntry, int nMeal,
                                        const ReferenceIntakes& reference)
{
    if (pEntry != nullptr)
    {
        const CFood& entry = *pEntry;
        m_pFoodLabel->setText(DescribeScope(IDS_DETAILS_FOOD_CAPTION,
                                            GetFoodName(entry.GetId()) + ", " +
                                                std::to_string(entry.GetAmount()) + " " +
                                                LoadString(IDS_GRAM),
                                            DescribeCoverage(details, SCOPE_FOOD)));
    }
    else
        m_pFoodLabel->setText(LoadQString(IDS_DETAILS_NO_FOOD));
    // The meal names' string ids must follow one another in the order of the meal index.
    m_pMealLabel->setText(DescribeScope(IDS_DETAILS_MEAL_CAPTION, LoadString(IDS_MEAL_NAME + nMeal),
                                        DescribeCoverage(details, SCOPE_MEAL)));
    m_pDayLabel->setText(LoadQString(IDS_DETAILS_DAY_CAPTION)
                             .arg(QString::fromStdString(DescribeCoverage(details, SCOPE_DAY))));
    m_pReferenceLabel->setText(LoadQString(IDS_DETAILS_REFERENCE_CAPTION)
                                   .arg(QString::fromStdString(DescribeLifeStage(reference.stage))));
}

// The texts on the screen colour of the day windows in a colour that reads there.
void CNutrientDetailsDock::ApplyScreenColor()
{
    const QColor background = ReadScreenColor();
    QPalette own = m_pContents->palette();
    own.setColor(QPalette::Window, background);
    own.setColor(QPalette::WindowText, ChooseTextColourOn(background, QApplication::palette(this)));
    // Setting a palette sends change events to the widget and its children, so an unchanged colour
    // is left alone.
    if (own != m_pContents->palette())
    {
        m_pContents->setPalette(own);
        // A plain child widget shows its parent's background unless it is told to fill its own.
        m_pContents->setAutoFillBackground(true);
    }
}
