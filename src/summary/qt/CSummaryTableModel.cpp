/*
 * Presents a DaySummary to Qt's views without copying or changing it. Rows come in three blocks
 * (days, dates not logged, statistics), and data() finds the block of a row and hands over to that
 * block's own function. Value columns are entries of m_columns, each carrying the functions that
 * fetch and format its number, so the same code serves figures, amounts and percents. Sorting
 * permutes m_order, the list of day indices; the days' rows are read through it, and the rows
 * below depend only on its length.
 */
#include "summary/qt/CSummaryTableModel.h"

#include "gui/qt/AppText.h"
#include "strings/StringIds.h"

#include <QFont>

#include <algorithm>
#include <numeric>

namespace
{
// Index into m_columns for a table column: 5 gives 3, while the day and modification columns give
// -2 and -1, which GetValueColumn turns into null.
int ValueColumnOf(int column)
{
    return column - CSummaryTableModel::FIRST_FIGURE_COLUMN;
}

// The statistics of the amounts as percents of the intake, which they keep in order.
std::optional<FigureStatistics> PercentStatistics(const std::optional<FigureStatistics>& amounts,
                                                  const std::optional<ReferenceIntake>& intake)
{
    if (!amounts)
        return std::nullopt;
    // The results are dereferenced unchecked, so the caller must pass an intake that is set;
    // AddTrackedColumns skips nutrients without one. The days' percents come from the same
    // function, so a column's minimum is worked out just as the day's value it stands for.
    return FigureStatistics{*ComputeIntakePercent(amounts->mean, intake),
                            *ComputeIntakePercent(amounts->minimum, intake),
                            *ComputeIntakePercent(amounts->maximum, intake)};
}
} // namespace

// The model keeps a reference to the summary, so the summary must outlive it. Figures go in before
// tracked nutrients because FigureColumn() counts on figure n being entry n of m_columns.
CSummaryTableModel::CSummaryTableModel(const DaySummary& summary, QObject* pParent)
    : QAbstractTableModel(pParent), m_summary(summary), m_order(summary.days.size())
{
    std::iota(m_order.begin(), m_order.end(), 0);
    AddFigureColumns();
    if (summary.trackedNutrients)
        AddTrackedColumns(*summary.trackedNutrients);
}

void CSummaryTableModel::AddFigureColumns()
{
    for (int figure = 0; figure < FIGURE_COUNT; ++figure)
        m_columns.push_back(
            {QString::fromStdString(GetFigureHeader(figure)), QString::fromStdString(GetFigureTitle(figure)),
             [figure](const SummaryDay& day) { return std::optional(GetFigure(day.figures, figure)); },
             m_summary.statistics[static_cast<std::size_t>(figure)],
             [figure](double value) { return FormatFigure(figure, value); }, std::nullopt});
}

// Adds one or two columns per nutrient, so a column's place can't be computed from the nutrient;
// the tag at the end of each entry lets GetTrackedColumns find them. Called only when the summary
// has tracked nutrients, since amountOf reads a day's without checking for them.
void CSummaryTableModel::AddTrackedColumns(const TrackedNutrientSummary& tracked)
{
    for (const TrackedNutrientInfo& info : GetTrackedNutrients())
    {
        const TrackedNutrient nutrient = info.nutrient;
        const QString name = QString::fromStdString(GetTrackedNutrientName(nutrient));
        const QString amountTitle = LoadQString(IDS_NAME_WITH_UNIT)
                                        .arg(name, QString::fromStdString(GetTrackedNutrientUnit(nutrient)));
        auto amountOf = [nutrient](const SummaryDay& day) { return day.trackedNutrients->Get(nutrient); };
        m_columns.push_back(
            {amountTitle, amountTitle, amountOf, tracked.amounts[nutrient], FormatTrackedAmount, nutrient});
        const std::optional<ReferenceIntake>& intake = tracked.reference.Get(nutrient);
        if (!intake)
            continue;
        m_columns.push_back({LoadQString(IDS_TRACKED_PERCENT_HEADER).arg(name),
                             LoadQString(IDS_TRACKED_PERCENT_TITLE).arg(name),
                             [amountOf, intake](const SummaryDay& day)
                             { return ComputeIntakePercent(amountOf(day), intake); },
                             PercentStatistics(tracked.amounts[nutrient], intake), FormatPercent, nutrient});
    }
}

std::vector<int> CSummaryTableModel::GetTrackedColumns(TrackedNutrient nutrient) const
{
    std::vector<int> columns;
    for (std::size_t c = 0; c < m_columns.size(); ++c)
        if (m_columns[c].tracked == nutrient)
            columns.push_back(FIRST_FIGURE_COLUMN + static_cast<int>(c));
    return columns;
}

// With 3 days, 2 dates not logged and 3 statistics there are 8 rows: days 0 to 2, dates 3 and 4,
// statistics 5 to 7. The row lookups below split the rows by the same counts, so they must change
// together.
int CSummaryTableModel::rowCount(const QModelIndex& parent) const
{
    if (parent.isValid())
        return 0;
    // Statistics of no day at all would be zeros that no day has.
    return CountDays() + CountNotLogged() + (m_order.empty() ? 0 : SUMMARY_STATISTIC_COUNT);
}

int CSummaryTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : FIRST_FIGURE_COLUMN + static_cast<int>(m_columns.size());
}

const CSummaryTableModel::ValueColumn* CSummaryTableModel::GetValueColumn(int column) const
{
    const int nValueColumn = ValueColumnOf(column);
    if (nValueColumn < 0 || nValueColumn >= static_cast<int>(m_columns.size()))
        return nullptr;
    return &m_columns[static_cast<std::size_t>(nValueColumn)];
}

const SummaryDay* CSummaryTableModel::GetDay(int row) const
{
    if (row < 0 || row >= CountDays())
        return nullptr;
    // The row goes through m_order to the day's index: with m_order {2, 0, 1}, row 0 shows
    // days[2].
    return &m_summary.days[static_cast<std::size_t>(m_order[static_cast<std::size_t>(row)])];
}

const std::string* CSummaryTableModel::GetNotLoggedDate(int row) const
{
    const int nDate = row - CountDays();
    if (nDate < 0 || nDate >= CountNotLogged())
        return nullptr;
    return &m_summary.notLogged[static_cast<std::size_t>(nDate)];
}

const SummaryStatistic* CSummaryTableModel::GetStatistic(int row) const
{
    // With 3 days and 2 dates not logged, row 6 gives 6 - 3 - 2 = 1, the second statistic; a row
    // of a day or date gives a negative number and so null.
    const int nStatistic = row - CountDays() - CountNotLogged();
    if (m_order.empty() || nStatistic < 0 || nStatistic >= SUMMARY_STATISTIC_COUNT)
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
    if (const std::string* pDate = GetNotLoggedDate(index.row()))
        return NotLoggedData(*pDate, index.column(), role);
    // Neither other block claimed the row, so for a valid index it is a day's, and m_order is read
    // without a bounds check.
    return DayData(m_order[static_cast<std::size_t>(index.row())], index.column(), role);
}

QString CSummaryTableModel::FormatValue(const ValueColumn& column, std::optional<double> value) const
{
    return value ? QString::fromStdString(column.format(*value)) : LoadQString(IDS_NOT_KNOWN);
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
        return FormatValue(*GetValueColumn(column), GetValueColumn(column)->valueOf(day));
    case Qt::ToolTipRole:
        return column == DAY_COLUMN ? QVariant(QString::fromStdString(day.path)) : QVariant();
    case SORT_ROLE:
    {
        const std::optional<double> key = SortKey(nDay, column);
        return key ? QVariant(*key) : QVariant();
    }
    default:
        return {};
    }
}

QVariant CSummaryTableModel::NotLoggedData(const std::string& date, int column, int role) const
{
    switch (role)
    {
    case Qt::DisplayRole:
        if (column == DAY_COLUMN)
            return QString::fromStdString(date);
        return column == MODIFIED_COLUMN ? QVariant(LoadQString(IDS_NOT_LOGGED_MARK)) : QVariant();
    case Qt::ToolTipRole:
        return QString::fromStdString(FormatString(IDS_NOT_LOGGED, {date}));
    case Qt::FontRole:
    {
        QFont font;
        font.setItalic(true);
        return font;
    }
    default:
        return {};
    }
}

QVariant CSummaryTableModel::StatisticData(const SummaryStatistic& statistic, int column, int role) const
{
    const ValueColumn* pColumn = GetValueColumn(column);
    // The statistic holds a pointer to a member of FigureStatistics, which picks the mean, the
    // minimum or the maximum here. The value stays empty in the first two columns and where the
    // column has no statistics.
    const std::optional<double> value =
        pColumn && pColumn->statistics ? std::optional(*pColumn->statistics.*statistic.value) : std::nullopt;
    switch (role)
    {
    case Qt::DisplayRole:
        if (column == DAY_COLUMN)
            return LoadQString(statistic.nLabelId);
        return pColumn ? QVariant(FormatValue(*pColumn, value)) : QVariant();
    case Qt::ToolTipRole:
        return value ? QVariant(DescribeStatistic(statistic, *pColumn)) : QVariant();
    case Qt::FontRole:
    {
        QFont font;
        font.setBold(true);
        return font;
    }
    case SORT_ROLE:
        return value ? QVariant(*value) : QVariant();
    default:
        return {};
    }
}

// The average with the range it comes from; a minimum or maximum with the day it comes from (the
// first of them when several days share it).
QString CSummaryTableModel::DescribeStatistic(const SummaryStatistic& statistic,
                                              const ValueColumn& column) const
{
    const FigureStatistics& statistics = *column.statistics;
    auto text = [&column](double value) { return QString::fromStdString(column.format(value)); };
    if (statistic.value == &FigureStatistics::mean)
        return LoadQString(IDS_AVERAGE_TIP)
            .arg(text(statistics.mean), text(statistics.minimum), text(statistics.maximum));
    const double value = statistics.*statistic.value;
    // Looks the value up through the column's own valueOf. At least one day must match, as front()
    // is read next.
    const std::vector<std::size_t> days = FindDaysWithValue(m_summary, column.valueOf, value);
    QString dayNames = QString::fromStdString(m_summary.days[days.front()].fileName);
    // The count leaves out the day already named: 4 days sharing the value read as the first and 3
    // others.
    if (days.size() == 2)
        dayNames = LoadQString(IDS_DAY_AND_ONE_OTHER).arg(dayNames);
    else if (days.size() > 2)
        dayNames = LoadQString(IDS_DAY_AND_OTHERS).arg(dayNames, QString::number(days.size() - 1));
    return LoadQString(IDS_STATISTIC_DAY_TIP).arg(LoadQString(statistic.nLabelId), text(value), dayNames);
}

// An empty key means a value that is not known. An empty optional compares less than any number,
// so such days come first in ascending order and last in descending.
std::optional<double> CSummaryTableModel::SortKey(int nDay, int column) const
{
    const SummaryDay& day = m_summary.days[static_cast<std::size_t>(nDay)];
    if (column == DAY_COLUMN)
        return nDay; // the days come in the natural order of their names
    if (column == MODIFIED_COLUMN)
        return static_cast<double>(day.modified);
    return GetValueColumn(column)->valueOf(day);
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
    const ValueColumn* pColumn = GetValueColumn(section);
    if (pColumn == nullptr)
        return {};
    return role == Qt::DisplayRole ? pColumn->header : pColumn->title;
}

void CSummaryTableModel::sort(int column, Qt::SortOrder order)
{
    // Also turns away -1, which Qt uses for no sort column; the rows then stay as they are.
    if (column < 0 || column >= columnCount())
        return;
    // Views must hear of the change before the order is touched, and the persistent indexes (a
    // selection, the current cell) must be moved before layoutChanged; otherwise they would stay
    // on their row and land on another day.
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    const QModelIndexList before = persistentIndexList();
    std::vector<int> daysBefore;
    // Remembers which day each persistent index is on; -1 marks a row below the days, which
    // sorting doesn't move.
    for (const QModelIndex& index : before)
        daysBefore.push_back(GetDay(index.row()) ? m_order[static_cast<std::size_t>(index.row())] : -1);

    // Descending swaps the operands rather than reversing the result, so days with equal keys keep
    // their previous order either way: after sorting by one column and then another, ties stay in
    // the order of the first.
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
        // If m_order goes from {0, 1, 2} to {2, 0, 1}, an index on row 0 was on day 0, which is
        // now found at position 1, so it moves to row 1.
        const int row =
            nDay < 0 ? before[i].row() : static_cast<int>(std::ranges::find(m_order, nDay) - m_order.begin());
        after.push_back(index(row, before[i].column()));
    }
    changePersistentIndexList(before, after);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}
