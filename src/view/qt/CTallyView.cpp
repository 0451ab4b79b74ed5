#include "view/qt/CTallyView.h"

#include "calculators/IntakeState.h"
#include "calculators/qt/CalculatorCommands.h"
#include "document/CTallyDoc.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "view/ButtonImages.h"
#include "view/ViewState.h"
#include "view/qt/CFoodListBox.h"
#include "view/qt/CPictureButton.h"
#include "view/qt/ScreenColor.h"
#include "view/qt/ViewControls.h"
#include "view/qt/ViewFont.h"

#include <QAbstractEventDispatcher>
#include <QComboBox>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

CTallyView::CTallyView(CTallyDoc* pDay, QWidget* pParent)
    : QWidget(pParent), m_pDay(pDay), m_editor(*pDay), m_pane(*this, m_editor),
      m_mealPanel(*this, m_editor, m_history, m_pane), m_foodBrowser(*this), m_history(m_editor, m_mealPanel)
{
    setObjectName(OBJECT_NAME);
    // paintEvent covers every pixel in the screen colour: no background is filled first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFont(ChooseViewFont(font(), style()->pixelMetric(QStyle::PM_LargeIconSize)));
    const QFontMetrics metrics(font());
    m_metrics.nLineHeight = metrics.lineSpacing();
    m_metrics.nAverageCharWidth = metrics.averageCharWidth();
    m_metrics.nIconWidth = style()->pixelMetric(QStyle::PM_LargeIconSize);
    m_metrics.nIconHeight = m_metrics.nIconWidth;
    const PixelSize minimum = ComputeMinimumViewSize(m_metrics);
    setMinimumSize(minimum.nWidth, minimum.nHeight);
    LoadViewOptions();
}

// Whatever happens to the day while the window goes tells nobody outside it.
CTallyView::~CTallyView()
{
    for (INutrientDayWindowObserver* pObserver : std::exchange(m_windowObservers, {}))
        pObserver->OnWindowClosed();
}

void CTallyView::AddWindowObserver(INutrientDayWindowObserver& observer)
{
    m_windowObservers.push_back(&observer);
}

void CTallyView::RemoveWindowObserver(INutrientDayWindowObserver& observer)
{
    std::erase(m_windowObservers, &observer);
}

void CTallyView::OnDayChanged(const DayChange& change)
{
    for (INutrientDayWindowObserver* pObserver : m_windowObservers)
        pObserver->OnDayChanged(change);
}

void CTallyView::TellWindowChanged()
{
    for (INutrientDayWindowObserver* pObserver : m_windowObservers)
        pObserver->OnWindowChanged();
}

void CTallyView::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    OnInitialUpdate();
}

void CTallyView::resizeEvent(QResizeEvent* pEvent)
{
    QWidget::resizeEvent(pEvent);
    if (m_bInitialized)
        LayOutView();
}

void CTallyView::OnInitialUpdate()
{
    if (m_bInitialized)
        return;
    m_bInitialized = true;
    const int nScreenHeight = screen()->geometry().height();
    m_metrics.bSmallScreen = IsSmallScreen(nScreenHeight);

    m_mealPanel.CreateControls();
    m_foodBrowser.CreateControls(nScreenHeight);
    ArrangeControls();
    connect(&m_foodBrowser, &CFoodBrowser::FoodEaten, &m_mealPanel, &CMealPanel::EatFood);
    m_editor.AddObserver(m_mealPanel);
    m_editor.AddObserver(m_pane);
    m_editor.AddObserver(*this);
    connect(&m_mealPanel, &CMealPanel::SelectionChanged, this, &CTallyView::TellWindowChanged);
    m_nPersonalFoodGeneration = GetPersonalFoodDatabase().GetGeneration();
    m_editor.RecomputeTotals();
    m_editor.SetCurrentMeal(0);
    // The lists are filled in their places before the pane is drawn, so that its Meal column is
    // drawn once; the pane stands behind the dialogs that may ask for the person's intake, and its
    // RDA column follows the intake after.
    PlaceControls();
    m_foodBrowser.ShowGroupFoods();
    m_mealPanel.ShowMealEntries();
    LayOutPane();
    m_foodBrowser.GetControls().pEatButton->setFocus();

    // Each turn of the event loop, after the application has begun the turn's command and before
    // the user's input is handled, the totals follow an edit of the personal food file.
    connect(QCoreApplication::eventDispatcher(), &QAbstractEventDispatcher::awake, this,
            &CTallyView::FollowPersonalFoodChanges);
    LoadMouseOptions();

    LoadIntakePreference(this);
    g_recommendedIntake = GetRecommendedIntake(this);
    m_pane.DrawRdaColumn();
}

void CTallyView::ArrangeControls()
{
    // Qt lists a window's children in their stacking order, which raising a child ends with it:
    // raised in tab order, the controls of the two panels stand as if created in that order.
    for (QWidget* pControl : GetControlsInTabOrder())
    {
        pControl->raise();
        pControl->installEventFilter(this);
    }
    // The view handles the mnemonics itself, so that open days do not compete for them.
    const CMealPanel::Controls& meal = m_mealPanel.GetControls();
    QPushButton* pEatButton = m_foodBrowser.GetControls().pEatButton;
    for (QPushButton* pButton : {meal.pDeleteButton, pEatButton, meal.pOkButton})
    {
        pButton->setShortcut(QKeySequence());
        pButton->setAutoDefault(false);
    }
    setFocusProxy(pEatButton);
    UseDropDownStyle(this, {meal.pMealList, m_foodBrowser.GetControls().pGroupList});
}

std::vector<QWidget*> CTallyView::GetControlsInTabOrder() const
{
    const CMealPanel::Controls& meal = m_mealPanel.GetControls();
    const CFoodBrowser::Controls& foods = m_foodBrowser.GetControls();
    return {meal.pMealList,
            foods.pGroupList,
            meal.pMealEntryList,
            foods.pFoodList,
            meal.pDeleteButton,
            foods.pSearchField,
            foods.pEatButton,
            meal.pAmountField,
            meal.pOkButton,
            foods.pGlobalSearchButton,
            foods.pLocalSearchButton,
            foods.pNormalOrderButton,
            foods.pReverseOrderButton,
            foods.pSortAscendingButton,
            foods.pSortDescendingButton};
}

void CTallyView::LayOutView()
{
    PlaceControls();
    LayOutPane();
}

void CTallyView::PlaceControls()
{
    const ViewGeometry geometry = ComputeViewGeometry({width(), height()}, m_metrics);
    m_mealPanel.PlaceControls(geometry, m_metrics.nAverageCharWidth);
    m_foodBrowser.PlaceControls(geometry);
}

void CTallyView::LayOutPane()
{
    // The pane's backing image follows the pane and is redrawn from what it showed.
    m_pane.LayOut(width(), height(), m_metrics.nLineHeight);
    update();
}

void CTallyView::paintEvent(QPaintEvent* pEvent)
{
    QPainter painter(this);
    painter.fillRect(pEvent->rect(), ReadScreenColor());
    m_pane.Paint(painter);
}

bool CTallyView::event(QEvent* pEvent)
{
    if (pEvent->type() != QEvent::ToolTip)
        return QWidget::event(pEvent);
    if (!m_pane.ShowPyramidTip(*static_cast<QHelpEvent*>(pEvent)))
        pEvent->ignore();
    return true;
}

void CTallyView::mousePressEvent(QMouseEvent* pEvent)
{
    if (pEvent->button() == Qt::LeftButton || pEvent->button() == Qt::RightButton)
        m_mealPanel.ShowQuickAmountMenu(pEvent->button() == Qt::LeftButton ? CMealPanel::LEFT_BUTTON
                                                                           : CMealPanel::RIGHT_BUTTON,
                                        pEvent->position().toPoint());
    else
        QWidget::mousePressEvent(pEvent);
}

void CTallyView::FollowPersonalFoodChanges()
{
    const std::uint64_t nGeneration = GetPersonalFoodDatabase().GetGeneration();
    if (nGeneration == m_nPersonalFoodGeneration)
        return;
    m_nPersonalFoodGeneration = nGeneration;
    // The running totals hold the values the foods had when they were added; from now on entries
    // would be taken out with their new ones.
    m_editor.RecomputeTotals();
    m_mealPanel.FollowPersonalFoodChanges();
    m_pane.DrawWholePane();
    m_foodBrowser.FollowPersonalFoodChanges();
    TellWindowChanged();
}

void CTallyView::ChooseScreenColor()
{
    if (ChooseAndStoreScreenColor(this))
    {
        m_pane.PaintAnalysisPane();
        update();
    }
}

void CTallyView::ShowCalculatorDialog(const std::function<void(QWidget*)>& showDialog)
{
    showDialog(this);
    if (RdaRecomputePending)
        m_pane.DrawRdaColumn();
}

void CTallyView::SaveMealAsPersonalFood()
{
    m_foodBrowser.SaveMealAsPersonalFood(m_pDay->GetMeal(m_editor.GetCurrentMeal()),
                                         m_mealPanel.GetMealName());
}

void CTallyView::SelectMeal(int nMeal)
{
    m_mealPanel.SelectMeal(nMeal);
}

void CTallyView::ClearDay()
{
    m_mealPanel.ClearDay();
}

void CTallyView::AddFoodToMeal(FoodId id, std::uint16_t nGrams)
{
    m_mealPanel.AddFoodToMeal(id, nGrams);
}

std::int32_t CTallyView::GetDayEnergy() const
{
    return m_editor.GetDayNutrients()[NUTRIENT_ENERGY];
}

std::int32_t CTallyView::GetCurrentMealEnergy() const
{
    return m_editor.GetCurrentMealNutrients()[NUTRIENT_ENERGY];
}

std::int32_t CTallyView::GetDayTotalFat() const
{
    return m_editor.GetDayNutrients()[NUTRIENT_TOTAL_FAT];
}

PyramidServings CTallyView::GetDayPyramidServings() const
{
    return ComputeDayPyramidServings(*m_pDay);
}

std::optional<int> CTallyView::GetSelectedEntry() const
{
    // Before the window is first shown it has no lines to select.
    const CFoodListBox* pLines = m_mealPanel.GetControls().pMealEntryList;
    const int nEntry = pLines != nullptr ? pLines->GetSelectedIndex() : -1;
    return nEntry >= 0 ? std::optional(nEntry) : std::nullopt;
}
