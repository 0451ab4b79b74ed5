#include "summary/qt/CSummaryTableModel.h"

#include "gui/qt/AppText.h"

#include <QFont>

#include <algorithm>
#include <numeric>

namespace
{
constexpr int IDS_DAY_HEADER = 21702;
constexpr int IDS_MODIFIED_HEADER = 21703;
constexpr int IDS_AVERAGE_TIP = 21743;
constexpr int IDS_STATISTIC_DAY_TIP = 21745;
constexpr int IDS_DAY_AND_ONE_OTHER = 21746;
constexpr int IDS_DAY_AND_OTHERS = 21747;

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
    std::iota(m_order.begin(), m_order.end(), 0);
}

int CSummaryTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid() || m_order.empty())
        return 0;
    return CountDays() + SUMMARY_STATISTIC_COUNT;
}

int CSummaryTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FIRST_FIGURE_COLUMN + FIGURE_COUNT;
}

const SummaryDay* CSummaryTableModel::GetDay(int row) const
{
    if (row < 0 || row >= CountDays())
        return nullptr;
    return &m_summary.days[static_cast<std::size_t>(m_order[static_cast<std::size_t>(row)])];
}

const SummaryStatistic* CSummaryTableModel::GetStatistic(int row) const
{
    const int nStatistic = row - CountDays();
    if (nStatistic < 0 || nStatistic >= SUMMARY_STATISTIC_COUNT)
        return nullptr;
    return &SUMMARY_STATISTICS[nStatistic];
}

QVariant CSummaryTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(index.column() == DAY_COLUMN ? Qt::AlignLeft | Qt::AlignVCenter
                                                                : Qt::AlignRight | Qt::AlignVCenter);
    if (const SummaryStatistic* pStatistic = GetStatistic(index.row()))
        return StatisticData(*pStatistic, index.column(), role);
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

QVariant CSummaryTableModel::StatisticData(const SummaryStatistic& statistic, int column, int role) const
{
    const bool bFigure = column >= FIRST_FIGURE_COLUMN;
    const int figure = FigureOf(column);
    switch (role)
    {
    case Qt::DisplayRole:
        if (column == DAY_COLUMN)
            return LoadQString(statistic.nLabelId);
        return bFigure ? QVariant(FigureText(figure, GetStatisticValue(m_summary, statistic, figure)))
                       : QVariant();
    case Qt::ToolTipRole:
        return bFigure ? QVariant(DescribeStatistic(statistic, figure)) : QVariant();
    case Qt::FontRole:
    {
        QFont font;
        font.setBold(true);
        return font;
    }
    case SORT_ROLE:
        return bFigure ? QVariant(GetStatisticValue(m_summary, statistic, figure)) : QVariant();
    default:
        return {};
    }
}

// The average with the range it comes from; a minimum or maximum with the day it comes from (the
// first of them when several days share it).
QString CSummaryTableModel::DescribeStatistic(const SummaryStatistic& statistic, int nFigure) const
{
    const FigureStatistics& statistics = m_summary.statistics[static_cast<std::size_t>(nFigure)];
    if (statistic.value == &FigureStatistics::mean)
        return LoadQString(IDS_AVERAGE_TIP)
            .arg(FigureText(nFigure, statistics.mean), FigureText(nFigure, statistics.minimum),
                 FigureText(nFigure, statistics.maximum));
    const double value = statistics.*statistic.value;
    const std::vector<std::size_t> days = FindDaysWithFigure(m_summary, nFigure, value);
    QString dayNames = QString::fromStdString(m_summary.days[days.front()].fileName);
    if (days.size() == 2)
        dayNames = LoadQString(IDS_DAY_AND_ONE_OTHER).arg(dayNames);
    else if (days.size() > 2)
        dayNames = LoadQString(IDS_DAY_AND_OTHERS).arg(dayNames, QString::number(days.size() - 1));
    return LoadQString(IDS_STATISTIC_DAY_TIP)
        .arg(LoadQString(statistic.nLabelId), FigureText(nFigure, value), dayNames);
}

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
    if (orientation != Qt::Horizontal)
        return QAbstractTableModel::headerData(section, orientation, role);
    if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
        return {};
    if (section == DAY_COLUMN)
        return LoadQString(IDS_DAY_HEADER);
    if (section == MODIFIED_COLUMN)
        return LoadQString(IDS_MODIFIED_HEADER);
    const int figure = FigureOf(section);
    return QString::fromStdString(role == Qt::DisplayRole ? GetFigureHeader(figure) : GetFigureTitle(figure));
}

void CSummaryTableModel::sort(int column, Qt::SortOrder order)
{
    if (column < 0 || column >= columnCount())
        return;
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> daysBefore;
    for (const QModelIndex& index : before)
        daysBefore.push_back(GetStatistic(index.row()) ? -1 : m_order[static_cast<std::size_t>(index.row())]);

    std::ranges::stable_sort(m_order,
                             [&](int a, int b)
                             {
                                 return order == Qt::AscendingOrder ? SortKey(a, column) < SortKey(b, column)
                                                                    : SortKey(b, column) < SortKey(a, column);
                             });

    QModelIndexList after;
    for (qsizetype i = 0; i < before.size(); ++i)
    {
        const int nDay = daysBefore[static_cast<std::size_t>(i)];
        const int row =
            nDay < 0 ? before[i].row() : static_cast<int>(std::ranges::find(m_order, nDay) - m_order.begin());
        after.push_back(index(row, before[i].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
