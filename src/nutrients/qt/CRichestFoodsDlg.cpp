/*
 * Fills two lists with the nutrients and the bases, and ranks the foods anew when the choice in
 * either changes. Rank is the one path to the table: it reads both lists, hands the ranking and
 * its heading to the model and makes the first row current. Choices made in code go through the
 * lists too, so they take the same path as those made by hand. TakeFood asks for the active day at
 * each call, so that day may change while the dialog is open.
 */
#include "nutrients/qt/CRichestFoodsDlg.h"

#include "fooddb/PersonalFoodDatabase.h"
#include "gui/qt/AppText.h"
#include "gui/qt/CWaitCursor.h"
#include "gui/qt/PickList.h"
#include "nutrients/qt/CRichestFoodsModel.h"
#include "nutrients/qt/NutrientAsset.h"
#include "strings/StringIds.h"
#include "view/qt/UsdaFoodAsset.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QVBoxLayout>

namespace
{
constexpr QSize INITIAL_SIZE(640, 560);

// Serves both the basis list and the amount column's heading, which keeps their wording the same.
QString GetBasisText(RankingBasis basis)
{
    return LoadQString(basis == RankingBasis::Per100Grams ? IDS_PER_100_GRAMS : IDS_PER_100_KILOCALORIES);
}
} // namespace

CRichestFoodsDlg::CRichestFoodsDlg(ActiveDayWindow activeDay, QWidget* pParent)
    : QDialog(pParent), m_activeDay(std::move(activeDay)),
      m_pModel(new CRichestFoodsModel(GetNutrientTable(), GetUsdaFoodTable(), this)),
      m_pNutrientList(new QComboBox(this)), m_pBasisList(new QComboBox(this)),
      m_pFoodTable(new QTableView(this))
{
    setObjectName("richestFoodsDialog");
    m_pNutrientList->setObjectName("richestNutrient");
    // Each entry carries its enum value as data; the getters and the Select methods go by that,
    // not by position or text.
    for (const TrackedNutrientInfo& info : GetTrackedNutrients())
        m_pNutrientList->addItem(QString::fromStdString(GetTrackedNutrientName(info.nutrient)),
                                 static_cast<int>(info.nutrient));
    m_pBasisList->setObjectName("richestBasis");
    m_pFoodTable->setAccessibleName(LoadQString(IDS_RICHEST_FOODS_NAME));
    for (const RankingBasis basis : {RankingBasis::Per100Grams, RankingBasis::Per100Kilocalories})
        m_pBasisList->addItem(GetBasisText(basis), static_cast<int>(basis));
    SetUpFoodTable();
    LayOutControls();
    // Connected only once the lists are filled: the first item added moves the current index from
    // -1 to 0 and would start a ranking too early. Hence the explicit Rank after the connections.
    connect(m_pNutrientList, &QComboBox::currentIndexChanged, this, &CRichestFoodsDlg::Rank);
    connect(m_pBasisList, &QComboBox::currentIndexChanged, this, &CRichestFoodsDlg::Rank);
    Rank();
}

void CRichestFoodsDlg::SetUpFoodTable()
{
    m_pFoodTable->setObjectName("richestFoods");
    m_pFoodTable->setModel(m_pModel);
    SetUpPickList(*m_pFoodTable);
    QHeaderView* pHeader = m_pFoodTable->horizontalHeader();
    // The header has these sections only once the model is set, so setModel must come first.
    pHeader->setSectionResizeMode(CRichestFoodsModel::COLUMN_FOOD, QHeaderView::Stretch);
    pHeader->setSectionResizeMode(CRichestFoodsModel::COLUMN_ORIGIN, QHeaderView::ResizeToContents);
    pHeader->setSectionResizeMode(CRichestFoodsModel::COLUMN_AMOUNT, QHeaderView::ResizeToContents);
    connect(m_pFoodTable, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { TakeFood(index.row()); });
    // Enter takes the current food rather than closing the window.
    auto* pTake = new QAction(m_pFoodTable);
    pTake->setShortcuts({Qt::Key_Return, Qt::Key_Enter});
    // Holds only while the table itself has the focus, so Enter in the two lists takes no food.
    pTake->setShortcutContext(Qt::WidgetShortcut);
    m_pFoodTable->addAction(pTake);
    connect(pTake, &QAction::triggered, this,
            [this]
            {
                if (m_pFoodTable->currentIndex().isValid())
                    TakeFood(m_pFoodTable->currentIndex().row());
            });
}

void CRichestFoodsDlg::LayOutControls()
{
    auto* pNutrientLabel = new QLabel(LoadQString(IDS_RICHEST_NUTRIENT_LABEL), this);
    pNutrientLabel->setBuddy(m_pNutrientList);
    auto* pBasisLabel = new QLabel(LoadQString(IDS_RICHEST_BASIS_LABEL), this);
    pBasisLabel->setBuddy(m_pBasisList);
    auto* pChoices = new QHBoxLayout;
    pChoices->addWidget(pNutrientLabel);
    pChoices->addWidget(m_pNutrientList, 1);
    pChoices->addSpacing(fontMetrics().averageCharWidth() * 2);
    pChoices->addWidget(pBasisLabel);
    pChoices->addWidget(m_pBasisList);

    auto* pHint = new QLabel(LoadQString(IDS_RICHEST_FOODS_HINT), this);
    pHint->setWordWrap(true);
    auto* pButtons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // As an auto-default button, Close could be pressed by Enter elsewhere in the dialog.
    pButtons->button(QDialogButtonBox::Close)->setAutoDefault(false);
    connect(pButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addLayout(pChoices);
    pLayout->addWidget(m_pFoodTable, 1);
    pLayout->addWidget(pHint);
    pLayout->addWidget(pButtons);
    resize(INITIAL_SIZE);
}

void CRichestFoodsDlg::StartWithLeastReachedNutrient()
{
    // With no day active the choice stays as it is.
    if (const INutrientDayWindow* pDay = m_activeDay())
        SelectNutrient(FindLeastReachedNutrient(
            ComputeDayNutrients(pDay->GetDay(), GetFoodNutrients()).totals, ReadStoredReferenceIntakes()));
}

void CRichestFoodsDlg::SelectNutrient(TrackedNutrient nutrient)
{
    // The list's signal does the ranking, and it is sent only if the index changes: selecting the
    // current nutrient again ranks nothing.
    m_pNutrientList->setCurrentIndex(m_pNutrientList->findData(static_cast<int>(nutrient)));
}

void CRichestFoodsDlg::SelectBasis(RankingBasis basis)
{
    m_pBasisList->setCurrentIndex(m_pBasisList->findData(static_cast<int>(basis)));
}

TrackedNutrient CRichestFoodsDlg::GetNutrient() const
{
    return static_cast<TrackedNutrient>(m_pNutrientList->currentData().toInt());
}

RankingBasis CRichestFoodsDlg::GetBasis() const
{
    return static_cast<RankingBasis>(m_pBasisList->currentData().toInt());
}

void CRichestFoodsDlg::Rank()
{
    const CWaitCursor wait;
    const TrackedNutrient nutrient = GetNutrient();
    const QString name = QString::fromStdString(GetTrackedNutrientName(nutrient));
    setWindowTitle(LoadQString(IDS_RICHEST_FOODS_TITLE).arg(name));
    // GetFoodNutrients is called for each ranking, so changes to the personal foods since the last
    // one count.
    m_pModel->SetRanking(
        RankAllFoods(GetFoodNutrients(), GetNutrientTable(), PersonalFoodCount(), nutrient, GetBasis()),
        LoadQString(IDS_RICHEST_AMOUNT_HEADER)
            .arg(name, QString::fromStdString(GetTrackedNutrientUnit(nutrient)), GetBasisText(GetBasis())));
    // The model's reset dropped the current row; without a new one Enter would take nothing.
    if (m_pModel->rowCount() > 0)
        m_pFoodTable->setCurrentIndex(m_pModel->index(0, CRichestFoodsModel::COLUMN_FOOD));
    m_pFoodTable->scrollToTop();
}

void CRichestFoodsDlg::TakeFood(int nRow)
{
    INutrientDayWindow* pDay = m_activeDay();
    if (pDay == nullptr || nRow < 0 || nRow >= m_pModel->rowCount())
        return;
    // A copy, since a reference into the model would not outlast the next ranking.
    const RichFood food = m_pModel->GetFood(nRow);
    if (food.origin != RichFoodOrigin::Usda)
    {
        // For built-in and personal foods nKey is a food id; for USDA foods it is an index in the
        // nutrient table, which GetNdb turns into an NDB number.
        pDay->EatFood(static_cast<FoodId>(food.nKey));
        return;
    }
    pDay->AddUsdaFood(m_pModel->GetNdb(food));
    // The food made of it may rank now.
    Rank();
}
