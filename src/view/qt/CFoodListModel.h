#pragma once

#include "fooddb/FoodId.h"

#include <QAbstractListModel>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

// One line of a food list: the food it shows and, on the list of a meal's entries, the entry's
// amount in grams.
struct FoodListLine
{
    FoodId id = 0;
    std::optional<std::uint16_t> nGrams;

    bool operator==(const FoodListLine&) const = default;
};

// The lines of a food list, held as their foods. A line's text is the food text of its id
// ("id;name [serving]", `GetFoodText`), made each time it is asked for: built-in foods from the
// food table, personal foods from the personal food file as it is now.
class CFoodListModel : public QAbstractListModel
{
    Q_OBJECT

public:
    enum Role
    {
        // The line's FoodId.
        FoodIdRole = Qt::UserRole,
        // The entry's grams; none on a list of foods.
        GramsRole,
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    // Qt::DisplayRole: the food text as a QString. Qt::AccessibleTextRole: what the line shows, the
    // food's name and serving without the id, and an entry's grams.
    QVariant data(const QModelIndex& index, int nRole) const override;

    const std::vector<FoodListLine>& GetLines() const { return m_lines; }
    const FoodListLine& GetLine(int nRow) const { return m_lines.at(static_cast<std::size_t>(nRow)); }

    // Replaces every line (a model reset).
    void SetLines(std::vector<FoodListLine> lines);
    // Inserts the lines as one block before line nRow (nRow = the number of lines appends them).
    void InsertLines(int nRow, std::span<const FoodListLine> lines);
    void RemoveLines(int nRow, int nCount);
    void SetGrams(int nRow, std::uint16_t nGrams);
    // The personal food file changed: the texts of the lines that show personal foods are others now.
    void NotifyPersonalFoodsChanged();

private:
    std::vector<FoodListLine> m_lines;
};
