#include "view/qt/CFoodListBox.h"

#include "fooddb/FoodTable.h"
#include "view/qt/CFoodItemDelegate.h"

#include <QElapsedTimer>
#include <QResizeEvent>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QSignalBlocker>

#include <climits>

namespace
{
// Up to this many lines not measured yet are measured before a layout. More, after a big fill or a
// change of width, are measured as far as they are in view, and the rest in the background: a
// wrapped text takes some ten microseconds to measure.
constexpr int MAX_LINES_MEASURED_AT_ONCE = 200;
// Measuring in the background gives way to events after this long.
constexpr int MEASURING_SLICE_MS = 10;
} // namespace

CFoodListBox::CFoodListBox(QWidget* pParent)
    : QListView(pParent), m_pModel(new CFoodListModel(this)),
      m_pDelegate(new CFoodItemDelegate(m_pModel, this))
{
    setModel(m_pModel);
    setItemDelegate(m_pDelegate);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // A fixed width keeps the measured heights valid however many lines there are.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setUniformItemSizes(false);
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, &CFoodListBox::SelectionChanged);
}

void CFoodListBox::SetFoodIds(std::span<const FoodId> ids)
{
    std::vector<FoodListLine> lines;
    lines.reserve(ids.size());
    for (const FoodId id : ids)
        lines.push_back({id, std::nullopt});
    SetLines(std::move(lines));
}

void CFoodListBox::SetLines(std::vector<FoodListLine> lines)
{
    const QSignalBlocker blocker(this);
    m_pModel->SetLines(std::move(lines));
}

void CFoodListBox::InsertLines(int nRow, std::span<const FoodListLine> lines)
{
    const QSignalBlocker blocker(this);
    m_pModel->InsertLines(nRow, lines);
}

void CFoodListBox::RemoveLines(int nRow, int nCount)
{
    const QSignalBlocker blocker(this);
    const int nSelected = GetSelectedIndex();
    // The list view selects a neighbour of a selected line that goes; the list keeps none instead.
    m_pModel->RemoveLines(nRow, nCount);
    if (nSelected >= nRow && nSelected < nRow + nCount)
        SelectIndex(-1);
}

void CFoodListBox::SetLineGrams(int nRow, std::uint16_t nGrams)
{
    m_pModel->SetGrams(nRow, nGrams);
}

void CFoodListBox::ShowChangedPersonalFoods()
{
    m_pModel->NotifyPersonalFoodsChanged();
}

std::string CFoodListBox::GetItemText(int nRow) const
{
    return nRow >= 0 && nRow < count() ? GetFoodText(GetLine(nRow).id) : std::string();
}

int CFoodListBox::GetSelectedIndex() const
{
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    return selected.isEmpty() ? -1 : selected.front().row();
}

void CFoodListBox::SelectIndex(int nIndex)
{
    const QSignalBlocker blocker(this);
    const QModelIndex index = m_pModel->index(nIndex);
    if (!index.isValid())
    {
        clearSelection();
        selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        return;
    }
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect);
}

int CFoodListBox::CountUnmeasuredLines() const
{
    m_pDelegate->UseMetrics(viewport()->width(), font());
    return m_pDelegate->GetHeights().CountUnmeasuredRows();
}

void CFoodListBox::doItemsLayout()
{
    const QScopedValueRollback layingOut(m_bLayingOut, true);
    if (CountUnmeasuredLines() <= MAX_LINES_MEASURED_AT_ONCE)
        MeasureTopLines(count() - 1, 0);
    else
    {
        MeasureTopLines(-1, GetViewportBottom());
        if (!m_measureTimer.isActive())
            m_measureTimer.start(0, this);
    }
    QListView::doItemsLayout();
    m_nLaidOutMeasuredBottom = GetMeasuredBottom();
    // The viewport took another size while the list was laid out: the lines in view are measured
    // for it in the next layout.
    if (GetViewportBottom() > m_nLaidOutMeasuredBottom)
        scheduleDelayedItemsLayout();
}

void CFoodListBox::scrollTo(const QModelIndex& index, ScrollHint hint)
{
    // The line and those in view with it are measured before the list moves there.
    if (index.isValid() && MeasureTopLines(index.row(), viewport()->height()))
        doItemsLayout();
    QListView::scrollTo(index, hint);
}

void CFoodListBox::dataChanged(const QModelIndex& topLeft, const QModelIndex& bottomRight,
                               const QList<int>& roles)
{
    QListView::dataChanged(topLeft, bottomRight, roles);
    // The delegate has forgotten the lines' heights; the next layout measures them again.
    scheduleDelayedItemsLayout();
}

bool CFoodListBox::MeasureTopLines(int nRow, int nHeightBelow)
{
    m_pDelegate->UseMetrics(viewport()->width(), font());
    const CRowHeightCache& heights = m_pDelegate->GetHeights();
    bool bMeasured = false;
    int nLimit = nRow < 0 ? nHeightBelow : INT_MAX;
    for (int row = 0, y = 0; row < count() && y < nLimit; ++row)
    {
        std::optional<int> nHeight = heights.FindRowHeight(row);
        if (!nHeight)
        {
            nHeight = m_pDelegate->MeasureRow(row);
            bMeasured = true;
        }
        if (row == nRow)
            nLimit = y + nHeightBelow;
        y += *nHeight;
    }
    return bMeasured;
}

int CFoodListBox::GetMeasuredBottom() const
{
    const CRowHeightCache& heights = m_pDelegate->GetHeights();
    if (heights.CountUnmeasuredRows() == 0)
        return INT_MAX;
    int y = 0;
    for (int row = 0; const std::optional<int> nHeight = heights.FindRowHeight(row); ++row)
        y += *nHeight;
    return y;
}

int CFoodListBox::GetViewportBottom() const
{
    return verticalScrollBar()->value() + viewport()->height();
}

void CFoodListBox::MeasureLinesInView()
{
    if (!m_bLayingOut && GetViewportBottom() > m_nLaidOutMeasuredBottom)
        doItemsLayout();
}

void CFoodListBox::MeasureMoreLines()
{
    QElapsedTimer slice;
    slice.start();
    m_pDelegate->UseMetrics(viewport()->width(), font());
    const CRowHeightCache& heights = m_pDelegate->GetHeights();
    for (int row = 0; row < count() && !slice.hasExpired(MEASURING_SLICE_MS); ++row)
        if (!heights.FindRowHeight(row))
            m_pDelegate->MeasureRow(row);
    if (heights.CountUnmeasuredRows() > 0)
        return;
    m_measureTimer.stop();
    // All measured: the scroll bar takes the list's whole height.
    if (m_nLaidOutMeasuredBottom != INT_MAX)
        doItemsLayout();
}

void CFoodListBox::resizeEvent(QResizeEvent* pEvent)
{
    QListView::resizeEvent(pEvent);
    // Wrapped lines change their heights with the width; a taller list shows more of them.
    if (pEvent->size().width() != pEvent->oldSize().width())
        scheduleDelayedItemsLayout();
    else
        MeasureLinesInView();
}

void CFoodListBox::scrollContentsBy(int dx, int dy)
{
    QListView::scrollContentsBy(dx, dy);
    MeasureLinesInView();
}

void CFoodListBox::timerEvent(QTimerEvent* pEvent)
{
    if (pEvent->timerId() == m_measureTimer.timerId())
        MeasureMoreLines();
    else
        QListView::timerEvent(pEvent);
}

QItemSelectionModel::SelectionFlags CFoodListBox::selectionCommand(const QModelIndex& index,
                                                                   const QEvent* pEvent) const
{
    const QItemSelectionModel::SelectionFlags flags = QListView::selectionCommand(index, pEvent);
    return !index.isValid() || flags.testFlag(QItemSelectionModel::Deselect) ? QItemSelectionModel::NoUpdate
                                                                             : flags;
}
