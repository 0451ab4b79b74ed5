/*
 * Builds the window content for one summary: a sortable table above two charts, with a list of
 * unreadable files, the counts of days above range, a column chooser and CSV export around them.
 * The view holds the summary that its table model and charts are built from, and double-clicking a
 * day emits OpenDayRequested with its path. Column choices go straight to the settings; the export
 * is written from the summary, not from the table's sorting or hidden columns. The colour is
 * checked at each paint, and ApplyScreenColor spreads a change to the text and both charts.
 */
#include "summary/qt/CSummaryView.h"

#include "common/FileAccess.h"
#include "document/DayFile.h"
#include "gui/CommandIds.h"
#include "gui/qt/AppText.h"
#include "gui/qt/Colours.h"
#include "gui/qt/FileDialog.h"
#include "gui/qt/MessageBox.h"
#include "strings/StringIds.h"
#include "summary/SummaryCsv.h"
#include "summary/SummaryNutrientColumns.h"
#include "summary/qt/CSummaryTableModel.h"
#include "summary/qt/SummaryCharts.h"
#include "view/qt/ScreenColor.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSplitter>
#include <QTableView>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <sstream>
#include <utility>

namespace
{
// Columns are as wide as the widest of the rows in view and this many more: a year of days would
// otherwise be measured cell by cell.
constexpr int SIZED_ROWS = 40;

// Small enough for a tiled window, large enough to read the bars.
constexpr int CHART_MINIMUM_WIDTH = 200;
constexpr int CHART_MINIMUM_HEIGHT = 220;
// Rows a little taller than their text.
constexpr int ROW_PADDING = 6;
// The table is as tall as its rows, but takes at most this share of the height from the charts.
constexpr double LARGEST_TABLE_SHARE = 0.5;

constexpr char CSV_SUFFIX[] = "csv";
constexpr char PROPOSED_CSV_NAME[] = "summary.csv";

// The QChartView takes ownership of the chart; the view itself has no parent until the constructor
// puts it in a splitter.
QChartView* CreateChartView(QChart* pChart, const char* pszName)
{
    auto* pView = new QChartView(pChart);
    pView->setObjectName(pszName);
    pView->setAccessibleName(pChart->title());
    pView->viewport()->setAccessibleName(pChart->title());
    pView->setRenderHint(QPainter::Antialiasing);
    // The chart repaints whole: when the day names turn upright as the window narrows, the
    // labels' changed areas are not all repainted, and bits of them stay behind between the names.
    pView->setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    pView->setMinimumSize(CHART_MINIMUM_WIDTH, CHART_MINIMUM_HEIGHT);
    return pView;
}

// Proposes the folder of the first day, even when the days come from several: a first day in
// diary/june gives diary/june/summary.csv. With no days, only the bare name is proposed.
QString ProposedCsvPath(const DaySummary& summary)
{
    if (summary.days.empty())
        return PROPOSED_CSV_NAME;
    return QFileInfo(QString::fromStdString(summary.days.front().path)).dir().filePath(PROPOSED_CSV_NAME);
}
} // namespace

// Members are initialised in the order the class declares them, so m_summary must be declared
// before the model and the charts, which read it rather than the moved-from parameter.
CSummaryView::CSummaryView(DaySummary summary, QWidget* pParent)
    : QWidget(pParent), m_summary(std::move(summary)), m_pModel(new CSummaryTableModel(m_summary, this)),
      m_pTable(new QTableView), m_pSplitter(new QSplitter(Qt::Vertical)),
      m_pEnergyChart(CreateChartView(CreateDailyEnergyChart(m_summary), "energyChart")),
      m_pSharesChart(CreateChartView(CreateEnergySharesChart(m_summary), "sharesChart")),
      m_pExportButton(new QPushButton(LoadQString(IDS_EXPORT_CSV)))
{
    setObjectName("summaryView");
    setWindowTitle(GetTitle());

    m_pTable->setObjectName("summaryTable");
    m_pTable->setAccessibleName(LoadQString(IDS_SUMMARY_TABLE_NAME));
    m_pTable->setModel(m_pModel);
    m_pTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_pTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_pTable->verticalHeader()->hide();
    m_pTable->verticalHeader()->setDefaultSectionSize(m_pTable->fontMetrics().height() + ROW_PADDING);
    // Set before sorting is enabled, because enabling it sorts at once by whatever column the
    // header indicates.
    m_pTable->horizontalHeader()->setSortIndicator(CSummaryTableModel::DAY_COLUMN, Qt::AscendingOrder);
    m_pTable->setSortingEnabled(true);
    // Must precede the resize, which measures no more rows than this allows.
    m_pTable->horizontalHeader()->setResizeContentsPrecision(SIZED_ROWS);
    m_pTable->resizeColumnsToContents();
    // Needs the model in place, as it moves and hides header sections that exist only once the
    // table has its columns.
    m_pNutrientChooser = CreateNutrientChooser();
    connect(m_pTable, &QTableView::doubleClicked, this,
            [this](const QModelIndex& index) { OpenDayOfRow(index.row()); });
    // The view takes the focus for its table, so the window it is in keeps the focus once active.
    setFocusProxy(m_pTable);

    m_pExportButton->setObjectName("exportCsvButton");
    connect(m_pExportButton, &QPushButton::clicked, this, &CSummaryView::ExportCsv);

    auto* pTopRow = new QHBoxLayout;
    pTopRow->addWidget(CreateRangeCounts(), 1);
    if (m_pNutrientChooser != nullptr)
        pTopRow->addWidget(m_pNutrientChooser);
    pTopRow->addWidget(m_pExportButton);

    auto* pCharts = new QSplitter(Qt::Horizontal);
    pCharts->addWidget(m_pEnergyChart);
    pCharts->addWidget(m_pSharesChart);
    m_pSplitter->addWidget(m_pTable);
    m_pSplitter->addWidget(pCharts);
    m_pSplitter->setStretchFactor(1, 1);

    auto* pLayout = new QVBoxLayout(this);
    pLayout->addWidget(CreateUnreadableList());
    pLayout->addLayout(pTopRow);
    pLayout->addWidget(m_pSplitter, 1);
    ApplyScreenColor(ReadScreenColor());
}

CSummaryView::~CSummaryView() = default;

QString CSummaryView::GetTitle() const
{
    const std::size_t nDays = m_summary.days.size();
    return nDays == 1 ? LoadQString(IDS_SUMMARY_OF_ONE_DAY) : LoadQString(IDS_SUMMARY_OF_DAYS).arg(nDays);
}

QWidget* CSummaryView::CreateUnreadableList()
{
    QStringList lines = {LoadQString(IDS_UNREADABLE_DAYS)};
    // Line breaks inside a description become spaces, so each file is one entry of the list.
    for (const UnreadableDayFile& file : m_summary.unreadable)
        lines << QString::fromStdString(DescribeUnreadableDayFile(file)).replace('\n', ' ');
    auto* pLabel = new QLabel(lines.join('\n'));
    pLabel->setObjectName("unreadableDays");
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setWordWrap(true);
    // The label is made even when every file was readable, and then hidden, so the constructor can
    // add it without a check.
    pLabel->setVisible(!m_summary.unreadable.empty());
    return pLabel;
}

QWidget* CSummaryView::CreateRangeCounts()
{
    QStringList counts;
    for (int nutrient = NUTRIENT_ENERGY; nutrient < NUTRIENT_COUNT; ++nutrient)
        counts << QString("%1 %2")
                      .arg(QString::fromStdString(GetFigureHeader(NutrientFigure(nutrient))))
                      .arg(m_summary.daysAbovePreferredRange[static_cast<std::size_t>(nutrient)]);
    auto* pLabel = new QLabel(LoadQString(IDS_DAYS_ABOVE_RANGE_LABEL) + "  " + counts.join("   "));
    pLabel->setObjectName("preferredRangeCounts");
    pLabel->setTextFormat(Qt::PlainText);
    pLabel->setWordWrap(true); // a tiled window may be narrower than the line
    return pLabel;
}

// Returns null when the summary has no tracked nutrients, which the constructor checks before
// adding the button.
QToolButton* CSummaryView::CreateNutrientChooser()
{
    if (!m_summary.trackedNutrients)
        return nullptr;
    // Shown beside the eight nutrients, though they follow every figure in the model as in the CSV.
    QHeaderView* pHeader = m_pTable->horizontalHeader();
    // Tracked columns start out to the right of this one, so moving them doesn't shift it: if the
    // last of the eight is at visual position 9, they land at 10, 11 and on. Only the visual order
    // changes; the model's column numbers stay, hence the visualIndex() call for each move.
    int nVisual = pHeader->visualIndex(CSummaryTableModel::FigureColumn(NutrientFigure(NUTRIENT_COUNT - 1)));
    for (const TrackedNutrientInfo& info : GetTrackedNutrients())
        for (const int column : m_pModel->GetTrackedColumns(info.nutrient))
            pHeader->moveSection(pHeader->visualIndex(column), ++nVisual);

    auto* pMenu = new QMenu(this);
    pMenu->setObjectName("nutrientColumnMenu");
    const TrackedNutrientSet shown = ReadSummaryNutrients();
    for (int group = 0; group < NUTRIENT_GROUP_COUNT; ++group)
    {
        pMenu->addSection(QString::fromStdString(GetNutrientGroupName(static_cast<NutrientGroup>(group))));
        for (const TrackedNutrientInfo& info : GetTrackedNutrients())
        {
            if (info.group != group)
                continue;
            QAction* pAction =
                pMenu->addAction(QString::fromStdString(GetTrackedNutrientName(info.nutrient)));
            pAction->setCheckable(true);
            pAction->setChecked(shown[info.nutrient]);
            pAction->setData(static_cast<int>(info.nutrient));
            ShowTrackedNutrient(info.nutrient, shown[info.nutrient]);
            // Connected after setChecked, so that setting up the menu doesn't write the settings.
            connect(pAction, &QAction::toggled, this,
                    [this, nutrient = info.nutrient](bool bShown)
                    {
                        ShowTrackedNutrient(nutrient, bShown);
                        // Read afresh rather than kept from when the menu was made, so a toggle
                        // changes one nutrient and keeps what another open summary has stored
                        // since.
                        TrackedNutrientSet chosen = ReadSummaryNutrients();
                        chosen[nutrient] = bShown;
                        WriteSummaryNutrients(chosen);
                    });
        }
    }
    auto* pButton = new QToolButton;
    pButton->setObjectName("nutrientColumnsButton");
    pButton->setText(LoadQString(IDS_NUTRIENT_COLUMNS));
    pButton->setToolTip(LoadQString(IDS_NUTRIENT_COLUMNS_TIP));
    pButton->setMenu(pMenu);
    pButton->setPopupMode(QToolButton::InstantPopup);
    // The headers offer the same choice.
    pHeader->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pHeader, &QHeaderView::customContextMenuRequested, pMenu,
            [pMenu, pHeader](const QPoint& point) { pMenu->popup(pHeader->mapToGlobal(point)); });
    return pButton;
}

void CSummaryView::ShowTrackedNutrient(TrackedNutrient nutrient, bool bShown)
{
    for (const int column : m_pModel->GetTrackedColumns(nutrient))
    {
        m_pTable->setColumnHidden(column, !bShown);
        if (bShown)
            m_pTable->resizeColumnToContents(column);
    }
}

// Rows of dates not logged and of statistics have no day, so a double click there does nothing.
void CSummaryView::OpenDayOfRow(int row)
{
    if (const SummaryDay* pDay = m_pModel->GetDay(row))
        emit OpenDayRequested(QString::fromStdString(pDay->path));
}

// Returns true only once the file is written; a cancelled dialog and a failed write both give
// false, and only the failure shows a message.
bool CSummaryView::ExportCsv()
{
    QString path = FileDialog::GetSaveFileName(
        this, LoadQString(IDS_EXPORT_CSV_TITLE),
        {LoadQString(IDS_CSV_FILTER), LoadQString(IDS_ALL_FILES_FILTER)}, ProposedCsvPath(m_summary));
    if (path.isEmpty())
        return false;
    // Only a name without a suffix gets one: june becomes june.csv, while june.txt stays.
    if (QFileInfo(path).suffix().isEmpty())
        path += QString(".") + CSV_SUFFIX;
    std::ostringstream csv;
    WriteSummaryCsv(csv, m_summary);
    const FileError error = WriteFileAtomically(path.toStdString(), csv.str());
    if (error != FileError::None)
    {
        MessageBox::ShowMessage(
            this, QString::fromStdString(DescribeDayFileError(error, path.toStdString(), true)));
        return false;
    }
    return true;
}

bool CSummaryView::HandleCommand(int nCommand)
{
    if (nCommand != ID_FILE_CLOSE)
        return false;
    // The child window that holds the view, with what lies between (a scroll area), or the view
    // alone.
    QWidget* pWindow = this;
    // Goes up to the top without stopping, so with nested child windows the outermost is the one
    // closed.
    for (QWidget* pAncestor = parentWidget(); pAncestor != nullptr; pAncestor = pAncestor->parentWidget())
        if (qobject_cast<QMdiSubWindow*>(pAncestor) != nullptr)
            pWindow = pAncestor;
    pWindow->close();
    return true;
}

bool CSummaryView::IsCommandEnabled(int nCommand) const
{
    return nCommand == ID_FILE_CLOSE;
}

// The labels above the table wrap, so a narrower view needs more height; the layout works out how
// much.
int CSummaryView::heightForWidth(int nWidth) const
{
    return layout()->totalMinimumHeightForWidth(nWidth);
}

void CSummaryView::showEvent(QShowEvent* pEvent)
{
    QWidget::showEvent(pEvent);
    // The exchange returns the old flag and sets it, so only the first show places the splitter
    // and later ones keep where the user dragged it. The constructor is too early for this, as the
    // splitter has no laid-out height there.
    if (std::exchange(m_bSplitterPlaced, true))
        return;
    const int nSplitterHeight = m_pSplitter->height();
    const int nRowsHeight = m_pTable->horizontalHeader()->height() + m_pTable->verticalHeader()->length() +
                            m_pTable->horizontalScrollBar()->sizeHint().height() + 2 * m_pTable->frameWidth();
    // With a splitter 600 pixels high, rows needing 400 are held to 300 and the charts get 300;
    // rows needing 150 get 150 and the charts 450.
    const int nTableHeight = std::min(nRowsHeight, static_cast<int>(nSplitterHeight * LARGEST_TABLE_SHARE));
    m_pSplitter->setSizes({nTableHeight, nSplitterHeight - nTableHeight});
}

void CSummaryView::paintEvent(QPaintEvent* pEvent)
{
    // The colour is the one the day views paint with, read again at each paint as they do.
    const QColor colour = ReadScreenColor();
    // Only on a change: applying resets the chart backgrounds, which asks for more painting, so
    // doing it at each paint would be repeated work.
    if (colour != m_screenColour)
        ApplyScreenColor(colour);
    QPainter(this).fillRect(rect(), colour);
    QWidget::paintEvent(pEvent);
}

// ApplyScreenColor sets this widget's palette, so this event also arrives from there. The validity
// check skips palette changes that come before the first colour is set.
void CSummaryView::changeEvent(QEvent* pEvent)
{
    QWidget::changeEvent(pEvent);
    // A new palette of the desktop's may need another text colour on the screen colour.
    if (pEvent->type() == QEvent::PaletteChange && m_screenColour.isValid())
        ApplyScreenColor(m_screenColour);
}

void CSummaryView::ApplyScreenColor(const QColor& colour)
{
    // Stored before setPalette below, because that call comes back here through changeEvent with
    // m_screenColour.
    m_screenColour = colour;
    // Chosen from the application's palette, not the widget's own, whose text colour this method
    // overwrites.
    const QColor text = ChooseTextColourOn(colour, QApplication::palette(this));
    // The comparison ends that round trip: the nested call finds the text colour already set and
    // leaves the palette alone.
    if (palette().color(QPalette::WindowText) != text)
    {
        QPalette own = palette();
        own.setColor(QPalette::WindowText, text);
        setPalette(own);
    }
    for (QChartView* pView : {m_pEnergyChart, m_pSharesChart})
    {
        ApplyChartColours(pView->chart(), colour, text);
        pView->setBackgroundBrush(colour);
    }
}
