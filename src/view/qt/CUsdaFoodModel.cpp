/*
 * Serves the food table to a Qt view. m_rows holds the table indexes the last filter gave, and
 * data looks each food up in the table through them, so no food is copied. SetQuery swaps m_rows
 * inside a model reset, which makes views drop the indexes they hold.
 */
#include "view/qt/CUsdaFoodModel.h"

#include "gui/qt/AppText.h"
#include "strings/StringIds.h"

CUsdaFoodModel::CUsdaFoodModel(const CUsdaFoodTable& table, QObject* pParent)
    : QAbstractTableModel(pParent), m_table(table), m_rows(table.Filter({}))
{
}

void CUsdaFoodModel::SetQuery(const QString& query)
{
    beginResetModel();
    m_rows = m_table.Filter(query.toStdString());
    endResetModel();
}

int CUsdaFoodModel::rowCount(const QModelIndex& parent) const
{
    // A valid parent is a cell, and cells of a flat table have no children.
    return parent.isValid() ? 0 : static_cast<int>(m_rows.size());
}

int CUsdaFoodModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QVariant CUsdaFoodModel::data(const QModelIndex& index, int nRole) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    const UsdaFood& food = m_table.At(GetFoodIndex(index.row()));
    if (nRole == Qt::TextAlignmentRole && index.column() != COLUMN_FOOD)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // The tool tip repeats the cell's text, which helps where the column cuts it off.
    if (nRole != Qt::DisplayRole && nRole != Qt::ToolTipRole)
        return {};
    if (index.column() == COLUMN_FOOD)
        return QString::fromStdString(food.description);
    // The value columns follow the table's per-100-g values from energy on.
    return QString::fromStdString(
        FormatUsdaPer100g(food.per100g[static_cast<std::size_t>(index.column() - COLUMN_ENERGY)]));
}

QVariant CUsdaFoodModel::headerData(int nSection, Qt::Orientation orientation, int nRole) const
{
    if (orientation != Qt::Horizontal || nSection < 0 || nSection >= COLUMN_COUNT)
        return QAbstractTableModel::headerData(nSection, orientation, nRole);
    // The string ids must follow the order of Column: column 2 takes the third header, and as a
    // value column the second tip, 2 - COLUMN_ENERGY = 1 past the first.
    if (nRole == Qt::DisplayRole)
        return LoadQString(IDS_FIRST_COLUMN_HEADER + nSection);
    if (nRole == Qt::ToolTipRole && nSection != COLUMN_FOOD)
        return LoadQString(IDS_FIRST_VALUE_TIP + nSection - COLUMN_ENERGY);
    return {};
}
