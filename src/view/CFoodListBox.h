#pragma once

#include <QListWidget>

#include <string>
#include <vector>

// A list of food texts ("id;name [serving]") that shows them without the id, word-wrapped, one
// item as high as its text needs. Handlers read the food id back from the item strings.
class CFoodListBox : public QListWidget
{
    Q_OBJECT

public:
    explicit CFoodListBox(QWidget* pParent);

    // Replaces the items, with redrawing suspended until all are in; no item is selected.
    void SetFoodTexts(const std::vector<std::string>& texts);
    void AddFoodText(const std::string& text);

    // The selected item, -1 when none; selecting does not notify.
    int GetSelectedIndex() const;
    void SelectIndex(int nIndex);
    std::string GetItemText(int nIndex) const;

protected:
    // Once an item is selected, the user can only select another one, never none.
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent* pEvent) const override;
};
