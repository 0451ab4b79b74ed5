/*
 * Lets the user pick a food, a measure and a count, and turns them into a personal food. Typed
 * text goes through FilterFoods to the model, and the row that becomes current goes to ShowFood,
 * which refills what depends on the food and ends in ShowServing. A change of measure or count
 * calls ShowServing directly. CollectFood and CollectSource read the controls afresh, so both see
 * the amount the preview was computed from.
 */
#include "view/qt/CUsdaFoodDlg.h"

#include "gui/qt/AppText.h"
#include "gui/qt/PickList.h"
#include "nutrients/NutrientTable.h"
#include "nutrients/PersonalFoodRecording.h"
#include "strings/StringIds.h"
#include "strings/StringTable.h"
#include "view/qt/CServingPreview.h"
#include "view/qt/CUsdaFoodModel.h"
#include "view/qt/UsdaFoodAsset.h"

#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace
{
constexpr double LARGEST_COUNT = 1000;
constexpr int COUNT_DECIMALS = 2;
constexpr int VALUE_COLUMN_PADDING = 16;
// A sample and not a limit: its width is the least a value column gets before the padding.
constexpr char WIDEST_VALUE[] = "8888.8";
constexpr QSize INITIAL_SIZE(780, 600);

// Left, Right, Home and End are not among them, so they still move the cursor within the search
// text.
bool IsListKey(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}
} // namespace

// The model is built from m_table, so the class must go on declaring m_table before m_pModel.
CUsdaFoodDlg::CUsdaFoodDlg(QWidget* pParent)
    : CPersonalFoodDlg(pParent, LoadQString(IDS_USDA_FOOD_TITLE)), m_table(GetUsdaFoodTable()),
      m_pModel(new CUsdaFoodModel(m_table, this)), m_pSearchField(new QLineEdit(this)),
      m_pFoodTable(new QTableView(this)), m_pMeasureList(new QComboBox(this)),
      m_pCountBox(new QDoubleSpinBox(this)), m_pPreview(new CServingPreview(this)),
      m_pUnknownNote(new QLabel(this)), m_pNameField(CreateNameField())
{
    m_pSearchField->setObjectName("usdaSearch");
    m_pSearchField->setPlaceholderText(LoadQString(IDS_SEARCH_HINT));
    m_pSearchField->setClearButtonEnabled(true);
    m_pSearchField->installEventFilter(this);
    SetUpFoodTable();
    m_pMeasureList->setObjectName("usdaMeasure");
    m_pCountBox->setObjectName("usdaCount");
    m_pCountBox->setDecimals(COUNT_DECIMALS);
    // The spin box rounds its range to the decimals it has, so the decimals are set first. The
    // least count is one unit of the scaled number GetAmount makes.
    m_pCountBox->setRange(1.0 / USDA_COUNT_SCALE, LARGEST_COUNT);
    m_pCountBox->setValue(1);
    m_pUnknownNote->setObjectName("usdaUnknown");
    m_pUnknownNote->setWordWrap(true);
    LayOutControls();

    // Connected after the controls have their starting values, so that setting those runs no
    // update.
    connect(m_pSearchField, &QLineEdit::textChanged, this, &CUsdaFoodDlg::FilterFoods);
    // setModel gives the view a new selection model, so SetUpFoodTable must have run before this
    // connection.
    connect(m_pFoodTable->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { ShowFood(current.row()); });
    connect(m_pFoodTable, &QTableView::doubleClicked, this, &CUsdaFoodDlg::accept);
    connect(m_pMeasureList, &QComboBox::currentIndexChanged, this, &CUsdaFoodDlg::ShowServing);
    connect(m_pCountBox, &QDoubleSpinBox::valueChanged, this, &CUsdaFoodDlg::ShowServing);
    // Makes the first food current, which fills the measures, the preview and the name through the
    // connections above.
    FilterFoods({});
    m_pSearchField->setFocus();
}

void CUsdaFoodDlg::SetUpFoodTable()
{
    m_pFoodTable->setObjectName("usdaTable");
    m_pFoodTable->setAccessibleName(LoadQString(IDS_USDA_FOODS_NAME));
    m_pFoodTable->setModel(m_pModel);
    SetUpPickList(*m_pFoodTable);
    // Fixed column widths too, so that no row is measured when the list changes.
    QHeaderView* pHeader = m_pFoodTable->horizontalHeader();
    // The mode for all columns comes first, since set later it would undo the stretch of the food
    // column.
    pHeader->setSectionResizeMode(QHeaderView::Fixed);
    pHeader->setSectionResizeMode(CUsdaFoodModel::COLUMN_FOOD, QHeaderView::Stretch);
    const int valueWidth = fontMetrics().horizontalAdvance(WIDEST_VALUE);
    for (int column = CUsdaFoodModel::COLUMN_ENERGY; column < CUsdaFoodModel::COLUMN_COUNT; ++column)
    {
        const QString header = m_pModel->headerData(column, Qt::Horizontal).toString();
        // The wider of sample and header counts: a sample of 40 pixels and a header of 52 give a
        // column of 52 + 16 = 68.
        pHeader->resizeSection(column, std::max(valueWidth, fontMetrics().horizontalAdvance(header)) +
                                           VALUE_COLUMN_PADDING);
    }
}

void CUsdaFoodDlg::LayOutControls()
{
    auto* pAmount = new QHBoxLayout;
    pAmount->addWidget(m_pCountBox);
    pAmount->addWidget(new QLabel(LoadQString(IDS_TIMES), this));
    pAmount->addWidget(m_pMeasureList, 1);
    auto* pForm = new QFormLayout;
    pForm->addRow(LoadQString(IDS_SEARCH_LABEL), m_pSearchField);
    GetLayout()->addLayout(pForm);
    GetLayout()->addWidget(m_pFoodTable, 1);
    auto* pDetails = new QFormLayout;
    // This row's field is a layout, for which addRow sets no buddy, so the label is made here and
    // tied to the count box.
    auto* pAmountLabel = new QLabel(LoadQString(IDS_AMOUNT_LABEL), this);
    pAmountLabel->setBuddy(m_pCountBox);
    pDetails->addRow(pAmountLabel, pAmount);
    pDetails->addRow(LoadQString(IDS_ONE_SERVING_LABEL), m_pPreview);
    pDetails->addRow(m_pUnknownNote);
    pDetails->addRow(LoadQString(IDS_NAME_LABEL), m_pNameField);
    pDetails->addRow(LoadQString(IDS_PYRAMID_GROUP_LABEL), CreatePyramidGroupList());
    GetLayout()->addLayout(pDetails);
    AddButtons();
    resize(INITIAL_SIZE);
    setTabOrder(m_pSearchField, m_pFoodTable);
    setTabOrder(m_pFoodTable, m_pCountBox);
    setTabOrder(m_pCountBox, m_pMeasureList);
    setTabOrder(m_pMeasureList, m_pNameField);
}

// The model reset in SetQuery clears the current index without a currentRowChanged signal.
// Choosing the first row therefore counts as a change even when the same food leads again, and an
// empty list has to call ShowFood itself.
void CUsdaFoodDlg::FilterFoods(const QString& query)
{
    m_pModel->SetQuery(query);
    if (m_pModel->rowCount() > 0)
        m_pFoodTable->setCurrentIndex(m_pModel->index(0, CUsdaFoodModel::COLUMN_FOOD));
    else
        ShowFood(-1);
}

void CUsdaFoodDlg::SelectFood(int nNdb)
{
    // Clearing runs FilterFoods through textChanged, so the rows below cover the whole table. If
    // the field was empty already there is no signal, and none is needed. When no row has the
    // number, the current food stays.
    m_pSearchField->clear();
    for (int row = 0; row < m_pModel->rowCount(); ++row)
        if (ParseNdb(m_table.At(m_pModel->GetFoodIndex(row)).ndb) == nNdb)
        {
            const QModelIndex food = m_pModel->index(row, CUsdaFoodModel::COLUMN_FOOD);
            m_pFoodTable->setCurrentIndex(food);
            m_pFoodTable->scrollTo(food, QAbstractItemView::PositionAtCenter);
            return;
        }
}

// The pointer leads into m_table, not into the model, and is null when no row is current.
const UsdaFood* CUsdaFoodDlg::GetCurrentFood() const
{
    const QModelIndex current = m_pFoodTable->currentIndex();
    return current.isValid() ? &m_table.At(m_pModel->GetFoodIndex(current.row())) : nullptr;
}

UsdaAmount CUsdaFoodDlg::GetAmount() const
{
    // The measure comes from the item's data, which reads 0 when the list is empty, so the amount
    // has a meaning only together with a food. The count is rounded and not cut, because a decimal
    // count times the scale can fall just below a whole number.
    return {m_pMeasureList->currentData().toInt(),
            static_cast<int>(std::lround(m_pCountBox->value() * USDA_COUNT_SCALE))};
}

void CUsdaFoodDlg::ShowFood(int nRow)
{
    const UsdaFood* pFood = nRow >= 0 ? &m_table.At(m_pModel->GetFoodIndex(nRow)) : nullptr;
    {
        // Clearing and filling change the current index, and each change would run ShowServing on
        // a half-filled list; it runs once at the end instead.
        const QSignalBlocker blocker(m_pMeasureList);
        m_pMeasureList->clear();
        if (pFood)
        {
            for (int m = 0; m < static_cast<int>(pFood->measures.size()); ++m)
                m_pMeasureList->addItem(QString::fromStdString(FormatUsdaMeasure(*pFood, m)), m);
            // A food with three measures gets items with the data 0, 1 and 2 and then this one,
            // which has a code of its own. A food without measures still has this choice.
            m_pMeasureList->addItem(QString::fromStdString(FormatUsdaMeasure(*pFood, USDA_HUNDRED_GRAMS)),
                                    USDA_HUNDRED_GRAMS);
            m_pMeasureList->setCurrentIndex(0);
        }
    }
    SelectPyramidGroup(pFood ? SuggestPyramidGroup(*pFood) : NO_PYRAMID_GROUP);
    const std::string note = pFood ? DescribeUnknownNutrients(*pFood) : std::string();
    m_pUnknownNote->setText(QString::fromStdString(note));
    m_pUnknownNote->setVisible(!note.empty());
    // A new food gets its own name, whatever was written for the one before.
    m_proposedName = m_pNameField->text();
    // The proposal now equals the field's text, so this call replaces the name along with the
    // preview.
    ShowServing();
}

void CUsdaFoodDlg::ShowServing()
{
    const UsdaFood* pFood = GetCurrentFood();
    const UsdaAmount amount = GetAmount();
    m_pPreview->ShowServing(pFood ? ComputeUsdaServing(*pFood, amount) : std::nullopt);
    // Equal texts mean the user has not changed the proposal. An edited name differs from it and
    // stays when the measure or count changes.
    if (m_pNameField->text() == m_proposedName)
    {
        m_proposedName = pFood ? QString::fromStdString(MakeUsdaFoodName(*pFood, amount)) : QString();
        m_pNameField->setText(m_proposedName);
        // setText leaves the cursor at the end, which would scroll the start of a long name out of
        // sight.
        m_pNameField->setCursorPosition(0);
    }
}

std::optional<PersonalFoodSource> CUsdaFoodDlg::CollectSource() const
{
    const UsdaFood* pFood = GetCurrentFood();
    return pFood ? std::optional(MakeUsdaFoodSource(*pFood, GetAmount())) : std::nullopt;
}

// Checks the food, its energy, the size of the serving and then the name, and stops at the first
// refusal, so the user sees one complaint at a time.
std::optional<PersonalFood> CUsdaFoodDlg::CollectFood()
{
    const UsdaFood* pFood = GetCurrentFood();
    if (!pFood)
    {
        RefuseField(m_pSearchField, LoadQString(IDS_CHOOSE_FOOD));
        return std::nullopt;
    }
    if (!IsUsdaEnergyKnown(*pFood))
    {
        RefuseField(m_pSearchField, QString::fromStdString(DescribeUnknownNutrients(*pFood)));
        return std::nullopt;
    }
    const std::optional<NutrientVector> serving = ComputeUsdaServing(*pFood, GetAmount());
    // Either computation may yield nothing, and both cases end in the same refusal at the count,
    // which the user can lower.
    const std::optional<PersonalFoodRecord> record =
        serving ? MakePersonalFoodRecord(*serving, GetPyramidGroup()) : std::nullopt;
    if (!record)
    {
        RefuseField(m_pCountBox, QString::fromStdString(DescribeServingTooLarge()));
        return std::nullopt;
    }
    PersonalFood food{m_pNameField->text().trimmed().toStdString(), *record};
    if (!CheckFood(food, m_pNameField))
        return std::nullopt;
    return food;
}

bool CUsdaFoodDlg::eventFilter(QObject* pWatched, QEvent* pEvent)
{
    // The arrow and page keys move through the foods while the focus stays in the search field.
    if (pWatched == m_pSearchField && pEvent->type() == QEvent::KeyPress &&
        IsListKey(static_cast<QKeyEvent*>(pEvent)->key()))
    {
        QApplication::sendEvent(m_pFoodTable, pEvent);
        // True ends the event here, so the search field does not act on the key as well.
        return true;
    }
    return CPersonalFoodDlg::eventFilter(pWatched, pEvent);
}
