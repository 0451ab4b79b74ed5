#pragma once

#include "summary/DaySummary.h"

#include <QAbstractTableModel>

#include <functional>
#include <optional>
#include <string>
#include <vector>

// The summary as a table: one row per day, then one per date of the diary that was not logged, then
// rows of the average, the minimum and the maximum; columns for the file name, its modification time
// and every figure, then, when the summary has them, each tracked nutrient's amount and its percent
// of the reference intake (where one is set), "NA" where a day does not know it. A minimum's or
// maximum's tooltip names the day it comes from. Sorting by any column reorders the days and keeps
// the other rows after them.
class CSummaryTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int DAY_COLUMN = 0;
    static constexpr int MODIFIED_COLUMN = 1;
    static constexpr int FIRST_FIGURE_COLUMN = 2;
    // The value a column sorts by: the figure itself, the modification time, the natural order;
    // nothing where a day does not know a tracked nutrient.
    static constexpr int SORT_ROLE = Qt::UserRole;

    explicit CSummaryTableModel(const DaySummary& summary, QObject* pParent = nullptr);

    static int FigureColumn(int nFigure) { return FIRST_FIGURE_COLUMN + nFigure; }
    // The columns of the tracked nutrient: its amount, and its percent of the reference intake
    // where one is set.
    std::vector<int> GetTrackedColumns(TrackedNutrient nutrient) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The day shown in the row, or null for a row of statistics.
    const SummaryDay* GetDay(int row) const;

private:
    // A column of numbers: each day's value, the statistics over the days that have one, and how a
    // value reads.
    struct ValueColumn
    {
        QString header;
        QString title;
        SummaryDayValue valueOf;
        std::optional<FigureStatistics> statistics;
        std::function<std::string(double)> format;
        std::optional<TrackedNutrient> tracked;
    };

    void AddFigureColumns();
    void AddTrackedColumns(const TrackedNutrientSummary& tracked);
    int CountDays() const { return static_cast<int>(m_order.size()); }
    const ValueColumn* GetValueColumn(int column) const;
    int CountNotLogged() const { return static_cast<int>(m_summary.notLogged.size()); }
    // The date shown in the row when it is one that was not logged, else null.
    const std::string* GetNotLoggedDate(int row) const;
    // The statistic shown in the row, or null for a day's row.
    const SummaryStatistic* GetStatistic(int row) const;
    QVariant DayData(int nDay, int column, int role) const;
    QVariant NotLoggedData(const std::string& date, int column, int role) const;
    QVariant StatisticData(const SummaryStatistic& statistic, int column, int role) const;
    QString FormatValue(const ValueColumn& column, std::optional<double> value) const;
    QString DescribeStatistic(const SummaryStatistic& statistic, const ValueColumn& column) const;
    std::optional<double> SortKey(int nDay, int column) const;

    const DaySummary& m_summary;
    std::vector<ValueColumn> m_columns; // from FIRST_FIGURE_COLUMN on
    std::vector<int> m_order;           // the days' indices in the summary, in the rows' order
};
