#pragma once

#include "summary/DaySummary.h"

#include <QAbstractTableModel>

#include <vector>

// The summary as a table: one row per day, then a row of averages; columns for the file name,
// its modification time and every figure. Sorting by any column reorders the days and keeps the
// averages last.
class CSummaryTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int DAY_COLUMN = 0;
    static constexpr int MODIFIED_COLUMN = 1;
    static constexpr int FIRST_FIGURE_COLUMN = 2;
    // The value a column sorts by: the figure itself, the modification time, the natural order.
    static constexpr int SORT_ROLE = Qt::UserRole;

    explicit CSummaryTableModel(const DaySummary& summary, QObject* pParent = nullptr);

    static int FigureColumn(int nFigure) { return FIRST_FIGURE_COLUMN + nFigure; }

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

    // The day shown in the row, or null for the row of averages.
    const SummaryDay* GetDay(int row) const;

private:
    bool IsAverageRow(int row) const { return row == static_cast<int>(m_order.size()); }
    QVariant DayData(int nDay, int column, int role) const;
    QVariant AverageData(int column, int role) const;
    double SortKey(int nDay, int column) const;

    const DaySummary& m_summary;
    std::vector<int> m_order; // the days' indices in the summary, in the rows' order
};
