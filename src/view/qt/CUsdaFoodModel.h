#pragma once

#include "fooddb/UsdaFoodTable.h"

#include <QAbstractTableModel>

#include <vector>

// The USDA foods that match the search words, best first: the description and four values per
// 100 g, one row per food.
class CUsdaFoodModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        COLUMN_FOOD,
        COLUMN_ENERGY,
        COLUMN_PROTEIN,
        COLUMN_CARBOHYDRATE,
        COLUMN_FAT,
        COLUMN_COUNT
    };

    CUsdaFoodModel(const CUsdaFoodTable& table, QObject* pParent);

    // Shows the foods that hold every word of the query.
    void SetQuery(const QString& query);

    // The table index of the food in the row.
    int GetFoodIndex(int nRow) const { return m_rows.at(static_cast<std::size_t>(nRow)); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;
    QVariant headerData(int nSection, Qt::Orientation orientation,
                        int nRole = Qt::DisplayRole) const override;

private:
    const CUsdaFoodTable& m_table;
    std::vector<int> m_rows;
};
