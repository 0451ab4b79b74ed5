/*
 * Presents a day summary to Qt views without copying it or changing its order. Rows reach days
 * through m_order, a permutation of day indices that sort rearranges, and the row just past it
 * shows the averages. data sends a cell to AverageData or DayData, and SortKey supplies the number
 * that both sort and SORT_ROLE use. The model keeps a reference, so the summary must outlive it
 * and keep its number of days.
 */
#include "summary/CSummaryTableModel.h"

#include "gui/AppText.h"

#include <QFont>

#include <algorithm>
#include <numeric>

namespace
{
constexpr int IDS_DAY_HEADER = 21702;
constexpr int IDS_MODIFIED_HEADER = 21703;
constexpr int IDS_AVERAGE = 21704;
constexpr int IDS_AVERAGE_TIP = 21743;

// Columns 0 and 1 are not figures, so column 2 gives figure 0; callers handle the first two
// columns before they use the result.
int FigureOf(int column)
{
    return column - CSummaryTableModel::FIRST_FIGURE_COLUMN;
}

QString FigureText(int nFigure, double value)
{
    return QString::fromStdString(FormatFigure(nFigure, value));
}
} // namespace

CSummaryTableModel::CSummaryTableModel(const DaySummary& summary, QObject* pParent)
    : QAbstractTableModel(pParent), m_summary(summary), m_order(summary.days.size())
{
    // Starts with row n showing day n, the summary's own order.
    std::iota(m_order.begin(), m_order.end(), 0);
}

int CSummaryTableModel::rowCount(const QModelIndex& parent) const
{
    // A table has no child rows, so a valid parent gives 0. Without days the averages row is left
    // out as well; three days give four rows.
    if (parent.isValid() || m_order.empty())
        return 0;
    return static_cast<int>(m_order.size()) + 1;
}

int CSummaryTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FIRST_FIGURE_COLUMN + FIGURE_COUNT;
}

const SummaryDay* CSummaryTableModel::GetDay(int row) const
{
    // The averages row has the index m_order.size(), so this bound turns it away along with rows
    // outside the table.
    if (row < 0 || row >= static_cast<int>(m_order.size()))
        return nullptr;
    return &m_summary.days[static_cast<std::size_t>(m_order[static_cast<std::size_t>(row)])];
}

QVariant CSummaryTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(index.column() == DAY_COLUMN ? Qt::AlignLeft | Qt::AlignVCenter
                                                                : Qt::AlignRight | Qt::AlignVCenter);
    // This must come before the lookup in m_order, which has no entry for the averages row.
    if (IsAverageRow(index.row()))
        return AverageData(index.column(), role);
    return DayData(m_order[static_cast<std::size_t>(index.row())], index.column(), role);
}

QVariant CSummaryTableModel::DayData(int nDay, int column, int role) const
{
    const SummaryDay& day = m_summary.days[static_cast<std::size_t>(nDay)];
    switch (role)
    {
    case Qt::DisplayRole:
        if (column == DAY_COLUMN)
            return QString::fromStdString(day.fileName);
        if (column == MODIFIED_COLUMN)
            return QString::fromStdString(FormatModifiedTime(day.modified));
        return FigureText(FigureOf(column), GetFigure(day.figures, FigureOf(column)));
    case Qt::ToolTipRole:
        return column == DAY_COLUMN ? QVariant(QString::fromStdString(day.path)) : QVariant();
    case SORT_ROLE:
        return SortKey(nDay, column);
    default:
        return {};
    }
}

QVariant CSummaryTableModel::AverageData(int column, int role) const
{
    switch (role)
    {
    case Qt::DisplayRole:
        if (column == DAY_COLUMN)
            return LoadQString(IDS_AVERAGE);
        if (column == MODIFIED_COLUMN)
            return {};
        return FigureText(FigureOf(column),
                          m_summary.statistics[static_cast<std::size_t>(FigureOf(column))].mean);
    case Qt::ToolTipRole:
    {
        if (column < FIRST_FIGURE_COLUMN)
            return {};
        const int figure = FigureOf(column);
        const FigureStatistics& statistics = m_summary.statistics[static_cast<std::size_t>(figure)];
        // Passing all three texts in one arg call fills the placeholders in a single pass, so text
        // already inserted is not searched for placeholders again.
        return LoadQString(IDS_AVERAGE_TIP)
            .arg(FigureText(figure, statistics.mean), FigureText(figure, statistics.minimum),
                 FigureText(figure, statistics.maximum));
    }
    case Qt::FontRole:
    {
        QFont font;
        font.setBold(true);
        return font;
    }
    case SORT_ROLE:
        return column < FIRST_FIGURE_COLUMN
                   ? QVariant()
                   : m_summary.statistics[static_cast<std::size_t>(FigureOf(column))].mean;
    default:
        return {};
    }
}

// Every column is reduced to a double so that one comparison serves all of them. Day names sort by
// their index in the summary, not by comparing text.
double CSummaryTableModel::SortKey(int nDay, int column) const
{
    const SummaryDay& day = m_summary.days[static_cast<std::size_t>(nDay)];
    if (column == DAY_COLUMN)
        return nDay; // the days come in the natural order of their names
    if (column == MODIFIED_COLUMN)
        return static_cast<double>(day.modified);
    return GetFigure(day.figures, FigureOf(column));
}

QVariant CSummaryTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // Row headers are left to Qt, whose default is the row number counted from 1.
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    if (section == DAY_COLUMN)
        return LoadQString(IDS_DAY_HEADER);
    if (section == MODIFIED_COLUMN)
        return LoadQString(IDS_MODIFIED_HEADER);
    const int figure = FigureOf(section);
    // A figure's column shows its header text, and its tooltip gives the title.
    return QString::fromStdString(role == Qt::DisplayRole ? GetFigureHeader(figure) : GetFigureTitle(figure));
}

void CSummaryTableModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnCount())
        return;
    // Qt requires this signal before the order changes, so that views can save what they hold by
    // index.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // Persistent indexes, such as a view's selection, must follow their day to its new row. The
    // day behind each one is noted now, since the old m_order is gone after the sort; -1 stands
    // for the averages row.
    const QModelIndexList before = persistentIndexList();
    std::vector<int> daysBefore;
    for (const QModelIndex& index : before)
        daysBefore.push_back(IsAverageRow(index.row()) ? -1 : m_order[static_cast<std::size_t>(index.row())]);

    // Days with equal keys keep their present order, so sorting by name and then by a figure
    // leaves ties in name order. Descending swaps the operands instead of reversing the result,
    // which keeps ties in place there too.
    std::ranges::stable_sort(m_order,
                             [&](int a, int b)
                             {
                                 return order == Qt::AscendingOrder ? SortKey(a, column) < SortKey(b, column)
                                                                    : SortKey(b, column) < SortKey(a, column);
                             });

    // Finds each noted day's new row. If m_order goes from {0, 1, 2} to {2, 0, 1}, an index on row
    // 0 held day 0 and moves to row 1. The averages row stays where it was, because the number of
    // days has not changed.
    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i)
    {
        const int nDay = daysBefore[static_cast<std::size_t>(i)];
        const int row =
            nDay < 0 ? before[i].row() : static_cast<int>(std::ranges::find(m_order, nDay) - m_order.begin());
        after.push_back(index(row, before[i].column()));
    }
    // The two lists must match entry by entry, and the update must come before layoutChanged, when
    // views read their indexes again.
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
