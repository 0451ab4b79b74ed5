/*
 * Holds the ranking it is given and turns its rows into text as the view asks for cells. It
 * neither ranks nor sorts: a new ranking replaces the old one whole, together with the amount
 * heading that belongs to it. Both food tables are held by reference and must outlive the model.
 */
#include "nutrients/qt/CRichestFoodsModel.h"

#include "fooddb/FoodTable.h"
#include "gui/qt/AppText.h"
#include "strings/StringIds.h"

namespace
{
QString GetOriginText(RichFoodOrigin origin)
{
    switch (origin)
    {
    case RichFoodOrigin::Builtin:
        return LoadQString(IDS_BUILTIN_ORIGIN);
    case RichFoodOrigin::Personal:
        return LoadQString(IDS_PERSONAL_ORIGIN);
    default:
        return LoadQString(IDS_USDA_ORIGIN);
    }
}
} // namespace

CRichestFoodsModel::CRichestFoodsModel(const CNutrientTable& nutrients, const CUsdaFoodTable& usdaFoods,
                                       QObject* pParent)
    : QAbstractTableModel(pParent), m_nutrients(nutrients), m_usdaFoods(usdaFoods)
{
    // Built once, so that naming a USDA food takes a hash lookup rather than a search through the
    // table. Foods whose number does not parse are left out, and of two with the same number the
    // first is kept.
    for (int i = 0; i < usdaFoods.Count(); ++i)
        if (const std::optional<int> nNdb = ParseNdb(usdaFoods.At(i).ndb))
            m_usdaFoodOfNdb.emplace(*nNdb, i);
}

void CRichestFoodsModel::SetRanking(std::vector<RichFood> ranking, const QString& amountHeader)
{
    beginResetModel();
    m_ranking = std::move(ranking);
    m_amountHeader = amountHeader;
    endResetModel();
}

int CRichestFoodsModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_ranking.size());
}

int CRichestFoodsModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : COLUMN_COUNT;
}

QString CRichestFoodsModel::GetFoodName(const RichFood& food) const
{
    // The leading :: is needed: inside the class the plain name finds this method, not the global
    // function.
    if (food.origin != RichFoodOrigin::Usda)
        return QString::fromStdString(::GetFoodName(static_cast<FoodId>(food.nKey)));
    // A number that the USDA food table lacks is shown itself in place of a name.
    const auto usdaFood = m_usdaFoodOfNdb.find(GetNdb(food));
    return usdaFood != m_usdaFoodOfNdb.end()
               ? QString::fromStdString(m_usdaFoods.At(usdaFood->second).description)
               : QString::number(GetNdb(food));
}

QVariant CRichestFoodsModel::data(const QModelIndex& index, int nRole) const
{
    if (!index.isValid() || index.row() >= rowCount())
        return {};
    if (nRole == Qt::TextAlignmentRole && index.column() == COLUMN_AMOUNT)
        return QVariant(Qt::AlignRight | Qt::AlignVCenter);
    // The tooltip repeats the cell's text, so a name too long for its column can still be read.
    if (nRole != Qt::DisplayRole && nRole != Qt::ToolTipRole)
        return {};
    const RichFood& food = GetFood(index.row());
    switch (index.column())
    {
    case COLUMN_FOOD:
        return GetFoodName(food);
    case COLUMN_ORIGIN:
        return GetOriginText(food.origin);
    default:
        return QString::fromStdString(FormatTrackedAmount(food.dAmount));
    }
}

QVariant CRichestFoodsModel::headerData(int nSection, Qt::Orientation orientation, int nRole) const
{
    // Vertical headings come from the base class, which numbers rows from 1: row 0 reads 1, the
    // food's rank.
    if (orientation != Qt::Horizontal || nRole != Qt::DisplayRole)
        return QAbstractTableModel::headerData(nSection, orientation, nRole);
    switch (nSection)
    {
    case COLUMN_FOOD:
        return LoadQString(IDS_RICHEST_FOOD_HEADER);
    case COLUMN_ORIGIN:
        return LoadQString(IDS_RICHEST_ORIGIN_HEADER);
    default:
        return m_amountHeader;
    }
}
