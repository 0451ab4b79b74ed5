#pragma once

#include "fooddb/UsdaFoodTable.h"
#include "nutrients/FoodRanking.h"

#include <QAbstractTableModel>

#include <unordered_map>
#include <vector>

// Foods ranked by one nutrient, richest first: each food's name, where it comes from (built-in,
// personal, USDA) and its amount of the nutrient.
class CRichestFoodsModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    enum Column
    {
        COLUMN_FOOD,
        COLUMN_ORIGIN,
        COLUMN_AMOUNT,
        COLUMN_COUNT
    };

    // The USDA foods by their index in the nutrient table, named as the table of USDA foods names them.
    CRichestFoodsModel(const CNutrientTable& nutrients, const CUsdaFoodTable& usdaFoods, QObject* pParent);

    // The foods ranked, and the amount column's heading ("Iron (mg) per 100 kcal").
    void SetRanking(std::vector<RichFood> ranking, const QString& amountHeader);
    const RichFood& GetFood(int nRow) const { return m_ranking.at(static_cast<std::size_t>(nRow)); }
    int GetNdb(const RichFood& food) const { return m_nutrients.GetNdb(food.nKey); }

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int nRole = Qt::DisplayRole) const override;
    QVariant headerData(int nSection, Qt::Orientation orientation,
                        int nRole = Qt::DisplayRole) const override;

private:
    QString GetFoodName(const RichFood& food) const;

    const CNutrientTable& m_nutrients;
    const CUsdaFoodTable& m_usdaFoods;
    std::unordered_map<int, int> m_usdaFoodOfNdb;
    std::vector<RichFood> m_ranking;
    QString m_amountHeader;
};
