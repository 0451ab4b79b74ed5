#include "view/qt/CTallyView.h"

#include "analysis/qt/PaneDrawing.h"
#include "calculators/IntakeState.h"
#include "calculators/qt/CalculatorCommands.h"
#include "document/CTallyDoc.h"
#include "fooddb/PersonalFoodDatabase.h"
#include "gui/qt/AppText.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"
#include "view/ButtonImages.h"
#include "view/QuickAmounts.h"
#include "view/ViewState.h"
#include "view/qt/CFoodListBox.h"
#include "view/qt/CPictureButton.h"
#include "view/qt/ScreenColor.h"

#include <QAbstractEventDispatcher>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPainter>
#include <QProxyStyle>
#include <QPushButton>
#include <QScreen>
#include <QStyle>

#include <algorithm>
#include <iterator>

namespace
{
void PlaceWidget(QWidget* pWidget, const PixelRect& rect)
{
    pWidget->setGeometry(ToQRect(rect));
}

// The application's style, except that drop-down lists open below their box and show no more
// lines than they are told to.
class CDropDownStyle : public QProxyStyle
{
public:
    int styleHint(StyleHint hint, const QStyleOption* pOption, const QWidget* pWidget,
                  QStyleHintReturn* pReturnData) const override
    {
        return hint == SH_ComboBox_Popup ? 0 : QProxyStyle::styleHint(hint, pOption, pWidget, pReturnData);
    }
};

// Drop-down lists open below their box, and only as far down as they are placed to reach. The
// lists share one style, since each proxy style builds an application style of its own. Their
// width is the view's to give (PlaceDropDown), so their minimum size hint need not measure items.
void UseDropDownStyle(QWidget* pView, std::initializer_list<QComboBox*> lists)
{
    auto* pStyle = new CDropDownStyle;
    pStyle->setParent(pView);
    for (QComboBox* pList : lists)
    {
        pList->setStyle(pStyle);
        pList->setMinimumContentsLength(1);
    }
}

// A drop-down list whose open list ends where its rectangle does, with as many lines as fit there.
// It must hold its items already.
void PlaceDropDown(QComboBox* pList, const PixelRect& rect)
{
    // Its closed height, which the minimum size hint gives without measuring every item's text.
    const int closedHeight = pList->minimumSizeHint().height();
    pList->setGeometry(rect.left, rect.top, rect.Width(), closedHeight);
    const auto* pContainer = qobject_cast<const QFrame*>(pList->view()->parentWidget());
    const int frames = pList->view()->frameWidth() + (pContainer ? pContainer->frameWidth() : 0);
    const int room = rect.Height() - closedHeight - 2 * frames;
    pList->setMaxVisibleItems(std::max(1, room / std::max(1, pList->view()->sizeHintForRow(0))));
}

void PlacePicture(CPictureButton* pButton, const PixelPoint& point)
{
    pButton->move(point.x, point.y);
}

// The application's font, enlarged until the room between "I Eat" and the bottom of the lists
// (half a line plus one and a half lines) holds the sort buttons, which sit an icon high above it.
QFont ChooseViewFont(QFont font, int nIconHeight)
{
    const auto clearance = [](int L) { return L / 2 + 3 * L / 2; };
    while (clearance(QFontMetrics(font).lineSpacing()) < nIconHeight)
        font.setPixelSize(QFontInfo(font).pixelSize() + 1);
    return font;
}

// The key with no modifier but the keypad's.
bool IsPlainKey(const QKeyEvent& event, Qt::Key key)
{
    return event.key() == key && (event.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

// Return or Enter with no other modifier.
bool IsEnterKey(const QKeyEvent& event)
{
    return IsPlainKey(event, Qt::Key_Return) || IsPlainKey(event, Qt::Key_Enter);
}

// The mnemonic letter of a control text, 0 when it has none.
QChar GetMnemonic(const QString& text)
{
    const qsizetype at = text.indexOf('&');
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toUpper() : QChar();
}
} // namespace

CTallyView::CTallyView(CTallyDoc* pDay, QWidget* pParent)
    : QWidget(pParent), m_pDay(pDay), m_editor(*pDay), m_history(m_editor, *this)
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
    m_nScreenHeight = screen()->geometry().height();
    m_metrics.bSmallScreen = IsSmallScreen(m_nScreenHeight);

    CreateControls();
    FillMealList();
    FillGroupList();
    ConnectControls();
    LayOutView();
    ShowGroupFoods();
    ShowMealEntries();
    m_pEatButton->setFocus();

    m_nPersonalFoodGeneration = GetPersonalFoodDatabase().GetGeneration();
    m_editor.RecomputeTotals();
    // Each turn of the event loop, after the application has begun the turn's command and before
    // the user's input is handled, the totals follow an edit of the personal food file.
    connect(QCoreApplication::eventDispatcher(), &QAbstractEventDispatcher::awake, this,
            &CTallyView::FollowPersonalFoodChanges);
    LoadMouseOptions();
    m_editor.SetCurrentMeal(0);
    DrawAnalysisColumn(VALUE_MEAL, m_editor.GetMealNutrients(0));
    DrawAnalysisColumn(VALUE_DAY, m_editor.GetDayNutrients());

    LoadIntakePreference(this);
    g_recommendedIntake = GetRecommendedIntake(this);
    DrawRdaColumn();
}

void CTallyView::LayOutView()
{
    m_geometry = ComputeViewGeometry({width(), height()}, m_metrics);
    m_layout = ComputeAnalysisLayout({0, 0, width(), height()}, m_metrics.nLineHeight);
    PlaceControls();
    // The pane's backing image follows the pane and is redrawn from what it showed.
    m_paneImage = QImage(m_layout.paneFrame.Width(), m_layout.paneFrame.Height(), QImage::Format_RGB32);
    DrawWholePane();
    if (m_shownPyramid)
        DrawFoodPyramid();
    update();
}

void CTallyView::CreateControls()
{
    // Created in tab order.
    m_pMealList = new QComboBox(this);
    m_pGroupList = new QComboBox(this);
    m_pMealEntryList = new CFoodListBox(this);
    m_pFoodList = new CFoodListBox(this);
    m_pDeleteButton = new QPushButton(LoadQString(IDS_DELETE), this);
    m_pSearchField = new QLineEdit(this);
    m_pEatButton = new QPushButton(LoadQString(IDS_EAT), this);
    m_pAmountField = new QLineEdit(this);
    m_pOkButton = new QPushButton(LoadQString(IDS_AMOUNT_OK), this);
    m_pGlobalSearchButton = new CPictureButton("&Global", this);
    m_pLocalSearchButton = new CPictureButton("&Local", this);
    m_pNormalOrderButton = new CPictureButton("&Normal", this);
    m_pReverseOrderButton = new CPictureButton("&Reverse", this);
    m_pSortAscendingButton = new CPictureButton(QString(), this);
    m_pSortDescendingButton = new CPictureButton(QString(), this);
    UseDropDownStyle(this, {m_pMealList, m_pGroupList});

    // Browse mode: the search field and its buttons start hidden.
    const struct
    {
        QWidget* pWidget;
        const char* pszName;
        bool bVisible;
    } controls[] = {
        {m_pMealList, "mealList", true},
        {m_pGroupList, "groupList", true},
        {m_pMealEntryList, "mealEntryList", true},
        {m_pFoodList, "foodList", true},
        {m_pDeleteButton, "deleteButton", true},
        {m_pSearchField, "searchField", false},
        {m_pEatButton, "eatButton", true},
        {m_pAmountField, "amountField", true},
        {m_pOkButton, "okButton", true},
        {m_pGlobalSearchButton, "globalSearchButton", false},
        {m_pLocalSearchButton, "localSearchButton", false},
        {m_pNormalOrderButton, "normalOrderButton", true},
        {m_pReverseOrderButton, "reverseOrderButton", true},
        {m_pSortAscendingButton, "sortAscendingButton", true},
        {m_pSortDescendingButton, "sortDescendingButton", true},
    };
    for (const auto& control : controls)
    {
        control.pWidget->setObjectName(control.pszName);
        control.pWidget->installEventFilter(this);
        control.pWidget->setVisible(control.bVisible);
    }
    // The view handles the mnemonics itself, so that open days do not compete for them.
    for (QPushButton* pButton : {m_pDeleteButton, m_pEatButton, m_pOkButton})
    {
        pButton->setShortcut(QKeySequence());
        pButton->setAutoDefault(false);
    }
    setFocusProxy(m_pEatButton);

    SetPictureTips();
    m_pSearchField->setToolTip(LoadQString(IDS_SEARCH_FIELD_TIP));
    m_pAmountField->setToolTip(LoadQString(IDS_AMOUNT_FIELD_TIP));
    CreateQuickAmountControls();
    m_pSortAscendingButton->SetImage(GetSortAscendingImage(false, m_nScreenHeight));
    m_pSortDescendingButton->SetImage(GetSortDescendingImage(false, m_nScreenHeight));
    m_pGlobalSearchButton->SetImage(IMAGE_GLOBAL_SEARCH);
    m_pLocalSearchButton->SetImage(IMAGE_LOCAL_SEARCH);
    ShowOrderImages();
}

void CTallyView::SetPictureTips()
{
    // The pictures carry no words: their tips name what they do, and the key of their mnemonic.
    const std::pair<CPictureButton*, int> tips[] = {
        {m_pSortAscendingButton, IDS_SORT_ASCENDING_TIP}, {m_pSortDescendingButton, IDS_SORT_DESCENDING_TIP},
        {m_pNormalOrderButton, IDS_NORMAL_ORDER_TIP},     {m_pReverseOrderButton, IDS_REVERSE_ORDER_TIP},
        {m_pGlobalSearchButton, IDS_GLOBAL_SEARCH_TIP},   {m_pLocalSearchButton, IDS_LOCAL_SEARCH_TIP},
    };
    for (const auto& [pButton, nTip] : tips)
    {
        const QChar mnemonic = GetMnemonic(pButton->text());
        pButton->setToolTip(mnemonic.isNull() ? LoadQString(nTip)
                                              : QString("%1 (Alt+%2)").arg(LoadQString(nTip)).arg(mnemonic));
    }
}

void CTallyView::PlaceControls()
{
    const ViewGeometry& g = m_geometry;
    PlaceDropDown(m_pMealList, g.mealList);
    PlaceDropDown(m_pGroupList, g.groupList);
    PlaceWidget(m_pSearchField, g.searchField);
    PlaceWidget(m_pMealEntryList, g.mealEntryList);
    PlaceWidget(m_pFoodList, g.foodList);
    PlaceWidget(m_pDeleteButton, g.deleteButton);
    PlaceWidget(m_pOkButton, g.okButton);
    PlaceWidget(m_pAmountField, g.amountField);
    PlaceQuickAmountButton();
    PlaceWidget(m_pEatButton, g.eatButton);
    PlacePicture(m_pNormalOrderButton, g.normalOrderButton);
    PlacePicture(m_pGlobalSearchButton, g.normalOrderButton);
    PlacePicture(m_pReverseOrderButton, g.reverseOrderButton);
    PlacePicture(m_pLocalSearchButton, g.reverseOrderButton);
    PlacePicture(m_pSortAscendingButton, g.sortAscendingButton);
    PlacePicture(m_pSortDescendingButton, g.sortDescendingButton);
}

void CTallyView::ConnectControls()
{
    connect(m_pMealList, &QComboBox::currentIndexChanged, this, &CTallyView::ShowMealEntries);
    connect(m_pGroupList, &QComboBox::currentIndexChanged, this, &CTallyView::ShowGroupFoods);
    connect(m_pMealEntryList, &CFoodListBox::SelectionChanged, this, &CTallyView::SelectMealEntry);
    connect(m_pFoodList, &CFoodListBox::doubleClicked, this, &CTallyView::AddSelectedFoodToMeal);
    connect(m_pEatButton, &QPushButton::clicked, this, &CTallyView::AddSelectedFoodToMeal);
    connect(m_pDeleteButton, &QPushButton::clicked, this, &CTallyView::DeleteMealEntry);
    connect(m_pOkButton, &QPushButton::clicked, this, &CTallyView::ApplyAmount);
    connect(m_pNormalOrderButton, &CPictureButton::clicked, this, [this] { SetNormalGroupOrder(true); });
    connect(m_pReverseOrderButton, &CPictureButton::clicked, this, [this] { SetNormalGroupOrder(false); });
    connect(m_pGlobalSearchButton, &CPictureButton::clicked, this, &CTallyView::SearchFoods);
    connect(m_pLocalSearchButton, &CPictureButton::clicked, this, &CTallyView::FilterFoodList);
    connect(m_pSortAscendingButton, &CPictureButton::clicked, this, [this] { ShowSortMenu(true); });
    connect(m_pSortDescendingButton, &CPictureButton::clicked, this, [this] { ShowSortMenu(false); });
    connect(m_pFoodList, &CFoodListBox::SelectionChanged, this, &CTallyView::ShowSortedValue);
}

void CTallyView::paintEvent(QPaintEvent* pEvent)
{
    QPainter painter(this);
    painter.fillRect(pEvent->rect(), ReadScreenColor());
    if (!m_paneImage.isNull())
        painter.drawImage(m_layout.paneFrame.left, m_layout.paneFrame.top, m_paneImage);
}

void CTallyView::ChooseScreenColor()
{
    if (ChooseAndStoreScreenColor(this))
    {
        PaintAnalysisPane();
        update();
    }
}

bool CTallyView::HandlePopupCommand(int nCommand)
{
    if (IsQuickAmountCommand(nCommand))
        ApplyQuickAmount(nCommand);
    else if (const std::optional<int> nSortNutrient = GetSortNutrient(nCommand))
        SortFoodList(*nSortNutrient);
    else if (const std::optional<int> nFindNutrient = GetFindNutrient(nCommand))
        FindExtremeFood(*nFindNutrient);
    else
        return false;
    return true;
}

void CTallyView::ShowCalculatorDialog(const std::function<void(QWidget*)>& showDialog)
{
    showDialog(this);
    if (RdaRecomputePending)
        DrawRdaColumn();
}

std::vector<QWidget*> CTallyView::GetTabStops() const
{
    std::vector<QWidget*> stops;
    for (QWidget* pWidget : std::initializer_list<QWidget*>{m_pMealList, m_pGroupList, m_pMealEntryList,
                                                            m_pFoodList, m_pDeleteButton, m_pSearchField,
                                                            m_pEatButton, m_pAmountField, m_pOkButton})
        if (pWidget && pWidget->isVisibleTo(this) && pWidget->isEnabled())
            stops.push_back(pWidget);
    return stops;
}

bool CTallyView::focusNextPrevChild(bool bNext)
{
    // Tab and Shift+Tab, and the arrow keys on a button, cycle through the view's tab stops as in a
    // dialog; the picture buttons are no tab stops.
    const std::vector<QWidget*> stops = GetTabStops();
    if (stops.empty())
        return false;
    const auto count = static_cast<int>(stops.size());
    const auto found = std::find(stops.begin(), stops.end(), focusWidget());
    const int current = found == stops.end() ? (bNext ? -1 : 0) : static_cast<int>(found - stops.begin());
    const int next = (current + (bNext ? 1 : count - 1)) % count;
    stops[static_cast<std::size_t>(next)]->setFocus(bNext ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

void CTallyView::FocusNextArea(bool bNext)
{
    // F6 and Shift+F6 move between the view's areas in the order of an edit, wrapping round: the
    // food group (or search) selector, the foods, the amount, the meal selector, the meal's entries.
    // The focus goes to the first visible control of an area; the others around it count as in it.
    const std::initializer_list<QWidget*> areas[] = {
        {m_pGroupList, m_pSearchField, m_pNormalOrderButton, m_pReverseOrderButton, m_pGlobalSearchButton,
         m_pLocalSearchButton},
        {m_pFoodList, m_pEatButton, m_pSortAscendingButton, m_pSortDescendingButton},
        {m_pAmountField, m_pDeleteButton, m_pOkButton},
        {m_pMealList},
        {m_pMealEntryList},
    };
    const int nCount = static_cast<int>(std::size(areas));
    const auto holdsFocus = [this](std::initializer_list<QWidget*> area)
    { return std::ranges::find(area, focusWidget()) != area.end(); };
    const auto found = std::ranges::find_if(areas, holdsFocus);
    // From outside every area, forwards starts at the first one and backwards at the last.
    const int nCurrent =
        found == std::end(areas) ? (bNext ? -1 : 0) : static_cast<int>(found - std::begin(areas));
    const std::initializer_list<QWidget*>& next = areas[(nCurrent + (bNext ? 1 : nCount - 1)) % nCount];
    const auto target =
        std::ranges::find_if(next, [this](QWidget* pWidget) { return pWidget->isVisibleTo(this); });
    if (target != next.end())
        (*target)->setFocus(bNext ? Qt::TabFocusReason : Qt::BacktabFocusReason);
}

QAbstractButton* CTallyView::FindMnemonicButton(const QKeyEvent& event) const
{
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    if (modifiers != Qt::AltModifier || event.key() < Qt::Key_A || event.key() > Qt::Key_Z)
        return nullptr;
    const QChar letter(event.key());
    for (QAbstractButton* pButton : std::initializer_list<QAbstractButton*>{
             m_pDeleteButton, m_pEatButton, m_pOkButton, m_pGlobalSearchButton, m_pLocalSearchButton,
             m_pNormalOrderButton, m_pReverseOrderButton})
        if (pButton->isVisibleTo(this) && pButton->isEnabled() && GetMnemonic(pButton->text()) == letter)
            return pButton;
    return nullptr;
}

std::function<void()> CTallyView::FindKeyAction(QObject* pWatched, const QKeyEvent& key)
{
    // Alt+mnemonic presses the view's control before any menu of the frame sees the key; Enter
    // presses the button that has the focus, as in a dialog.
    if (QAbstractButton* pButton = FindMnemonicButton(key))
        return [pButton] { pButton->click(); };
    if (IsEnterKey(key))
    {
        if (auto* pButton = qobject_cast<QAbstractButton*>(pWatched))
            return [pButton] { pButton->click(); };
        // Enter applies a typed amount and eats the food picked in the list.
        if (pWatched == m_pAmountField)
            return [this] { m_pOkButton->click(); };
        if (pWatched == m_pFoodList)
            return [this] { m_pEatButton->click(); };
        // Enter searches all foods for the text typed.
        if (pWatched == m_pSearchField)
            return [this] { m_pGlobalSearchButton->click(); };
    }
    if (IsPlainKey(key, Qt::Key_Delete) && pWatched == m_pMealEntryList)
        return [this]
        {
            m_pDeleteButton->click();
            m_pMealEntryList->setFocus();
        };
    if (IsPlainKey(key, Qt::Key_Escape) && pWatched == m_pAmountField)
        return [this] { RestoreEntryAmount(); };
    // Alt+Down opens the field's quick amounts, as it opens a drop-down list.
    if (key.key() == Qt::Key_Down && (key.modifiers() & ~Qt::KeypadModifier) == Qt::AltModifier &&
        pWatched == m_pAmountField)
        return [this] { ShowFieldQuickAmounts(); };
    if (IsPlainKey(key, Qt::Key_Escape) && pWatched == m_pSearchField)
        return [this]
        {
            ShowFoodGroups();
            m_pGroupList->setFocus();
        };
    return {};
}

bool CTallyView::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    if (pEvent->type() != QEvent::ShortcutOverride && pEvent->type() != QEvent::KeyPress)
        return QWidget::eventFilter(pWatched, pEvent);
    const std::function<void()> action = FindKeyAction(pWatched, *static_cast<QKeyEvent*>(pEvent));
    if (!action)
        return QWidget::eventFilter(pWatched, pEvent);
    pEvent->accept();
    if (pEvent->type() == QEvent::KeyPress)
        action();
    return true;
}
