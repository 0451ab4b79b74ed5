/*
 * Answers a view's questions from m_lines and makes each text on request, so no copy of a food's
 * name has to be kept in step with the food data. Every change to the lines is wrapped in Qt's
 * begin and end calls or followed by dataChanged, and that is how the list box and its delegate's
 * cached heights learn of it.
 */
#include "view/qt/CFoodListModel.h"

#include "fooddb/FoodTable.h"
#include "view/FoodListText.h"

#include <algorithm>

int CFoodListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(m_lines.size());
}

QVariant CFoodListModel::data(const QModelIndex& index, int nRole) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const FoodListLine& line = GetLine(index.row());
    switch (nRole)
    {
    case Qt::DisplayRole:
        return QString::fromStdString(GetFoodText(line.id));
    case Qt::AccessibleTextRole:
        return QString::fromStdString(line.nGrams
                                          ? GetFoodName(line.id) + ", " + FormatEntryGrams(*line.nGrams)
                                          : GetFoodName(line.id));
    case FoodIdRole:
        return line.id;
    case GramsRole:
        return line.nGrams ? QVariant(*line.nGrams) : QVariant();
    default:
        return {};
    }
}

void CFoodListModel::SetLines(std::vector<FoodListLine> lines)
{
    beginResetModel();
    m_lines = std::move(lines);
    endResetModel();
}

void CFoodListModel::InsertLines(int nRow, std::span<const FoodListLine> lines)
{
    // An empty block would be announced with a last row before its first, which Qt does not allow.
    if (lines.empty())
        return;
    // Qt takes the last row inclusively: three lines inserted at 5 are announced as rows 5 to 7.
    beginInsertRows(QModelIndex(), nRow, nRow + static_cast<int>(lines.size()) - 1);
    m_lines.insert(m_lines.begin() + nRow, lines.begin(), lines.end());
    endInsertRows();
}

void CFoodListModel::RemoveLines(int nRow, int nCount)
{
    if (nCount <= 0)
        return;
    beginRemoveRows(QModelIndex(), nRow, nRow + nCount - 1);
    const auto first = m_lines.begin() + nRow;
    m_lines.erase(first, first + nCount);
    endRemoveRows();
}

void CFoodListModel::SetGrams(int nRow, std::uint16_t nGrams)
{
    // at() throws for a row outside the list, before any view is notified.
    m_lines.at(static_cast<std::size_t>(nRow)).nGrams = nGrams;
    const QModelIndex changed = index(nRow);
    emit dataChanged(changed, changed, {GramsRole});
}

void CFoodListModel::NotifyPersonalFoodsChanged()
{
    const auto isPersonal = [](const FoodListLine& line) { return !IsBuiltinFood(line.id); };
    // One notice per run of consecutive personal foods; the lines of built-in foods stay as they are.
    for (auto first = std::ranges::find_if(m_lines, isPersonal); first != m_lines.end();)
    {
        // last is one past the run, hence the -1 below. With personal foods in rows 0, 1 and 3 and
        // a built-in one in row 2, the notices cover 0 to 1, then 3 to 3.
        const auto last = std::find_if_not(first, m_lines.end(), isPersonal);
        emit dataChanged(index(static_cast<int>(first - m_lines.begin())),
                         index(static_cast<int>(last - m_lines.begin()) - 1), {Qt::DisplayRole});
        first = std::find_if(last, m_lines.end(), isPersonal);
    }
}
